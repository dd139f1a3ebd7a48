// The Luxembourgish that this program writes itself (accessible names and descriptions, tool
// tips, what it announces to a screen reader, the information boxes and buttons of its dialogs, the
// help text's own wording, the About notice's version line, the desktop entry and the AppStream
// metainfo) follows today's official spelling: every word is checked against the Luxembourgish
// dictionary (dictionary-lb, through hunspell). The captions, messages and sentences that the
// program takes over as they are stay out, and so does whatever stands in double quotes: captions,
// examples and French terms that are quoted.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <hunspell.hxx>
#include <set>

#include "about.h"
#include "conj1.h"
#include "dialogs.h"
#include "help.h"
#include "spelling.h"
#include "support/program.h"
#include "support/verbline.h"

using testing_support::VerbLine;

namespace {

// Words the dictionary cannot know: the program's name, the data files' names, the grammar's
// French terms that the program uses as its own, and the words of the menu captions and
// sentences that it shows as they were always written.
const std::set<QString> kAccepted = {
    "Tarvelon",  "verbes",  "irreguliers", "txt", "éieren", "Metaphonèse",
    "singulier", "pluriel", "wegloossen",  "Ind", "OK",
};

// Sentences of the help text that the program shows as they were always written.
const QStringList kGivenHelpLines = {
    "De Programm verloossen.",
    "Keng Froe mat Verben, déi op -éieren ende, stellen (déi sinn alleguer regelméisseg...).",
    "Keng Froe mat Konjugatioun am Pluriel stellen (de Pluriel ass bal ëmmer 100% regelméisseg).",
    "Mat Ausnahm vun der Zuel vun de Froe, kënnen d'Astellungen och während dem Exercice "
    "geännert ginn.",
    "Dëse Programm-Hëllefstext uweisen .",
    "Hei puer Detailer, wat de Programm mécht a wivill ee sech op dat verloosse ka, wat hien "
    "errechent:",
};

// A heading of the help text, or the line of "=" or "-" below or around it.
bool IsHeading(const QString& line) {
  static const QRegularExpression heading(
      QStringLiteral("^(=+|-+|= .* =|Men[uü]punkt \".*\"\\.|[^ ].*:)$"));
  return heading.match(line).hasMatch() && !line.contains(QStringLiteral(". "));
}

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

// The words of `text`, without what stands in double quotes, numbers and an elided article.
QStringList Words(QString text) {
  static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\"|„[^“]*“"));
  static const QRegularExpression separators(QStringLiteral("[^\\p{L}'’-]+"));
  text.remove(quoted);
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

// The pairs of words in `text` that the n-rule joins: only a blank between them, nothing quoted.
std::vector<std::pair<QString, QString>> Neighbours(QString text) {
  static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\"|„[^“]*“"));
  text.replace(quoted, QStringLiteral(" | "));
  static const QRegularExpression pair(QStringLiteral("(?=(?:^|[\\s(])(\\p{L}+) (\\p{L}+))"));
  std::vector<std::pair<QString, QString>> pairs;
  for (auto match = pair.globalMatch(text); match.hasNext();) {
    const auto found = match.next();
    pairs.emplace_back(found.captured(1), found.captured(2));
  }
  return pairs;
}

}  // namespace

class TestSpelling : public QObject {
  Q_OBJECT

 private slots:
  void ourLuxembourgishIsSpeltRight();
};

void TestSpelling::ourLuxembourgishIsSpeltRight() {
  std::vector<Text> texts;

  // Accessible names given by the program itself, and every description.
  {
    Program p;
    p.dialogs.answer(QStringLiteral("spillen"));
    p.item("mExerciseConj")->trigger();
    // What a question and a verdict make the window announce.
    QStringList announced;
    auto* announcer = p.main().findChild<QWidget*>(QStringLiteral("announcer"));
    p.random.script({0, 1, 0});
    p.clickQuestion();
    // Without the translations, which are German and French.
    announced.append(
        announcer->accessibleName().remove(p.text("edVerbGe")).remove(p.text("edVerbFr")));
    p.answerWith(QStringLiteral("?"));
    announced.append(announcer->accessibleName());
    for (const QString& text : announced) texts.push_back({QStringLiteral("announcement"), text});
    for (QWidget* window : {static_cast<QWidget*>(&p.main()), static_cast<QWidget*>(fConj),
                            static_cast<QWidget*>(fHelp)}) {
      QList<QWidget*> widgets = window->findChildren<QWidget*>();
      widgets.prepend(window);
      for (QWidget* widget : widgets) {
        const QString name = widget->objectName();
        if (!widget->accessibleName().isEmpty()) {
          texts.push_back({name + " name", widget->accessibleName()});
        }
        if (!widget->accessibleDescription().isEmpty()) {
          texts.push_back({name + " description", widget->accessibleDescription()});
        }
        if (!widget->toolTip().isEmpty()) texts.push_back({name + " tool tip", widget->toolTip()});
      }
    }
  }

  // The information boxes.
  {
    Program noVerbs(std::map<QString, std::string>{{"verbes.txt", std::string()}});
    noVerbs.clickQuestion();
    noVerbs.item("mExerciseConj")->trigger();
    Program onlyIeren(std::map<QString, std::string>{
        {"verbes.txt", VerbLine("studéieren", "", "", "", "R", "studieren", "étudier")}});
    onlyIeren.item("mSettingsNoFrench")->trigger();
    onlyIeren.clickQuestion();
    Program noForms(std::map<QString, std::string>{
        {"verbes.txt", VerbLine("hunn", "", "", "", "I", "haben", "avoir")}});
    noForms.clickQuestion();
    for (Program* p : {&noVerbs, &onlyIeren, &noForms}) {
      for (const QString& text : p->dialogs.informationTexts()) {
        texts.push_back({QStringLiteral("information box"), text});
      }
    }
    QCOMPARE(texts.size() >= 4, true);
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

  // The help text's own wording, and the About notice's version line.
  for (const QString& line : HelpLines()) {
    if (line.isEmpty() || IsHeading(line) || kGivenHelpLines.contains(line)) continue;
    texts.push_back({QStringLiteral("help text"), line});
  }
  // The About notice's version line, in every month.
  for (int month = 1; month <= 12; ++month) {
    texts.push_back({QStringLiteral("About version line"),
                     AboutText(QStringLiteral("1.1"), QDate(2026, month, 1))
                         .split(QLatin1Char('\r'), Qt::SkipEmptyParts)
                         .last()});
  }

  for (const Text& text : DesktopEntryTexts()) texts.push_back(text);
  for (const Text& text : MetainfoTexts()) texts.push_back(text);
  QVERIFY(texts.size() > 40);

  Hunspell dictionary(TARVELON_DICTIONARY ".aff", TARVELON_DICTIONARY ".dic");
  QStringList misspelt;
  for (const Text& text : texts) {
    for (const QString& word : Words(text.text)) {
      // A letter alone, such as the one an accent button types, is no word to spell.
      if (word.size() == 1 || kAccepted.contains(word)) continue;
      if (!dictionary.spell(word.toStdString())) {
        misspelt.append(QStringLiteral("%1: \"%2\" in \"%3\"").arg(text.where, word, text.text));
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
                            .arg(text.where, word, next, text.text));
      }
    }
  }
  QVERIFY2(misspelt.isEmpty(), qPrintable(misspelt.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestSpelling)
#include "tst_spelling.moc"
