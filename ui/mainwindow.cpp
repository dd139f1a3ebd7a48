#include "mainwindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <iterator>
#include <optional>

#include "a11y/announcer.h"
#include "a11y/menuitems.h"
#include "a11y/visiblefocus.h"
#include "about.h"
#include "accentkeys.h"
#include "application.h"
#include "conj1.h"
#include "conjugation.h"
#include "dialogs.h"
#include "fileio.h"
#include "fittext.h"
#include "help.h"
#include "look.h"
#include "placement.h"
#include "questioncount.h"
#include "uitext.h"

namespace {

const QString kMessageTitle = ProgramCaption();
// The two input boxes bear the program's name, as the message boxes do.
const QString kInputCaption = ProgramCaption();
const QString kFro = UiText(TText::QuestionButton);
const QString kAntwert = UiText(TText::AnswerButton);

// The least space between a label and the field it names.
constexpr int kLabelGap = 6;

// A component of the window, for the tables that create them.
template <typename Component>
using MemberOf = Component* TfVerbes::*;

QColor BandColour(TPointsColour colour) {
  switch (colour) {
    case TPointsColour::Lime:
      return kLime;
    case TPointsColour::Yellow:
      return kYellow;
    case TPointsColour::Red:
      break;
  }
  return kRed;
}

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TfVerbes::TfVerbes(Dialogs& dialogs, TRandomSource& random, TClock clock,
                   TIrregularForms& irregulars, QWidget* parent)
    : QMainWindow(parent),
      dialogs_(dialogs),
      random_(random),
      clock_(std::move(clock)),
      irregulars_(irregulars) {
  setObjectName(QStringLiteral("fVerbes"));
  setWindowTitle(UiText(TText::MainCaption));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);

  client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  setCentralWidget(client);
  createLabels();
  createFields();
  createButtons();
  createMenus();
  setTabOrderAndAccessibility();

  announcer_ = new TAnnouncer(client);

  pnAbout = new TpnAbout(this);
  pnAbout->setObjectName(QStringLiteral("pnAbout"));
  pnAbout->hide();

  // The client area is 525 by 363 below the menu bar; the window can be resized, and every
  // component keeps its place at the top left.
  move(189, 209);
  resize(525, 363 + menuBar()->sizeHint().height());
  // Smaller, it would hide components; it never needs more room than this.
  setMinimumSize(size());
  KeepOnScreen(this);
  btQuestion->setFocus();

  FormCreate();
}

TfVerbes::~TfVerbes() = default;

void TfVerbes::SetSecondaryWindows(TfConj& conj, TfHelp& help) {
  conj_ = &conj;
  help_ = &help;
  help_->SetVerbCount(Verbs.size());
}

void TfVerbes::createLabels() {
  struct Item {
    MemberOf<QLabel> member;
    const char* name;
    TText caption;
    int left, top;
  };
  const Item items[] = {
      {&TfVerbes::laQuestion, "laQuestion", TText::QuestionButton, 16, 8},
      {&TfVerbes::Label1, "Label1", TText::VerbLabel, 16, 55},
      {&TfVerbes::Label2, "Label2", TText::ConjugationLabel, 16, 176},
      {&TfVerbes::Label3, "Label3", TText::PresentLabel, 16, 196},
      {&TfVerbes::Label4, "Label4", TText::QuestionsLabel, 384, 55},
      {&TfVerbes::Label5, "Label5", TText::RightLabel, 384, 93},
      {&TfVerbes::Label6, "Label6", TText::WrongLabel, 384, 131},
      {&TfVerbes::Label7, "Label7", TText::PointsLabel, 384, 188},
  };
  for (const Item& item : items) {
    auto* label = new QLabel(UiText(item.caption), client);
    label->setObjectName(QString::fromUtf8(item.name));
    SetDesignFont(label, PixelFont(17));
    label->move(item.left, item.top);
    label->adjustSize();
    this->*item.member = label;
  }
  laQuestion->setFont(PixelFont(18, true, true));
  laQuestion->adjustSize();
}

void TfVerbes::createFields() {
  enum class Look { Silver, WindowColour, Default, Cream, CreamRight };
  struct Item {
    MemberOf<QLineEdit> member;
    const char* name;
    QRect place;
    Look look;
    bool bold;
  };
  const Item items[] = {
      {&TfVerbes::edVerb, "edVerb", {128, 51, 208, 31}, Look::Silver, true},
      {&TfVerbes::edVerbGe, "edVerbGe", {128, 89, 208, 31}, Look::WindowColour, false},
      {&TfVerbes::edVerbFr, "edVerbFr", {128, 127, 208, 31}, Look::WindowColour, false},
      {&TfVerbes::edConj, "edConj", {128, 184, 208, 31}, Look::Silver, true},
      {&TfVerbes::edAnswer, "edAnswer", {16, 240, 320, 31}, Look::Default, false},
      {&TfVerbes::edEval, "edEval", {16, 280, 320, 31}, Look::Cream, false},
      {&TfVerbes::edQuestions, "edQuestions", {452, 51, 60, 31}, Look::CreamRight, false},
      {&TfVerbes::edCorrect, "edCorrect", {452, 89, 60, 31}, Look::CreamRight, false},
      {&TfVerbes::edFalse, "edFalse", {452, 127, 60, 31}, Look::CreamRight, false},
      {&TfVerbes::edSuccess, "edSuccess", {452, 184, 60, 31}, Look::CreamRight, false},
  };
  for (const Item& item : items) {
    auto* field = new QLineEdit(client);
    field->setObjectName(QString::fromUtf8(item.name));
    field->setGeometry(item.place);
    SetDesignFont(field, PixelFont(17, item.bold));
    if (item.look != Look::Default) {
      // Read-only fields are no tab stops; a click still selects their text for copying.
      field->setReadOnly(true);
      field->setFocusPolicy(Qt::ClickFocus);
    }
    switch (item.look) {
      case Look::Silver:
        SetColour(field, QPalette::Base, kSilver);
        SetColour(field, QPalette::Text, kFieldText);
        break;
      case Look::WindowColour:
        // The window's own pair, so that the field reads like the window around it.
        SetColour(field, QPalette::Base, field->palette().color(QPalette::Window));
        SetColour(field, QPalette::Text, field->palette().color(QPalette::WindowText));
        break;
      case Look::CreamRight:
        field->setAlignment(Qt::AlignRight);
        [[fallthrough]];
      case Look::Cream:
        SetColour(field, QPalette::Base, kCream);
        SetColour(field, QPalette::Text, kFieldText);
        break;
      case Look::Default:
        break;
    }
    this->*item.member = field;
  }
}

void TfVerbes::createButtons() {
  btQuestion = new QPushButton(kFro, client);
  btQuestion->setObjectName(QStringLiteral("btQuestion"));
  btQuestion->setGeometry(418, 320, 94, 31);
  connectHandler(btQuestion, &QPushButton::clicked, &TfVerbes::btQuestionClick);

  struct Item {
    MemberOf<QPushButton> member;
    const char* name;
    int left;
    TAccent accent;
    void (TfVerbes::*handler)();
  };
  const Item items[] = {
      {&TfVerbes::btAccAigu, "btAccAigu", 16, TAccent::Aigu, &TfVerbes::btAccAiguClick},
      {&TfVerbes::btAccGrave, "btAccGrave", 72, TAccent::Grave, &TfVerbes::btAccGraveClick},
      {&TfVerbes::btTrema, "btTrema", 128, TAccent::Trema, &TfVerbes::btTremaClick},
      {&TfVerbes::btAe, "btAe", 192, TAccent::AUmlaut, &TfVerbes::btAeClick},
      {&TfVerbes::btOe, "btOe", 248, TAccent::OUmlaut, &TfVerbes::btOeClick},
      {&TfVerbes::btUe, "btUe", 304, TAccent::UUmlaut, &TfVerbes::btUeClick},
  };
  for (const Item& item : items) {
    const QString letter = QString::fromUtf8(AccentKey(item.accent).letter);
    const QString key = AccentKeyText(AccentKey(item.accent).digit);
    auto* button = new QPushButton(letter, client);
    button->setObjectName(QString::fromUtf8(item.name));
    button->setGeometry(item.left, 320, 31, 31);
    // A click must leave the focus and the caret in the answer field.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(QStringLiteral("%1 (%2)").arg(letter, key));
    button->setAccessibleDescription(QString::fromStdString(
        AccentButtonDescription(AccentKey(item.accent).letter, key.toStdString())));
    connectHandler(button, &QPushButton::clicked, item.handler);
    this->*item.member = button;
  }
  // No button answers Enter or Escape in the answer field.
  for (QPushButton* button : client->findChildren<QPushButton*>()) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
}

void TfVerbes::createMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("mMenu"));
  ShowKeyboardMenuHighlight(bar);
  auto addMenu = [&](const char* name, TText caption) {
    QMenu* menu = bar->addMenu(UiText(caption));
    menu->setObjectName(QString::fromUtf8(name));
    return menu;
  };
  auto addItem = [&](QMenu* menu, const char* name, TText caption) {
    QAction* item = menu->addAction(UiText(caption));
    item->setObjectName(QString::fromUtf8(name));
    return item;
  };

  mExercise = addMenu("mExercise", TText::ExerciseMenu);
  mExerciseNew = addItem(mExercise, "mExerciseNew", TText::NewExerciseItem);
  mExerciseConj = addItem(mExercise, "mExerciseConj", TText::ConjugationItem);
  mExerciseExit = addItem(mExercise, "mExerciseExit", TText::ExitItem);

  mSettings = addMenu("mSettings", TText::SettingsMenu);
  ReportCheckItems(mSettings);
  mSettingsQuestions = addItem(mSettings, "mSettingsQuestions", TText::QuestionsItem);
  mSettingsP100 = addItem(mSettings, "mSettingsP100", TText::Points100Item);
  mSettingsInfHide = addItem(mSettings, "mSettingsInfHide", TText::HideInfinitiveItem);
  mSettingsNoFrench = addItem(mSettings, "mSettingsNoFrench", TText::NoFrenchItem);
  mSettingsNoPlural = addItem(mSettings, "mSettingsNoPlural", TText::NoPluralItem);

  mHelp = addMenu("mHelp", TText::HelpMenu);
  mHelpHelp = addItem(mHelp, "mHelpHelp", TText::HelpItem);
  mHelpAbout = addItem(mHelp, "mHelpAbout", TText::AboutItem);

  connectHandler(mExerciseNew, &QAction::triggered, &TfVerbes::mExerciseNewClick);
  connectHandler(mExerciseConj, &QAction::triggered, &TfVerbes::mExerciseConjClick);
  connectHandler(mExerciseExit, &QAction::triggered, &TfVerbes::mExerciseExitClick);
  connectHandler(mSettingsQuestions, &QAction::triggered, &TfVerbes::mSettingsQuestionsClick);
  connectCheckItem(mSettingsP100, &TfVerbes::mSettingsP100Click);
  connectCheckItem(mSettingsInfHide, &TfVerbes::mSettingsInfHideClick);
  connectCheckItem(mSettingsNoFrench, &TfVerbes::mSettingsNoFrenchClick);
  connectCheckItem(mSettingsNoPlural, &TfVerbes::mSettingsNoPluralClick);
  connectHandler(mHelpHelp, &QAction::triggered, &TfVerbes::mHelpHelpClick);
  connectHandler(mHelpAbout, &QAction::triggered, &TfVerbes::mHelpAboutClick);
}

void TfVerbes::setTabOrderAndAccessibility() {
  // Only the question button and the answer field are tab stops, in this order.
  setTabOrder(btQuestion, edAnswer);

  // A button or label is announced by what it shows, and a field by the label that names it
  // (its buddy); only fields without a label get a name of their own. Descriptions add context.
  struct Item {
    QWidget* widget;
    std::optional<TText> name;
    TText description;
  };
  const Item items[] = {
      {laQuestion, {}, TText::QuestionNumberDescription},
      {edVerb, {}, TText::VerbDescription},
      {edVerbGe, TText::GermanName, TText::GermanDescription},
      {edVerbFr, TText::FrenchName, TText::FrenchDescription},
      {edConj, {}, TText::PersonDescription},
      {edAnswer, TText::AnswerName, TText::AnswerDescription},
      {edEval, TText::VerdictName, TText::VerdictDescription},
      {edQuestions, {}, TText::QuestionsDescription},
      {edCorrect, {}, TText::RightDescription},
      {edFalse, {}, TText::WrongDescription},
      {edSuccess, {}, TText::PointsDescription},
      {btQuestion, {}, TText::QuestionButtonDescription},
  };
  for (const Item& item : items) {
    if (item.name) item.widget->setAccessibleName(UiText(*item.name));
    item.widget->setAccessibleDescription(UiText(item.description));
  }
  Label1->setBuddy(edVerb);
  Label2->setBuddy(edConj);
  Label3->setBuddy(edConj);
  Label4->setBuddy(edQuestions);
  Label5->setBuddy(edCorrect);
  Label6->setBuddy(edFalse);
  Label7->setBuddy(edSuccess);

  // The labels of a column share one size, the largest at which each keeps a gap to its field.
  for (const QList<QLabel*>& column :
       {QList<QLabel*>{Label1, Label2, Label3}, QList<QLabel*>{Label4, Label5, Label6, Label7}}) {
    QList<TLabelRoom> rooms;
    for (QLabel* label : column) {
      rooms.append({label, label->buddy()->x() - kLabelGap - label->x()});
    }
    FitLabelsTogether(rooms);
    for (QLabel* label : column) label->adjustSize();
  }
}

void TfVerbes::fitFieldsToTheList() {
  // Each field keeps one size for the run, at which every text of the list fits it: the size
  // does not change from one question to the next.
  QStringList infinitives, germans, frenchs;
  for (const TVerb& verb : Verbs) {
    infinitives.append(FromUtf8(FormatInfinitive(verb.Verb, verb.Usage)));
    germans.append(FromUtf8(verb.German));
    frenchs.append(FromUtf8(verb.French));
  }
  QStringList persons;
  for (const std::string& caption : PersonCaptions(Verbs)) persons.append(FromUtf8(caption));
  listPixels_ = {{edVerb, FieldPixelSize(edVerb, infinitives)},
                 {edVerbGe, FieldPixelSize(edVerbGe, germans)},
                 {edVerbFr, FieldPixelSize(edVerbFr, frenchs)},
                 {edConj, FieldPixelSize(edConj, persons)}};
}

void TfVerbes::fitVerdictToTheList() {
  QStringList verdicts{FromUtf8(Verdict(true, ""))};
  ForEachQuestion(Verbs, irregulars_, [&](const TQuestion& question) {
    verdicts.append(FromUtf8(Verdict(false, ExpectedAnswer(Verbs, question, irregulars_))));
  });
  listPixels_[edEval] = FieldPixelSize(edEval, verdicts);
}

void TfVerbes::showListText(QLineEdit* field, const QString& text) {
  SetTextAtSize(field, text, listPixels_.at(field));
}

template <typename Sender, typename Signal>
void TfVerbes::connectHandler(Sender* sender, Signal signal, void (TfVerbes::*handler)()) {
  connect(sender, signal, this,
          [this, handler] { RunHandler(dialogs_, [this, handler] { (this->*handler)(); }); });
}

void TfVerbes::connectCheckItem(QAction* item, void (TfVerbes::*handler)()) {
  item->setCheckable(true);
  item->setChecked(false);
  // A checkable action switches its own mark before it reports the choice. The mark is the
  // setting and only the handler may switch it, so the action's own switch is taken back first.
  connect(item, &QAction::triggered, this, [this, item, handler] {
    {
      const QSignalBlocker blocker(item);
      item->setChecked(!item->isChecked());
    }
    RunHandler(dialogs_, [this, handler] { (this->*handler)(); });
  });
}

void TfVerbes::FormCreate() {
  Verbs.clear();
  try {
    LoadVerbs(Verbs);
  } catch (const EInOutError& failure) {
    endRequested_ = ReportFailure(dialogs_, FromUtf8(FileErrorText(failure))) || endRequested_;
  }
  VerbIndex = std::make_unique<TVerbIndex>(Verbs);
  exercise_.QuestionsSetting = 20;
  ResetExercise();
  try {
    irregulars_ = TIrregularForms::Load(IrregularsFileName);
  } catch (const EInOutError& failure) {
    // Without the file the irregular verbs are conjugated as if it were missing.
    irregulars_ = TIrregularForms();
    endRequested_ = ReportFailure(dialogs_, FromUtf8(FileErrorText(failure))) || endRequested_;
  }
  random_.Seed(clock_());
}

void TfVerbes::ResetExercise() {
  exercise_.Reset();
  setQuestionCaption(kFro);
  // Emptied as they are filled, so that no tool tip or reduced font of an earlier text stays.
  for (QLineEdit* field : {edVerb, edVerbGe, edVerbFr, edConj, edAnswer, edEval, edQuestions,
                           edCorrect, edFalse, edSuccess}) {
    SetFittedText(field, QString());
  }
  SetColour(edSuccess, QPalette::Base, kCream);
  showExerciseState();
}

void TfVerbes::showExerciseState() {
  btQuestion->setText(exercise_.State() == TExerciseState::Waiting ? kAntwert : kFro);
}

void TfVerbes::setQuestionCaption(const QString& caption) {
  laQuestion->setText(caption);
  laQuestion->adjustSize();
}

void TfVerbes::btQuestionClick() {
  switch (exercise_.State()) {
    case TExerciseState::Ready:
      drawQuestion();
      break;
    case TExerciseState::Waiting:
      evaluateAnswer();
      break;
    case TExerciseState::Ended:
      Announce(QString::fromStdString(ExerciseOverText()));
      break;
  }
}

void TfVerbes::Announce(const QString& text) {
  announcer_->Announce(text);
}

void TfVerbes::drawQuestion() {
  const bool hideInfinitive = mSettingsInfHide->isChecked();
  const TDrawSettings settings{mSettingsNoFrench->isChecked(), mSettingsNoPlural->isChecked(),
                               hideInfinitive};
  const TDrawResult drawn = exercise_.Draw(Verbs, settings, irregulars_, random_);
  if (drawn.Refusal != TDrawRefusal::None) {
    dialogs_.information(kMessageTitle, QString::fromStdString(DrawRefusalText(drawn.Refusal)));
    return;
  }

  if (!drawn.Question) return;  // the exercise was not ready for a question

  // What is shown and what is spoken come from the same texts.
  const TQuestionTexts& texts = drawn.Texts;
  setQuestionCaption(FromUtf8(texts.Caption));
  if (!listPixels_.count(edVerb)) fitFieldsToTheList();
  if (!hideInfinitive) showListText(edVerb, FromUtf8(texts.Infinitive));
  showListText(edVerbGe, FromUtf8(texts.German));
  showListText(edVerbFr, FromUtf8(texts.French));
  showListText(edConj, FromUtf8(texts.Person));
  edAnswer->clear();
  edAnswer->setFocus();
  SetFittedText(edEval, QString());
  showExerciseState();
  // After the focus has moved, so that the screen reader says the question last.
  announcer_->Announce(FromUtf8(drawn.Spoken));
}

void TfVerbes::evaluateAnswer() {
  const std::optional<TEvaluation> evaluation =
      exercise_.Evaluate(edAnswer->text().toStdString(), mSettingsP100->isChecked());
  if (!evaluation) return;
  const TEvaluation& result = *evaluation;
  if (!listPixels_.count(edEval)) fitVerdictToTheList();
  showListText(edEval, FromUtf8(result.Verdict));
  SetColour(edEval, QPalette::Text, result.Right ? kFieldText : kRed);
  SetFittedText(edQuestions, QString::number(result.Answered));
  SetFittedText(edCorrect, QString::number(result.CorrectCount));
  SetFittedText(edFalse, QString::number(result.WrongCount));
  SetFittedText(edSuccess, QString::number(result.Points));
  SetColour(edSuccess, QPalette::Base, BandColour(result.Colour));
  showExerciseState();
  announcer_->Announce(FromUtf8(result.Spoken));
  if (result.Last) dialogs_.information(kMessageTitle, UiText(TText::EndOfExercise));
}

void TfVerbes::mExerciseNewClick() {
  ResetExercise();
}

void TfVerbes::mExerciseConjClick() {
  if (conj_ == nullptr) return;
  conj_->ClearDetails();
  if (Verbs.empty()) {
    dialogs_.information(kMessageTitle, UiText(TText::NoVerbsToConjugate));
    return;
  }
  const std::string typed =
      dialogs_.askText(kInputCaption, UiText(TText::VerbPrompt), QString()).toStdString();
  if (typed.size() < ShortestVerbText) return;  // bytes of UTF-8: "éen" passes
  conj_->ShowAnalysis(AnalyseVerb(typed, Verbs, *VerbIndex), irregulars_);
}

void TfVerbes::mExerciseExitClick() {
  close();
}

void TfVerbes::mSettingsQuestionsClick() {
  const QString text = dialogs_.askText(kInputCaption, UiText(TText::QuestionsPrompt),
                                        QString::number(exercise_.QuestionsSetting));
  if (const auto questions = QuestionsFromInput(text.toStdString())) {
    exercise_.QuestionsSetting = *questions;
  }
}

void TfVerbes::mSettingsP100Click() {
  mSettingsP100->setChecked(!mSettingsP100->isChecked());
}

void TfVerbes::mSettingsInfHideClick() {
  mSettingsInfHide->setChecked(!mSettingsInfHide->isChecked());
  SetFittedText(edVerb, QString());
}

void TfVerbes::mSettingsNoFrenchClick() {
  mSettingsNoFrench->setChecked(!mSettingsNoFrench->isChecked());
}

void TfVerbes::mSettingsNoPluralClick() {
  mSettingsNoPlural->setChecked(!mSettingsNoPlural->isChecked());
}

void TfVerbes::mHelpHelpClick() {
  if (help_ == nullptr) return;
  if (help_->isVisible()) {
    help_->hide();
  } else {
    help_->show();
    help_->raise();
    help_->activateWindow();
  }
}

void TfVerbes::mHelpAboutClick() {
  if (pnAbout->isVisible()) {
    pnAbout->hide();
  } else {
    pnAbout->SetText(AboutText(QCoreApplication::applicationVersion(), ReleaseDate()));
    pnAbout->Open();
  }
}

void TfVerbes::appendLetter(TAccent accent) {
  edAnswer->setText(edAnswer->text() + QString::fromUtf8(AccentKey(accent).letter));
}

void TfVerbes::btAccAiguClick() {
  appendLetter(TAccent::Aigu);
}
void TfVerbes::btAccGraveClick() {
  appendLetter(TAccent::Grave);
}
void TfVerbes::btTremaClick() {
  appendLetter(TAccent::Trema);
}
void TfVerbes::btAeClick() {
  appendLetter(TAccent::AUmlaut);
}
void TfVerbes::btOeClick() {
  appendLetter(TAccent::OUmlaut);
}
void TfVerbes::btUeClick() {
  appendLetter(TAccent::UUmlaut);
}
