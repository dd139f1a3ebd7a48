// Every text that the program shows in Luxembourgish is spelled as today's official spelling has
// it: each word is checked against the Luxembourgish dictionary (dictionary-lb, through hunspell),
// and each pair of words against the n-rule. The texts are read from the running windows and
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
#include "support/verbline.h"
#include "tables.h"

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
        texts.push_back({QStringLiteral("desktop %1").arg(QLatin1String(key)),
                         line.mid(static_cast<int>(qstrlen(key))).replace(';', ' ')});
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

// The sentence of `text` around `word`, so that a long text such as the help is not quoted whole.
QString Context(const QString& text, const QString& word) {
  const qsizetype at = text.indexOf(word);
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

// The pairs of words in `text` that stand with only a blank between them. With `quotedToo`
// false, nothing quoted is paired: a quoted word is a caption or an example, not part of the
// sentence around it.
std::vector<std::pair<QString, QString>> Neighbours(QString text, bool quotedToo = false) {
  static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\"|„[^“]*“"));
  if (quotedToo) {
    text.remove(QLatin1Char('"'));
  } else {
    text.replace(quoted, QStringLiteral(" | "));
  }
  static const QRegularExpression pair(QStringLiteral("(?=(?:^|[\\s(])(\\p{L}+) (\\p{L}+))"));
  std::vector<std::pair<QString, QString>> pairs;
  for (auto match = pair.globalMatch(text); match.hasNext();) {
    const auto found = match.next();
    pairs.emplace_back(found.captured(1), found.captured(2));
  }
  return pairs;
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

class TestSpelling : public ProgramTest {
  Q_OBJECT

 private slots:
  void ourLuxembourgishIsSpeltRight();
};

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

  Hunspell dictionary(TARVELON_DICTIONARY ".aff", TARVELON_DICTIONARY ".dic");
  const auto spelt = [&dictionary](const QString& word) {
    return dictionary.spell(word.toStdString());
  };
  QStringList misspelt;
  for (const Text& text : texts) {
    // A word that has lost its final n to the n-rule before the word that follows it.
    QStringList nRuleForms;
    for (const auto& [word, next] : Neighbours(text.text, true)) {
      const std::string full = word.toStdString() + "n";
      if (ApplyNRule(full, next.toStdString()) == word.toStdString() && spelt(word + "n"))
        nRuleForms.append(word);
    }
    const auto right = [&](const QString& word) {
      // A letter alone, such as the one an accent button types, is no word to spell.
      return word.size() == 1 || kAccepted.contains(word) || nRuleForms.contains(word) ||
             spelt(word);
    };
    for (const QString& word : Words(text.text)) {
      // A word joined with a hyphen is right when each of its parts is.
      const QStringList parts = word.split(u'-', Qt::SkipEmptyParts);
      if (!right(word) && !(parts.size() > 1 && std::all_of(parts.begin(), parts.end(), right))) {
        misspelt.append(
            QStringLiteral("%1: \"%2\" in \"%3\"").arg(text.where, word, Context(text.text, word)));
      }
    }
  }
  // The n-rule: a final "n" goes before a word that begins with most consonants. A noun loses
  // only the n of its ending "-en" ("Punkte bis elo"), not one of its stem ("Versioun vum").
  for (const Text& text : texts) {
    for (const auto& [word, next] : Neighbours(text.text)) {
      if (word.front().isUpper() && !word.endsWith(QStringLiteral("en"))) continue;
      if (ApplyNRule(word.toStdString(), next.toStdString()) != word.toStdString()) {
        misspelt.append(QStringLiteral("%1: \"%2 %3\" breaks the n-rule in \"%4\"")
                            .arg(text.where, word, next, Context(text.text, word)));
      }
    }
  }
  misspelt.removeDuplicates();
  QVERIFY2(misspelt.isEmpty(), qPrintable(misspelt.join(QLatin1Char('\n'))));

  // Every list entry is still needed: a word that the texts no longer use, or that the
  // dictionary now knows, leaves the list.
  QStringList used;
  for (const Text& text : texts) {
    for (const QString& word : Words(text.text)) used.append(word.split(u'-'));
  }
  for (const auto& [word, reason] : kAccepted) {
    QVERIFY2(used.contains(word), qPrintable(QStringLiteral("%1 is no longer shown").arg(word)));
    QVERIFY2(!spelt(word), qPrintable(QStringLiteral("the dictionary knows %1").arg(word)));
  }
}

QTEST_MAIN(TestSpelling)
#include "tst_spelling.moc"
