// Every text that the program shows in Luxembourgish is spelled as today's official spelling has
// it: each word is checked against the Luxembourgish dictionary (dictionary-lb, through hunspell),
// each word against the n-rule in both directions, and each relative clause against the noun it
// follows. The texts are read from the running windows and
// dialogs wherever the program shows them: captions, menus, labels, fields, tool tips, accessible
// names and descriptions, what it announces to a screen reader, its information boxes, input
// boxes and their buttons, the conjugation window's explanations, the help text, the About notice,
// the desktop entry and the AppStream metainfo. The few words that no dictionary can know stand
// in one short list below, each with its reason. The German and French translations of the verb
// list and the forms of its verbs are the data test's to check.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <algorithm>
#include <hunspell.hxx>
#include <map>

#include "about.h"
#include "analysis.h"
#include "conj1.h"
#include "dialogs.h"
#include "explanation.h"
#include "help.h"
#include "spelling.h"
#include "support/program.h"
#include "support/program_test.h"
#include "support/test_classes.h"
#include "support/verbline.h"
#include "tables.h"
#include "texts.h"

using testing_support::VerbLine;

namespace {

// The words that the dictionary cannot know, and why each one is right where the program shows
// it. Nothing else is taken on trust.
const std::map<QString, const char*> kAccepted = {
    {"Tarvelon", "the program's name"},
    {"verbes", "the verb list's file name, verbes.txt"},
    {"irreguliers", "the irregular forms' file name, irreguliers.txt"},
    {"txt", "the data files' extension"},
    {"singulier", "the number word of the exercise's person, as the program always showed it"},
    {"pluriel", "the number word of the exercise's person, as the program always showed it"},
    {"Metaphonèse", "the grammar's French term for the vowel change, which the explanations use"},
    {"Ind", "\"Ind. Präsens\": the main window's label abbreviates Indikativ"},
    {"ët",
     "the pronoun that the exercise expects for impersonal verbs (\"ët reent\"), which the "
     "help explains"},
    {"pronom", "\"pronom tonique\": the French grammar term the help quotes"},
    {"tonique", "\"pronom tonique\", \"voyelle tonique\": French grammar terms the help quotes"},
    {"dédoublement", "\"dédoublement de la voyelle tonique\": a French term the help quotes"},
    {"voyelle", "\"dédoublement de la voyelle tonique\": a French term the help quotes"},
    {"dessonorisation", "\"dessonorisation de la consonne finale\": a French term the help quotes"},
    {"consonne", "\"dessonorisation de la consonne finale\": a French term the help quotes"},
    {"Hëllefstext", "a compound of Hëllef and Text with the joining s, as in Hëllefsmëttel"},
    {"Pronominalform", "a compound of the grammar's Pronominal and Form"},
};

struct Text {
  QString where;
  QString text;
};

QString ReadSource(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
  return QString::fromUtf8(file.readAll());
}

// The Luxembourgish values of the desktop entry: the keys without a language.
std::vector<Text> DesktopEntryTexts() {
  std::vector<Text> texts;
  const QString entry =
      ReadSource(QStringLiteral(TARVELON_PACKAGING_DIR "/lu.tarvelon.Tarvelon.desktop.in"));
  for (const QString& line : entry.split(QLatin1Char('\n'))) {
    for (const char* key : {"Name=", "GenericName=", "Comment=", "Keywords="}) {
      if (line.startsWith(QLatin1String(key))) {
        texts.push_back(
            {QStringLiteral("desktop %1").arg(QLatin1String(key)),
             line.mid(static_cast<int>(qstrlen(key))).replace(';', QStringLiteral(", "))});
      }
    }
  }
  return texts;
}

// The elements of the AppStream metainfo marked as Luxembourgish.
std::vector<Text> MetainfoTexts() {
  std::vector<Text> texts;
  QXmlStreamReader xml(
      ReadSource(QStringLiteral(TARVELON_PACKAGING_DIR "/lu.tarvelon.Tarvelon.metainfo.xml")));
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement &&
        xml.attributes().value(QStringLiteral("xml:lang")) == QStringLiteral("lb")) {
      const QString name = xml.name().toString();
      texts.push_back({QStringLiteral("metainfo <%1>").arg(name),
                       xml.readElementText(QXmlStreamReader::IncludeChildElements)});
    }
  }
  if (xml.hasError()) qFatal("metainfo: %s", qPrintable(xml.errorString()));
  return texts;
}

// Every text of the texts library, for both front ends: the web page reads them there.
std::vector<Text> LibraryTexts() {
  std::vector<Text> texts;
  const auto add = [&texts](const QString& where, const std::string& text) {
    texts.push_back({where, QString::fromStdString(text)});
  };
  for (const TNamedText& text : AllTexts()) {
    add(QStringLiteral("text %1").arg(QString::fromUtf8(text.Name.data(), text.Name.size())),
        std::string(text.Value));
  }
  for (std::size_t count : {std::size_t{1}, std::size_t{37}, std::size_t{644}}) {
    for (const std::string& line : HelpTextLines(count, TFrontEnd::Web)) add("web help", line);
  }
  for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{2}}) {
    add("list check summary", ListReportSummary(n, n, n));
    add("list in use", ListInUseText(n));
  }
  using Refusal = std::string (*)(std::string_view);
  for (const Refusal refused :
       {&ListUnreadableText, &NotTextText, &NotVerbListText, &NotIrregularsText}) {
    add("list refused", refused("verbes.txt"));
  }
  add("exercise over", ExerciseOverText());
  for (TDrawRefusal refusal :
       {TDrawRefusal::NoVerbs, TDrawRefusal::OnlyIerenVerbs, TDrawRefusal::NoFormsToAsk})
    add("draw refused", DrawRefusalText(refusal));
  return texts;
}

// The sentence of `text` around `word`, so that a long text such as the help is not quoted whole.
QString Context(const QString& text, const QString& word, qsizetype at = -1) {
  if (at < 0) at = text.indexOf(word);
  if (text.size() <= 160 || at < 0) return text;
  return text.mid(std::max<qsizetype>(0, at - 60), 120 + word.size());
}

// The words of `text`, quoted ones included, without numbers and without an elided article.
QStringList Words(const QString& text) {
  static const QRegularExpression separators(QStringLiteral("[^\\p{L}'’-]+"));
  QStringList words;
  for (QString word : text.split(separators, Qt::SkipEmptyParts)) {
    static const QRegularExpression elided(QStringLiteral("^[dD]['’]"));
    word.remove(elided);
    while (word.startsWith(u'-') || word.startsWith(u'\'')) word.remove(0, 1);
    while (word.endsWith(u'-') || word.endsWith(u'\'')) word.chop(1);
    if (!word.isEmpty()) words.append(word);
  }
  return words;
}

// The pairs of words in `text` that stand with only a blank between them, quoted words included.
std::vector<std::pair<QString, QString>> Neighbours(QString text) {
  text.remove(QLatin1Char('"'));
  static const QRegularExpression pair(QStringLiteral("(?=(?:^|[\\s(])(\\p{L}+) (\\p{L}+))"));
  std::vector<std::pair<QString, QString>> pairs;
  for (auto match = pair.globalMatch(text); match.hasNext();) {
    const auto found = match.next();
    pairs.emplace_back(found.captured(1), found.captured(2));
  }
  return pairs;
}

// The dictionary: whether it knows a word, and what it knows of it (hunspell's morphological
// analyses, such as " st:kënnen po:verb is:ip is:1ps is:eifeler" for "ka").
class Dictionary {
 public:
  Dictionary() : hunspell_(TARVELON_DICTIONARY ".aff", TARVELON_DICTIONARY ".dic") {}
  bool spelt(const QString& word) { return hunspell_.spell(word.toStdString()); }
  QStringList analyses(const QString& word) {
    QStringList result;
    for (const std::string& analysis : hunspell_.analyze(word.toStdString()))
      result.append(QString::fromStdString(analysis));
    return result;
  }

 private:
  Hunspell hunspell_;
};

// A word of a text: letters, with an apostrophe or a hyphen between two of them ("d'Verb",
// "Programm-Menü"), where it stands, and whether it stands inside quotation marks.
struct Token {
  QString word;
  qsizetype begin;
  qsizetype end;  // just after its last letter
  bool quoted;
};

std::vector<Token> Tokens(const QString& text) {
  const auto joins = [&text](qsizetype at) {
    return (text.at(at) == u'\'' || text.at(at) == u'’' || text.at(at) == u'-') &&
           at + 1 < text.size() && text.at(at + 1).isLetter();
  };
  std::vector<Token> tokens;
  bool quoted = false;
  for (qsizetype at = 0; at < text.size();) {
    const QChar c = text.at(at);
    if (!c.isLetter()) {
      if (c == u'"') quoted = !quoted;
      if (c == u'„') quoted = true;
      if (c == u'“') quoted = false;
      ++at;
      continue;
    }
    qsizetype end = at + 1;
    while (end < text.size() && (text.at(end).isLetter() || joins(end))) ++end;
    // An ending cited with its hyphen ("-éieren Froen") stands for itself, as a quoted word does.
    const bool cited =
        at > 0 && text.at(at - 1) == u'-' && (at == 1 || !text.at(at - 2).isLetter());
    tokens.push_back({text.mid(at, end - at), at, end, quoted || cited});
    at = end;
  }
  return tokens;
}

// The part of a joined word that meets the next word: "Verbe" of "d'Verbe", "Text" of
// "Programm-Text".
QString LastPart(const QString& word) {
  const qsizetype cut =
      std::max({word.lastIndexOf(u'-'), word.lastIndexOf(u'\''), word.lastIndexOf(u'’')});
  return word.mid(cut + 1);
}

// A fault of a text: what is wrong, and where it begins.
struct Fault {
  qsizetype at;
  QString what;
};

// Words that stand without an n of their own, although the dictionary also knows them as words
// that lost theirs, each with what it is.
const std::map<QString, const char*> kWithoutN = {
    {"si", "the pronoun (she, they: \"si äntweren\"), not \"sinn\" shortened"},
};

// Whether `word` is one that has lost its final n to the n-rule: the dictionary files it so
// ("ka" for "kann", "Froe" for "Froen", "de" for "den", "hie" for "hien"), or it is the
// indefinite article "e", which the dictionary files as a word of its own although it is always
// "en" shortened ("e Verb", "en Exercice").
bool LostItsN(const QString& word, Dictionary& dictionary) {
  if (word == u"e" || word == u"E") return true;
  if (kWithoutN.contains(word.toLower())) return false;
  const QStringList analyses = dictionary.analyses(word);
  return std::any_of(analyses.begin(), analyses.end(), [](const QString& analysis) {
    return analysis.split(u' ').contains(QStringLiteral("is:eifeler"));
  });
}

// The n-rule (Eifeler Regel) in both directions. A final n is dropped before a word that begins
// with one of the NRuleConsonants, a capital as well as a small letter ("de Programm"); it stays
// before a vowel, d, h, n, t and z, before a sign (a comma, a full stop, a bracket, a quotation
// mark: "den \"Tarvelon\"-Programm", "vun (bal)") and at the end of the text. So a word ending in
// n before one of the NRuleConsonants is wrong, and so is a word that lost its n anywhere else.
// A noun keeps the n of its stem ("Versioun vum"), and loses only that of an ending "-en"
// ("Punkte bis elo"). Before a number the rule follows the number as it is spoken, which the text
// does not show: such a word is not judged. Nor is a quoted word, a caption or an example that
// stands for itself.
std::vector<Fault> NRuleFaults(const QString& text, Dictionary& dictionary) {
  std::vector<Fault> faults;
  for (const Token& token : Tokens(text)) {
    if (token.quoted) continue;
    const QString word = LastPart(token.word);
    qsizetype at = token.end;
    while (at < text.size() && text.at(at) == u' ') ++at;
    if (at < text.size() && text.at(at).isDigit()) continue;
    const bool beforeWord = at > token.end && at < text.size() && text.at(at).isLetter();
    const QString next = beforeWord ? QString(text.at(at)).toLower() : QString();
    const QString following = at < text.size() ? text.mid(at, 12) : QStringLiteral("the end");
    if (beforeWord && IsNRuleConsonant(next.toStdString())) {
      if (word.front().isUpper() && !word.endsWith(QStringLiteral("en"))) continue;
      if (ApplyNRule(word.toStdString(), next.toStdString()) != word.toStdString()) {
        faults.push_back({token.begin, QStringLiteral("\"%1\" keeps the n that the n-rule drops "
                                                      "before \"%2\"")
                                           .arg(token.word, following)});
      }
    } else if (LostItsN(word, dictionary)) {
      faults.push_back({token.begin, QStringLiteral("\"%1\" has lost the n that the n-rule keeps "
                                                    "before \"%2\"")
                                         .arg(token.word, following)});
    }
  }
  return faults;
}

// Words that may open a prepositional phrase, whose noun is then not a subject.
const QStringList kPrepositions = {
    "a",      "am",      "amplaz", "an",     "aus",  "bei",   "beim",  "bis", "duerch", "fir",
    "géint",  "hannert", "iwwer",  "iwwert", "mam",  "mat",   "no",    "nom", "op",     "ouni",
    "u",      "um",      "un",     "vir",    "viru", "virum", "virun", "vu",  "vum",    "vun",
    "wärend", "wéinst",  "zanter", "zu",     "zum",  "ënner", "ënnert"};
// Words that may be the subject of a clause, or open it: personal pronouns and articles.
const QStringList kSubjects = {"ech", "du",   "hien", "hie",  "si",  "hatt", "et",    "ët",
                               "mir", "mer",  "dir",  "der",  "Dir", "een",  "ee",    "se",
                               "de",  "den",  "déi",  "dat",  "dee", "deen", "e",     "en",
                               "eng", "keen", "kee",  "keng", "dës", "dëse", "dësen", "dëst"};

// The number of a noun and the numbers a finite verb can agree with, as the dictionary gives
// them.
enum class Number { Singular, Plural, Either };

Number NounNumber(const QString& noun, Dictionary& dictionary) {
  bool singular = false, plural = false;
  for (const QString& analysis : dictionary.analyses(noun)) {
    const QStringList tags = analysis.split(u' ');
    if (!tags.contains(QStringLiteral("po:noun"))) continue;
    (tags.contains(QStringLiteral("is:plural")) ? plural : singular) = true;
  }
  if (singular == plural) return Number::Either;
  return singular ? Number::Singular : Number::Plural;
}

Number VerbNumber(const QString& verb, Dictionary& dictionary) {
  bool singular = false, plural = false;
  for (const QString& analysis : dictionary.analyses(verb)) {
    const QStringList tags = analysis.split(u' ');
    if (!tags.contains(QStringLiteral("is:ip"))) continue;
    singular = singular || tags.contains(QStringLiteral("is:3ps"));
    plural = plural || tags.contains(QStringLiteral("is:3pp"));
  }
  if (singular == plural) return Number::Either;
  return singular ? Number::Singular : Number::Plural;
}

// A relative clause whose subject is its relative pronoun agrees with the noun before it: "eng
// speziell Form, déi ... zeréckzeféieren ass", "Präfixen, déi net erkannt ginn". The pronoun is
// taken for the subject when nothing else in the clause can be one: no personal pronoun and no
// article but in a prepositional phrase ("Verben, déi de Programm net kennt" is not judged). The
// verb stands last in the clause, before a sign.
std::vector<Fault> AgreementFaults(const QString& text, Dictionary& dictionary) {
  std::vector<Fault> faults;
  const std::vector<Token> tokens = Tokens(text);
  const auto between = [&](std::size_t i) {
    return text.mid(tokens[i - 1].end, tokens[i].begin - tokens[i - 1].end);
  };
  for (std::size_t i = 1; i + 1 < tokens.size(); ++i) {
    const QString pronoun = tokens[i].word;
    if (pronoun != u"déi" && pronoun != u"dat" && pronoun != u"deen") continue;
    if (between(i) != QStringLiteral(", ")) continue;
    if (!between(i + 1).trimmed().isEmpty()) continue;
    std::size_t last = i + 1;
    while (last + 1 < tokens.size() && between(last + 1).trimmed().isEmpty()) ++last;
    const qsizetype after = tokens[last].end;
    if (after < text.size() && !QStringLiteral(",.;:!?)").contains(text.at(after))) continue;
    bool otherSubject = false;
    for (std::size_t j = i + 1; j < last; ++j) {
      const QString word = tokens[j].word;
      const bool subject = kSubjects.contains(word) || word.startsWith(QStringLiteral("d'"));
      if (subject && !kPrepositions.contains(tokens[j - 1].word.toLower())) otherSubject = true;
    }
    if (otherSubject) continue;
    const Number noun = NounNumber(LastPart(tokens[i - 1].word), dictionary);
    const Number verb = VerbNumber(tokens[last].word, dictionary);
    if (noun != Number::Either && verb != Number::Either && noun != verb) {
      faults.push_back({tokens[i - 1].begin,
                        QStringLiteral("\"%1\" and \"%3\" do not agree in \"%1, %2 ... %3\"")
                            .arg(tokens[i - 1].word, pronoun, tokens[last].word)});
    }
  }
  return faults;
}

// A widget's own texts: its caption or contents as shown, its tool tip, and the accessible name
// and description that the program gives it. The translations of the verb list and what the
// learner types are not the program's words.
void AddWidgetTexts(QWidget* window, std::vector<Text>& texts) {
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  // The announcer's name holds the translations too; what it says is read apart, without them.
  const QStringList notOurs = {"edVerbGe", "edVerbFr", "edAnswer", "announcer"};
  for (QWidget* widget : widgets) {
    const QString name = widget->objectName();
    if (notOurs.contains(name)) continue;
    if (widget->isWindow()) texts.push_back({name + " title", widget->windowTitle()});
    if (auto* label = qobject_cast<QLabel*>(widget)) texts.push_back({name, label->text()});
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
      texts.push_back({name, button->text()});
    if (auto* field = qobject_cast<QLineEdit*>(widget)) texts.push_back({name, field->text()});
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
      texts.push_back({name, memo->toPlainText()});
    if (auto* grid = qobject_cast<QTableWidget*>(widget)) {
      for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
          if (const QTableWidgetItem* cell = grid->item(row, column))
            texts.push_back({QStringLiteral("%1 cell").arg(name), cell->text()});
        }
      }
    }
    if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
      for (QAction* menu : bar->actions()) {
        texts.push_back({QStringLiteral("menu"), menu->text().remove(u'&')});
        if (menu->menu() == nullptr) continue;
        for (QAction* item : menu->menu()->actions())
          texts.push_back({menu->text() + QStringLiteral(" item"), item->text().remove(u'&')});
      }
    }
    if (!widget->accessibleName().isEmpty())
      texts.push_back({name + " name", widget->accessibleName()});
    if (!widget->accessibleDescription().isEmpty())
      texts.push_back({name + " description", widget->accessibleDescription()});
    if (!widget->toolTip().isEmpty()) texts.push_back({name + " tool tip", widget->toolTip()});
  }
}

TVerbAnalysis Analysis(const char* typed, TVerbCategory category, const char* conjugation,
                       const char* usage = "", const char* prefix = "", const char* base = "",
                       const char* prefixKind = "") {
  TVerbAnalysis analysis;
  analysis.VerbText = typed;
  analysis.Category = category;
  analysis.Prefix = prefix;
  analysis.Base = base;
  analysis.VerbRecord.Verb = typed;
  analysis.VerbRecord.Usage = usage;
  analysis.VerbRecord.PrefixKind = prefixKind;
  analysis.VerbRecord.Conjugation = conjugation;
  return analysis;
}

// Every explanation line the conjugation window can show: a listed verb of each class, a loan in
// "-éieren", a verb taken for a prefix on a known verb of each class, separable or not, and an
// unknown verb, with and without "sech ".
std::vector<Text> ExplanationTexts() {
  using enum TVerbCategory;
  std::vector<TVerbAnalysis> analyses = {
      Analysis("spillen", vcListed, "R"),        Analysis("wäschen", vcListed, "S"),
      Analysis("halen", vcListed, "M"),          Analysis("goen", vcListed, "I"),
      Analysis("reparéieren", vcIerenLoan, "?"), Analysis("fléiwen", vcUnclear, "?", "P"),
  };
  for (const char* conjugation : {"R", "S", "M", "I"}) {
    analyses.push_back(Analysis("abidden", vcPrefixed, conjugation, "", "an", "bidden", "S"));
    analyses.push_back(Analysis("behalen", vcPrefixed, conjugation, "P", "be", "halen", "I"));
  }
  std::vector<Text> texts;
  for (const TVerbAnalysis& analysis : analyses) {
    for (const std::string& line : ExplanationLines(analysis)) {
      // The quoted verb as typed, its prefix and its base verb are the learner's and the list's
      // words, not the program's.
      QString text = QString::fromStdString(line);
      for (const std::string& theirs :
           {CapitalizeFirst(analysis.VerbText), analysis.Prefix, analysis.Base}) {
        if (!theirs.empty()) text.replace('"' + QString::fromStdString(theirs) + '"', "\"\"");
      }
      texts.push_back({QStringLiteral("explanation of %1").arg(analysis.VerbText.c_str()), text});
    }
  }
  return texts;
}

}  // namespace

// The checks of the n-rule and of agreement, on texts of their own.
class TestSpellingRules : public QObject {
  Q_OBJECT

 private slots:
  void theRulesSeeTheirFaults();
};

// Every text of the program, as its windows, boxes and files show it.
class TestSpelling : public ProgramTest {
  Q_OBJECT

 private slots:
  void ourLuxembourgishIsSpeltRight();
};

// The n-rule in both directions and the agreement of a relative clause, on texts with and
// without the faults they are there to find: each row gives the faults expected, by the start of
// their description.
void TestSpellingRules::theRulesSeeTheirFaults() {
  struct Case {
    const char* text;
    QStringList faults;
  };
  const Case cases[] = {
      // An n kept where it must drop, before a small or a capital letter.
      {"Dat ass e Verb mat engem trennbare Präfix.", {}},
      {"Dat ass en Verb.", {"\"en\" keeps"}},
      {"Dat ass en Programm.", {"\"en\" keeps"}},
      {"Mat Ausnam vun der Zuel vun de Froen kënnen d'Astellungen änneren.", {"\"Froen\" keeps"}},
      // The n of a noun's stem stays ("Versioun vum"); an ending's goes ("Punkte bis elo").
      {"D'Versioun vum Dezember, d'Punkte bis elo.", {}},
      {"D'Punkten bis elo.", {"\"D'Punkten\" keeps"}},
      // An n dropped where it must stay: before a vowel, d, h, n, t or z, a sign, the end.
      {"Dat ass en trennbare Präfix.", {}},
      {"Dat ass e trennbare Präfix.", {"\"e\" has lost"}},
      {"Hie kënnt an hien ass do.", {}},
      {"Hie ass do.", {"\"Hie\" has lost"}},
      {"wéi vill ee sech op dat verloosse kann, wat hien ausrechent", {}},
      {"wéi vill ee sech op dat verloosse ka, wat hien ausrechent", {"\"ka\" has lost"}},
      {"Mat Ausnam vun der Zuel vun de Froe kënnen d'Astellungen änneren.", {}},
      {"Mat Ausnam vun der Zuel vun de Froe, kënnen d'Astellungen änneren.", {"\"Froe\" has lost"}},
      {"Weist den Indikativ vun (bal) all Verb.", {}},
      {"Weist den Indikativ vu (bal) all Verb.", {"\"vu\" has lost"}},
      {"Dat ass wouer, wann een et kann", {}},
      {"Dat ass wouer, wann een et ka", {"\"ka\" has lost"}},
      // A quotation mark is a sign: the n stays before it. The quoted word is not judged.
      {"Dat ass e Verb, dat den \"Tarvelon\"-Programm net kennt.", {}},
      {"Dat ass e Verb, dat de \"Tarvelon\"-Programm net kennt.", {"\"de\" has lost"}},
      {"Et heescht \"hie kënnt\" an net \"hie ass\".", {}},
      // Neither a cited ending nor a word before a number, which is read aloud as the text does
      // not show; and "si" is a pronoun of its own, not "sinn" shortened.
      {"-éieren Froen ewechloossen", {}},
      {"Punkte vu 60 oder vun 100", {}},
      {"Mir froen, a si äntweren.", {}},
      // A relative clause whose subject is its pronoun agrees with the noun before it.
      {"eng speziell Form, déi op d'Reegele vun der Orthographie zeréckzeféieren ass.", {}},
      {"eng speziell Form, déi op d'Reegele vun der Orthographie zeréckzeféiere sinn.",
       {"\"Form\" and \"sinn\" do not agree"}},
      {"Feeler komme vun trennbare Präfixen, déi net erkannt ginn.", {}},
      {"Feeler komme vun trennbare Präfixen, déi net erkannt gëtt.",
       {"\"Präfixen\" and \"gëtt\" do not agree"}},
      // Another subject in the clause: the pronoun is its object.
      {"Verben, déi de Programm net kennt, kréien den Akkusativ.", {}},
  };
  Dictionary dictionary;
  for (const Case& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    std::vector<Fault> faults = NRuleFaults(text, dictionary);
    for (const Fault& fault : AgreementFaults(text, dictionary)) faults.push_back(fault);
    QStringList found;
    for (const Fault& fault : faults) found.append(fault.what);
    QVERIFY2(found.size() == c.faults.size(),
             qPrintable(QStringLiteral("%1: %2").arg(text, found.join(QStringLiteral("; ")))));
    for (qsizetype i = 0; i < found.size(); ++i)
      QVERIFY2(found.at(i).startsWith(c.faults.at(i)), qPrintable(text + ": " + found.at(i)));
  }
}

void TestSpelling::ourLuxembourgishIsSpeltRight() {
  std::vector<Text> texts;

  // The windows while a question is open and after its answer, what they announce, the input
  // boxes, the information boxes and the end of an exercise.
  {
    Program& p = program();
    p.dialogs.answer(QStringLiteral("spillen"));
    p.item("mExerciseConj")->trigger();
    QStringList announced;
    auto* announcer = p.main().findChild<QWidget*>(QStringLiteral("announcer"));
    // Without the translations, which are German and French.
    const auto announcement = [&] {
      return announcer->accessibleName().remove(p.text("edVerbGe")).remove(p.text("edVerbFr"));
    };
    p.random.script({0, 0, 2, 1});  // spillen, 3. Persoun singulier (f)
    p.clickQuestion();
    announced.append(announcement());
    AddWidgetTexts(&p.main(), texts);
    p.answerWith(QStringLiteral("?"));
    announced.append(announcement());
    p.random.script({0, 1, 0});  // spillen, 1. Persoun pluriel
    p.clickQuestion();
    announced.append(announcement());
    AddWidgetTexts(&p.main(), texts);
    p.answerWith(QStringLiteral("mir spillen"));
    announced.append(announcement());
    for (QWidget* window : {static_cast<QWidget*>(&p.main()), static_cast<QWidget*>(fConj),
                            static_cast<QWidget*>(fHelp)}) {
      AddWidgetTexts(window, texts);
    }
    fHelp->show();  // its text is set when it is first shown
    AddWidgetTexts(fHelp, texts);
    fHelp->hide();
    p.item("mHelpAbout")->trigger();
    AddWidgetTexts(p.main().findChild<QWidget*>(QStringLiteral("pnAbout")), texts);

    // A whole exercise of five questions on the impersonal verb, one answer right, and "Fro" once
    // more after its end.
    p.dialogs.answer(QStringLiteral("5"));
    p.item("mSettingsQuestions")->trigger();
    p.item("mExerciseNew")->trigger();
    for (int question = 0; question < 5; ++question) {
      p.random.script({1});
      p.clickQuestion();
      AddWidgetTexts(&p.main(), texts);
      p.answerWith(question == 0 ? QStringLiteral("ët reent") : QStringLiteral("?"));
      announced.append(announcement());
      AddWidgetTexts(&p.main(), texts);
    }
    QCOMPARE(p.dialogs.informationTexts(), QStringList{QStringLiteral("Enn vum Exercice...")});
    const QString lastVerdict = announced.last();
    p.clickQuestion();
    announced.append(announcement());
    // "Fro" after the end says so in a text of its own.
    QVERIFY(!announced.last().isEmpty() && announced.last() != lastVerdict);
    for (const QString& text : announced) texts.push_back({QStringLiteral("announcement"), text});

    QCOMPARE(p.dialogs.asked.size(), std::size_t{2});
    for (const FakeDialogs::Asked& asked : p.dialogs.asked) {
      texts.push_back({QStringLiteral("input box caption"), asked.caption});
      texts.push_back({QStringLiteral("input box prompt"), asked.prompt});
    }
    for (const FakeDialogs::Shown& shown : p.dialogs.shown) {
      texts.push_back({QStringLiteral("information box title"), shown.title});
      texts.push_back({QStringLiteral("information box"), shown.text});
    }
  }

  // The information boxes that refuse a question or a conjugation.
  {
    std::size_t boxes = 0;
    const auto readBoxes = [&] {
      for (const FakeDialogs::Shown& shown : program().dialogs.shown) {
        texts.push_back({QStringLiteral("information box title"), shown.title});
        texts.push_back({QStringLiteral("information box"), shown.text});
        ++boxes;
      }
    };
    restart(std::map<QString, std::string>{{"verbes.txt", std::string()}});
    program().clickQuestion();
    program().item("mExerciseConj")->trigger();
    readBoxes();
    restart(std::map<QString, std::string>{
        {"verbes.txt", VerbLine("studéieren", "", "", "", "R", "studieren", "étudier")}});
    program().item("mSettingsNoFrench")->trigger();
    program().clickQuestion();
    readBoxes();
    restart(std::map<QString, std::string>{
        {"verbes.txt", VerbLine("hunn", "", "", "", "I", "haben", "avoir")}});
    program().clickQuestion();
    readBoxes();
    QCOMPARE(boxes, std::size_t{4});
  }

  // The real dialogs' own buttons, read while each is open.
  {
    QtDialogs dialogs;
    auto readAndClose = [&texts] {
      QWidget* box = QApplication::activeModalWidget();
      QVERIFY(box != nullptr);
      for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty()) texts.push_back({"dialog button", button->text()});
      }
      box->close();
    };
    QTimer::singleShot(0, readAndClose);
    dialogs.askText(QStringLiteral("Lëtzebuergesch Verben"), QString(), QString());
    QTimer::singleShot(0, readAndClose);
    dialogs.reportError(QString());
  }

  // The explanations, the help text for a list of any size, and the About notice in every month
  // and without a release date.
  for (const Text& text : ExplanationTexts()) texts.push_back(text);
  for (std::size_t count : {std::size_t{1}, std::size_t{37}, std::size_t{610}}) {
    for (const QString& line : HelpLines(count)) texts.push_back({QStringLiteral("help"), line});
  }
  for (int month = 1; month <= 12; ++month) {
    texts.push_back(
        {QStringLiteral("About notice"), AboutText(QStringLiteral("1.1"), QDate(2026, month, 1))});
  }
  texts.push_back({QStringLiteral("About notice"), AboutText(QStringLiteral("1.1"), QDate())});

  for (const Text& text : DesktopEntryTexts()) texts.push_back(text);
  for (const Text& text : MetainfoTexts()) texts.push_back(text);
  // The texts as the front ends' one home has them: the web page shows some that no window does,
  // and its own help text.
  for (const Text& text : LibraryTexts()) texts.push_back(text);

  Dictionary dictionary;
  QStringList misspelt;
  for (const Text& text : texts) {
    // A word that has lost its final n to the n-rule before the word that follows it.
    QStringList nRuleForms;
    for (const auto& [word, next] : Neighbours(text.text)) {
      const std::string full = word.toStdString() + "n";
      if (ApplyNRule(full, next.toStdString()) == word.toStdString() &&
          dictionary.spelt(word + "n"))
        nRuleForms.append(word);
    }
    const auto right = [&](const QString& word) {
      // A letter alone, such as the one an accent button types, is no word to spell.
      return word.size() == 1 || kAccepted.contains(word) || nRuleForms.contains(word) ||
             dictionary.spelt(word);
    };
    for (const QString& word : Words(text.text)) {
      // A word joined with a hyphen is right when each of its parts is.
      const QStringList parts = word.split(u'-', Qt::SkipEmptyParts);
      if (!right(word) && !(parts.size() > 1 && std::all_of(parts.begin(), parts.end(), right))) {
        misspelt.append(
            QStringLiteral("%1: \"%2\" in \"%3\"").arg(text.where, word, Context(text.text, word)));
      }
    }
    std::vector<Fault> faults = NRuleFaults(text.text, dictionary);
    for (const Fault& fault : AgreementFaults(text.text, dictionary)) faults.push_back(fault);
    for (const Fault& fault : faults) {
      misspelt.append(QStringLiteral("%1: %2 in \"%3\"")
                          .arg(text.where, fault.what, Context(text.text, {}, fault.at)));
    }
  }
  misspelt.removeDuplicates();
  for (const QString& fault : misspelt) qWarning("%s", qPrintable(fault));
  QVERIFY2(misspelt.isEmpty(), "the texts above are not as the dictionary and the rules want them");

  // Every list entry is still needed: a word that the texts no longer use, or that the
  // dictionary now knows, leaves the list.
  QStringList used;
  for (const Text& text : texts) {
    for (const QString& word : Words(text.text)) used.append(word.split(u'-'));
  }
  for (const auto& [word, reason] : kAccepted) {
    QVERIFY2(used.contains(word), qPrintable(QStringLiteral("%1 is no longer shown").arg(word)));
    QVERIFY2(!dictionary.spelt(word),
             qPrintable(QStringLiteral("the dictionary knows %1").arg(word)));
  }
}

TARVELON_TEST_MAIN(TestSpellingRules, TestSpelling)
#include "tst_spelling.moc"
