// The main window: the exercise, the menu through which every other function is reached, the
// accent buttons and the About notice. It owns the verb list and the exercise counters.
#pragma once

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "accentkeys.h"
#include "analysis.h"
#include "exercise.h"
#include "irregulars.h"
#include "verbs.h"

class Dialogs;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class TAnnouncer;
class TfConj;
class TfHelp;
class TpnAbout;

class TfVerbes : public QMainWindow {
  Q_OBJECT

 public:
  // Milliseconds from a tick counter; seeds the random source once, at creation.
  using TClock = std::function<std::uint64_t()>;

  // Builds the window and runs FormCreate, which reads "verbes.txt" from the working directory and
  // "irreguliers.txt" into `irregulars`. Start-up failures are shown through `dialogs`' error
  // report and the window goes on without the failed file. `dialogs`, `random` and `irregulars`
  // must outlive the window.
  TfVerbes(Dialogs& dialogs, TRandomSource& random, TClock clock, TIrregularForms& irregulars,
           QWidget* parent = nullptr);
  ~TfVerbes() override;

  // The conjugation and help windows that "Konjugatioun" and "Hëllef" show, made after this one.
  void SetSecondaryWindows(TfConj& conj, TfHelp& help);

  // The handlers, one per button and menu item.
  void btQuestionClick();
  void mExerciseNewClick();
  void mExerciseConjClick();
  void mExerciseExitClick();
  void mSettingsQuestionsClick();
  void mSettingsP100Click();
  void mSettingsInfHideClick();
  void mSettingsNoFrenchClick();
  void mSettingsNoPluralClick();
  void mHelpHelpClick();
  void mHelpAboutClick();
  void btAccAiguClick();
  void btAccGraveClick();
  void btTremaClick();
  void btAeClick();
  void btOeClick();
  void btUeClick();

  // Hands `text` to a screen reader at once, wherever the focus is; nothing is drawn.
  void Announce(const QString& text);

  // True when the user chose to end the program in the report of a start-up failure.
  bool EndRequested() const { return endRequested_; }

 private:
  void FormCreate();
  void ResetExercise();
  void drawQuestion();
  void evaluateAnswer();
  void showExerciseState();
  void appendLetter(TAccent accent);
  void setQuestionCaption(const QString& caption);
  void fitFieldsToTheList();
  void fitVerdictToTheList();
  void showListText(QLineEdit* field, const QString& text);

  void createLabels();
  void createFields();
  void createButtons();
  void createMenus();
  void setTabOrderAndAccessibility();
  template <typename Sender, typename Signal>
  void connectHandler(Sender* sender, Signal signal, void (TfVerbes::*handler)());
  void connectCheckItem(QAction* item, void (TfVerbes::*handler)());

  Dialogs& dialogs_;
  TRandomSource& random_;
  TClock clock_;
  TIrregularForms& irregulars_;  // the global Irregulars, which FormCreate reads
  TfConj* conj_ = nullptr;
  TfHelp* help_ = nullptr;

  QWidget* client = nullptr;
  QLabel* laQuestion = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLineEdit* edVerb = nullptr;
  QLineEdit* edVerbGe = nullptr;
  QLineEdit* edVerbFr = nullptr;
  QLineEdit* edConj = nullptr;
  QLineEdit* edAnswer = nullptr;
  QLineEdit* edEval = nullptr;
  QLineEdit* edQuestions = nullptr;
  QLineEdit* edCorrect = nullptr;
  QLineEdit* edFalse = nullptr;
  QLineEdit* edSuccess = nullptr;
  QPushButton* btQuestion = nullptr;
  QPushButton* btAccAigu = nullptr;
  QPushButton* btAccGrave = nullptr;
  QPushButton* btTrema = nullptr;
  QPushButton* btAe = nullptr;
  QPushButton* btOe = nullptr;
  QPushButton* btUe = nullptr;
  QMenu* mExercise = nullptr;
  QAction* mExerciseNew = nullptr;
  QAction* mExerciseConj = nullptr;
  QAction* mExerciseExit = nullptr;
  QMenu* mSettings = nullptr;
  QAction* mSettingsQuestions = nullptr;
  QAction* mSettingsP100 = nullptr;
  QAction* mSettingsInfHide = nullptr;
  QAction* mSettingsNoFrench = nullptr;
  QAction* mSettingsNoPlural = nullptr;
  QMenu* mHelp = nullptr;
  QAction* mHelpHelp = nullptr;
  QAction* mHelpAbout = nullptr;
  TpnAbout* pnAbout = nullptr;
  TAnnouncer* announcer_ = nullptr;  // speaks each question and verdict to a screen reader

  // The size at which each field that shows texts of the list shows them all, set at its first
  // use: the infinitive, the translations and the person at the first question, the verdict at
  // the first answer.
  std::map<const QLineEdit*, int> listPixels_;

  bool endRequested_ = false;
  TExercise exercise_;
  TVerbs Verbs;
  std::unique_ptr<TVerbIndex> VerbIndex;  // over Verbs, built once they are loaded
};
