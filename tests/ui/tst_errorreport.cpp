// The general error report and the real dialogs, driven the way a user meets them: through the
// application object, modal boxes found and answered while they are open, and the event loop.
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <stdexcept>

#include "application.h"
#include "conj1.h"
#include "dialogs.h"
#include "help.h"
#include "support/program.h"

using testing_support::ScriptedRandom;
using testing_support::TempWorkingDirectory;

namespace {

TApplication& App() {
  return *static_cast<TApplication*>(QCoreApplication::instance());
}

// Answers the next modal widget of type T as soon as it is open, then stops looking.
template <typename T>
void WhenModal(QObject* context, std::function<void(T*)> act) {
  auto* timer = new QTimer(context);
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, context, [timer, act] {
    if (auto* widget = qobject_cast<T*>(QApplication::activeModalWidget());
        widget != nullptr && widget->isVisible()) {
      timer->stop();
      timer->deleteLater();
      act(widget);
    }
  });
  timer->start();
}

QStringList ButtonTexts(QWidget* box) {
  QStringList texts;
  for (QPushButton* button : box->findChildren<QPushButton*>()) texts << button->text();
  texts.sort();
  return texts;
}

QPushButton* ButtonWithText(QWidget* box, const QString& text) {
  for (QPushButton* button : box->findChildren<QPushButton*>()) {
    if (button->text() == text) return button;
  }
  qFatal("no button %s", qPrintable(text));
}

class Throwing : public QObject {
 public:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) throw std::runtime_error("Ënnerbriechung");
    return QObject::event(event);
  }
};

}  // namespace

class TestErrorReport : public QObject {
  Q_OBJECT

 private slots:
  // The application's report scripted before each test, so that nothing reported waits for a real
  // box; a test starts the program where it needs it.
  void init() {
    auto fake = std::make_unique<FakeDialogs>();
    dialogs = fake.get();
    App().SetDialogs(std::move(fake));
  }

  void exceptionFromAnyEventHandlerIsReported();
  void exceptionFromAnUnguardedSlotIsReported();
  void realInputBoxAndErrorReport();
  void realEndOfExerciseMessage();
  void closingTheMainWindowEndsTheProgram();
  void endChosenInTheReportEndsTheEventLoop();

 private:
  FakeDialogs* dialogs = nullptr;
};

void TestErrorReport::exceptionFromAnyEventHandlerIsReported() {
  Throwing target;
  QEvent event(QEvent::User);
  QCoreApplication::sendEvent(&target, &event);
  QCOMPARE(dialogs->errors, QStringList{QStringLiteral("Ënnerbriechung")});
  // The program goes on: the next event is delivered as usual.
  QCoreApplication::sendEvent(&target, &event);
  QCOMPARE(dialogs->errors.size(), 2);
}

void TestErrorReport::exceptionFromAnUnguardedSlotIsReported() {
  QPushButton button(QStringLiteral("x"));
  QObject::connect(&button, &QPushButton::clicked,
                   [] { throw std::runtime_error("\"abc\" is an invalid integer"); });
  button.show();
  QVERIFY(QTest::qWaitForWindowExposed(&button));
  QTest::mouseClick(&button, Qt::LeftButton);
  QCOMPARE(dialogs->errors, QStringList{QStringLiteral("\"abc\" is an invalid integer")});
  QTest::mouseClick(&button, Qt::LeftButton);
  QCOMPARE(dialogs->errors.size(), 2);
}

// This test and the next start the program their own way, with the real dialogs, which Program
// does not take.
void TestErrorReport::realInputBoxAndErrorReport() {
  TempWorkingDirectory dir({{"verbes.txt", SmallVerbList()}});
  QtDialogs real;
  ScriptedRandom random;
  TStartup startup(real, random, [] { return kClockTicks; });
  startup.Main().show();
  QVERIFY(QTest::qWaitForWindowExposed(&startup.Main()));
  auto* questions = Find<QAction>(&startup.Main(), "mSettingsQuestions");

  // Confirm 7.
  QString title, label, shown;
  QStringList buttons;
  WhenModal<QInputDialog>(this, [&](QInputDialog* box) {
    title = box->windowTitle();
    label = box->labelText();
    shown = box->textValue();
    buttons = ButtonTexts(box);
    box->setTextValue(QStringLiteral("7"));
    ButtonWithText(box, QStringLiteral("OK"))->click();
  });
  questions->trigger();
  QCOMPARE(title, QStringLiteral("Lëtzebuergesch Verben"));
  QCOMPARE(label, QStringLiteral("Zuel vun de Froen"));
  QCOMPARE(shown, QStringLiteral("20"));
  QCOMPARE(buttons, (QStringList{"OK", "Ofbriechen"}));

  // The next box shows 7; type 0 and cancel: nothing changes.
  WhenModal<QInputDialog>(this, [&](QInputDialog* box) {
    shown = box->textValue();
    box->setTextValue(QStringLiteral("0"));
    ButtonWithText(box, QStringLiteral("Ofbriechen"))->click();
  });
  questions->trigger();
  QCOMPARE(shown, QStringLiteral("7"));

  // "abc": the error report opens over it; going on leaves the setting as it was.
  QString report;
  WhenModal<QInputDialog>(this, [&](QInputDialog* box) {
    shown = box->textValue();
    box->setTextValue(QStringLiteral("abc"));
    ButtonWithText(box, QStringLiteral("OK"))->click();
    WhenModal<QMessageBox>(this, [&](QMessageBox* box) {
      report = box->text();
      buttons = ButtonTexts(box);
      ButtonWithText(box, QStringLiteral("Weidermaachen"))->click();
    });
  });
  questions->trigger();
  QCOMPARE(shown, QStringLiteral("7"));
  QCOMPARE(report, QStringLiteral("\"abc\" is an invalid integer"));
  QCOMPARE(buttons, (QStringList{"Programm verloossen", "Weidermaachen"}));

  WhenModal<QInputDialog>(this, [&](QInputDialog* box) {
    shown = box->textValue();
    box->reject();
  });
  questions->trigger();
  QCOMPARE(shown, QStringLiteral("7"));
  QVERIFY(startup.Main().isVisible());
}

void TestErrorReport::realEndOfExerciseMessage() {
  TempWorkingDirectory dir({{"verbes.txt", SmallVerbList()}});
  QtDialogs real;
  ScriptedRandom random(std::vector<std::size_t>(20 * 3, 0));
  TStartup startup(real, random, [] { return kClockTicks; });
  startup.Main().show();
  auto* question = Find<QPushButton>(&startup.Main(), "btQuestion");
  auto* answer = Find<QLineEdit>(&startup.Main(), "edAnswer");
  int boxes = 0;
  QString title, text;
  QStringList buttons;
  std::function<void(QMessageBox*)> close = [&](QMessageBox* box) {
    ++boxes;
    title = box->windowTitle();
    text = box->text();
    buttons = ButtonTexts(box);
    QCOMPARE(box->icon(), QMessageBox::Information);
    box->accept();
  };
  WhenModal<QMessageBox>(this, close);
  for (int i = 0; i < 20; ++i) {
    question->click();  // draws spillen, singular, person 1 from the scripted zeros
    answer->setText(QStringLiteral("ech spillen"));
    question->click();
  }
  QCOMPARE(boxes, 1);
  QCOMPARE(title, QStringLiteral("Lëtzebuergesch Verben"));
  QCOMPARE(text, QStringLiteral("Enn vum Exercice..."));
  QCOMPARE(buttons, QStringList{"OK"});
  question->click();
  QCOMPARE(Find<QLabel>(&startup.Main(), "laQuestion")->text(), QStringLiteral("Fro 20 / 20"));
}

void TestErrorReport::closingTheMainWindowEndsTheProgram() {
  Program p;
  p.main().show();
  QVERIFY(QTest::qWaitForWindowExposed(&p.main()));
  p.dialogs.answer(QStringLiteral("spillen"));
  p.item("mExerciseConj")->trigger();
  p.item("mHelpHelp")->trigger();
  QVERIFY(fConj->isVisible());
  QVERIFY(fHelp->isVisible());

  QTimer::singleShot(0, &p.main(), [&p] { p.item("mExerciseExit")->trigger(); });
  QTimer::singleShot(5000, [] { QCoreApplication::exit(2); });  // the program did not end
  QCOMPARE(App().exec(), 0);
  QVERIFY(!p.main().isVisible());
  QVERIFY(p.dialogs.shown.empty());
}

void TestErrorReport::endChosenInTheReportEndsTheEventLoop() {
  dialogs->errorChoice = Dialogs::ErrorChoice::EndProgram;
  Throwing target;
  QTimer::singleShot(0, &target,
                     [&] { QCoreApplication::postEvent(&target, new QEvent(QEvent::User)); });
  QTimer::singleShot(5000, [] { QCoreApplication::exit(2); });
  QCOMPARE(App().exec(), 1);
  QCOMPARE(dialogs->errors.size(), 1);
}

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  TestErrorReport test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_errorreport.moc"
