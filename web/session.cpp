#include "session.h"

#include <algorithm>
#include <charconv>

#include "conjugation.h"
#include "explanation.h"
#include "json.h"
#include "listcheck.h"
#include "questioncount.h"
#include "texts.h"
#include "verbrules.h"

namespace {

std::string_view ColourName(TPointsColour colour) {
  switch (colour) {
    case TPointsColour::Lime:
      return "lime";
    case TPointsColour::Yellow:
      return "yellow";
    case TPointsColour::Red:
      break;
  }
  return "red";
}

// The year and month of TARVELON_RELEASE_DATE ("2026-12-15"); 0 where it cannot be read, which
// leaves the month out of the About text.
std::pair<int, int> ReleaseYearMonth() {
  const std::string_view date = TARVELON_RELEASE_DATE;
  int year = 0, month = 0;
  if (date.size() >= 7) {
    std::from_chars(date.data(), date.data() + 4, year);
    std::from_chars(date.data() + 5, date.data() + 7, month);
  }
  return {year, month};
}

bool HasConjugationClass(const TVerb& verb) {
  return IsPlainRegular(verb) || IsRegularWithSpellingRules(verb) || IsMetaphony(verb) ||
         IsIrregular(verb);
}

bool OnlyBlanks(std::string_view bytes) {
  return bytes.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

TListRefusal CheckChosenList(const TChosenFile& verbs, const std::optional<TChosenFile>& irregulars,
                             std::string_view& file) {
  file = verbs.Name;
  if (verbs.Bytes.find('\0') != std::string_view::npos) return TListRefusal::NotText;
  if (irregulars && irregulars->Bytes.find('\0') != std::string_view::npos) {
    file = irregulars->Name;
    return TListRefusal::NotText;
  }
  TVerbs parsed;
  ParseVerbs(verbs.Bytes, parsed);
  if (std::none_of(parsed.begin(), parsed.end(), HasConjugationClass)) {
    return TListRefusal::NotVerbList;
  }
  if (irregulars && !OnlyBlanks(irregulars->Bytes) &&
      TIrregularForms::Parse(irregulars->Bytes).SectionCount() == 0) {
    file = irregulars->Name;
    return TListRefusal::NotIrregulars;
  }
  file = {};
  return TListRefusal::None;
}

TWebSession::TWebSession(std::string_view verbs, std::string_view irregulars, std::uint64_t seed)
    : random_(seed) {
  Use(verbs, irregulars);
  exercise_.QuestionsSetting = 20;
  exercise_.Reset();
}

void TWebSession::Use(std::string_view verbs, std::string_view irregulars) {
  index_.reset();
  verbs_.clear();
  ParseVerbs(verbs, verbs_);
  index_.emplace(verbs_);
  irregulars_ = TIrregularForms::Parse(irregulars);
}

std::string TWebSession::Start() const {
  TJsonObject texts;
  for (const TNamedText& text : AllTexts()) texts.Add(text.Name, text.Value);
  std::string accents = "[";
  for (const TAccentKey& key : kAccentKeys) {
    const std::string keyText = "Alt+" + std::to_string(key.digit);
    if (accents.size() > 1) accents += ',';
    accents += TJsonObject()
                   .Add("letter", key.letter)
                   .Number("digit", key.digit)
                   .Add("description", AccentButtonDescription(key.letter, keyText))
                   .Take();
  }
  accents += ']';
  return TJsonObject()
      .Json("texts", texts.Take())
      .Json("accents", accents)
      .Number("questions", exercise_.QuestionsSetting)
      .Number("verbCount", static_cast<std::int64_t>(verbs_.size()))
      .Take();
}

std::string TWebSession::Press(std::string_view typed, const TWebSettings& settings) {
  switch (exercise_.State()) {
    case TExerciseState::Ready: {
      const TDrawSettings draw{settings.NoFrench, settings.NoPlural, settings.HideInfinitive};
      const TDrawResult drawn = exercise_.Draw(verbs_, draw, irregulars_, random_);
      if (!drawn.Question) {
        return TJsonObject()
            .Add("kind", "refused")
            .Add("message", DrawRefusalText(drawn.Refusal))
            .Take();
      }
      const TQuestionTexts& texts = drawn.Texts;
      return TJsonObject()
          .Add("kind", "question")
          .Add("caption", texts.Caption)
          .Add("infinitive", texts.Infinitive)
          .Add("german", texts.German)
          .Add("french", texts.French)
          .Add("person", texts.Person)
          .Add("spoken", drawn.Spoken)
          .Add("button", TextOf(TText::AnswerButton))
          .Take();
    }
    case TExerciseState::Waiting: {
      const TEvaluation result = *exercise_.Evaluate(typed, settings.PointsOn100);
      TJsonObject json;
      json.Add("kind", "evaluation")
          .Flag("right", result.Right)
          .Add("verdict", result.Verdict)
          .Number("answered", result.Answered)
          .Number("correct", result.CorrectCount)
          .Number("wrong", result.WrongCount)
          .Number("points", result.Points)
          .Add("colour", ColourName(result.Colour))
          .Add("spoken", result.Spoken)
          .Flag("last", result.Last)
          .Add("button", TextOf(TText::QuestionButton));
      if (result.Last) json.Add("end", TextOf(TText::EndOfExercise));
      return json.Take();
    }
    case TExerciseState::Ended:
      break;
  }
  return TJsonObject().Add("kind", "over").Add("message", ExerciseOverText()).Take();
}

std::string TWebSession::NewExercise() {
  exercise_.Reset();
  return TJsonObject()
      .Add("caption", TextOf(TText::QuestionButton))
      .Add("button", TextOf(TText::QuestionButton))
      .Take();
}

std::string TWebSession::SetQuestions(std::string_view text) {
  TJsonObject json;
  try {
    if (const auto questions = QuestionsFromInput(text)) exercise_.QuestionsSetting = *questions;
  } catch (const EConvertError& error) {
    json.Add("error", error.what());
  }
  return json.Number("questions", exercise_.QuestionsSetting).Take();
}

std::string TWebSession::Conjugate(std::string_view typed) const {
  if (verbs_.empty()) {
    return TJsonObject()
        .Add("kind", "message")
        .Add("message", TextOf(TText::NoVerbsToConjugate))
        .Take();
  }
  if (typed.size() < ShortestVerbText) return TJsonObject().Add("kind", "ignored").Take();
  const TVerbAnalysis analysis = AnalyseVerb(typed, verbs_, *index_);
  const std::array<std::string, 6> grid = ConjugationGrid(analysis.VerbRecord, irregulars_);
  return TJsonObject()
      .Add("kind", "conjugation")
      .Add("category", CategoryName(analysis.Category))
      .Add("title", ConjugationTitle(analysis))
      .Texts("cells", std::vector<std::string>(grid.begin(), grid.end()))
      .Texts("lines", ExplanationLines(analysis))
      .Take();
}

std::string TWebSession::Help() const {
  return TJsonObject()
      .Add("caption", TextOf(TText::HelpCaption))
      .Texts("lines", HelpTextLines(verbs_.size(), TFrontEnd::Web))
      .Take();
}

std::string TWebSession::About() const {
  const auto [year, month] = ReleaseYearMonth();
  return TJsonObject()
      .Add("title", TextOf(TText::AboutTitle))
      .Add("text", AboutNoticeText(TARVELON_VERSION, year, month))
      .Take();
}

std::string TWebSession::LoadList(const TChosenFile& verbs,
                                  const std::optional<TChosenFile>& irregulars) {
  std::string_view file;
  const TListRefusal refusal = CheckChosenList(verbs, irregulars, file);
  if (refusal != TListRefusal::None) {
    std::string message;
    switch (refusal) {
      case TListRefusal::NotText:
        message = NotTextText(file);
        break;
      case TListRefusal::NotVerbList:
        message = NotVerbListText(file);
        break;
      case TListRefusal::NotIrregulars:
        message = NotIrregularsText(file);
        break;
      case TListRefusal::None:
        break;
    }
    return TJsonObject().Flag("accepted", false).Add("message", message).Take();
  }

  const std::string_view irregularBytes = irregulars ? irregulars->Bytes : std::string_view();
  const TListReport report = CheckVerbList(verbs.Bytes, irregularBytes);
  // Each problem as the conjugator's --check writes it, the files named as the learner chose them.
  std::vector<std::string> lines;
  const std::string_view irregularsName = irregulars ? irregulars->Name : IrregularsFileName;
  for (const TListProblem& problem : report.Problems) {
    lines.push_back(ProblemLine(problem, verbs.Name, irregularsName));
  }
  Use(verbs.Bytes, irregularBytes);
  exercise_.Reset();
  return TJsonObject()
      .Flag("accepted", true)
      .Texts("report", lines)
      .Add("summary",
           ListReportSummary(report.VerbCount, report.SectionCount, report.Problems.size()))
      .Add("message", ListInUseText(verbs_.size()))
      .Number("verbCount", static_cast<std::int64_t>(verbs_.size()))
      .Add("caption", TextOf(TText::QuestionButton))
      .Add("button", TextOf(TText::QuestionButton))
      .Take();
}

std::string TWebSession::Unreadable(std::string_view file) const {
  return TJsonObject().Flag("accepted", false).Add("message", ListUnreadableText(file)).Take();
}
