#include "exercise.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "conjugation.h"
#include "tables.h"
#include "verbrules.h"

std::size_t TStdRandomSource::Below(std::size_t n) {
  // The standard fixes every number the Mersenne twister gives but leaves the way
  // uniform_int_distribution spends them to each library: with it, the same seed asked other
  // questions in the web page (libc++) than on the desktop (libstdc++). Numbers at or above
  // `threshold` make every remainder equally likely; below it, one is drawn again.
  const std::uint64_t bound = n;
  const std::uint64_t threshold = (0 - bound) % bound;  // 2^64 mod n
  for (;;) {
    const std::uint64_t drawn = engine_();
    if (drawn >= threshold) return static_cast<std::size_t>(drawn % bound);
  }
}

namespace {

// One question drawn without asking whether it can be judged.
TQuestion DrawAnyQuestion(const TVerbs& verbs, const TDrawSettings& settings,
                          TRandomSource& random) {
  TQuestion question;
  do {
    question.VerbIndex = random.Below(verbs.size());
  } while (settings.NoFrench && EndsInIeren(verbs[question.VerbIndex].Verb));

  const TVerb& verb = verbs[question.VerbIndex];
  if (IsImpersonal(verb)) {
    question.Number = Singular;
    question.Person = 3;
    // Assigned as a string: assigned as a view here, it draws a false -Wrestrict warning from
    // GCC 12 at -O3.
    question.Gender = std::string(Neuter);
    return question;
  }
  question.Number = settings.NoPlural ? Singular : Numbers[random.Below(Numbers.size())];
  question.Person = 1 + static_cast<int>(random.Below(3));
  if (question.Number == Singular && question.Person == 3) {
    question.Gender = Genders[random.Below(Genders.size())];
  }
  return question;
}

// Whether some question that `settings` allow about `verb` can be judged.
bool CanBeAsked(const TVerb& verb, const TDrawSettings& settings,
                const TIrregularForms& irregulars) {
  if (settings.NoFrench && EndsInIeren(verb.Verb)) return false;
  if (!IsIrregular(verb)) return true;
  if (IsImpersonal(verb))
    return HasVerbForm(verb, {0, std::string(Singular), 3, std::string(Neuter)}, irregulars);
  const std::size_t numbers = settings.NoPlural ? 1 : Numbers.size();
  for (std::size_t number = 0; number < numbers; ++number) {
    for (int person = 1; person <= 3; ++person) {
      if (HasVerbForm(verb, {0, std::string(Numbers[number]), person, ""}, irregulars)) {
        return true;
      }
    }
  }
  return false;
}

// Appends `text` to `spoken` as a sentence of its own: ended by a full stop unless it ends in a
// mark of its own ("Richteg!").
void AppendSentence(std::string& spoken, std::string_view label, std::string_view text) {
  if (text.empty()) return;
  if (!spoken.empty()) spoken += ' ';
  spoken += label;
  spoken += text;
  const char last = text.back();
  if (last != '.' && last != '!' && last != '?') spoken += '.';
}

// The questions, verb left at 0, that a personal verb is asked in: each number and person, with
// the three genders in the third person singular.
std::vector<TQuestion> PersonalPlaces() {
  std::vector<TQuestion> places;
  for (const std::string_view number : Numbers) {
    for (int person = 1; person <= 3; ++person) {
      if (number == Singular && person == 3) {
        for (const std::string_view gender : Genders) {
          places.push_back({0, std::string(number), person, std::string(gender)});
        }
      } else {
        places.push_back({0, std::string(number), person, ""});
      }
    }
  }
  return places;
}

// The one question of an impersonal verb.
TQuestion ImpersonalPlace() {
  return {0, std::string(Singular), 3, std::string(Neuter)};
}

}  // namespace

bool HasVerbForm(const TVerb& verb, const TQuestion& question, const TIrregularForms& irregulars) {
  if (!IsIrregular(verb)) return true;
  const int n = question.Number == Singular ? 1 : 2;
  return !IrregularForm(verb, n, question.Person, irregulars).empty();
}

TDrawRefusal CheckDrawable(const TVerbs& verbs, const TDrawSettings& settings,
                           const TIrregularForms& irregulars) {
  if (verbs.empty()) return TDrawRefusal::NoVerbs;
  // Stops at the first verb that can be asked, so a usual list costs one test.
  bool onlyIeren = settings.NoFrench;
  for (const TVerb& verb : verbs) {
    if (CanBeAsked(verb, settings, irregulars)) return TDrawRefusal::None;
    if (!EndsInIeren(verb.Verb)) onlyIeren = false;
  }
  return onlyIeren ? TDrawRefusal::OnlyIerenVerbs : TDrawRefusal::NoFormsToAsk;
}

TDrawResult DrawQuestion(const TVerbs& verbs, const TDrawSettings& settings,
                         const TIrregularForms& irregulars, TRandomSource& random) {
  TDrawResult result;
  // Checked before the first draw: the redraw loops below then end with probability 1.
  result.Refusal = CheckDrawable(verbs, settings, irregulars);
  if (result.Refusal != TDrawRefusal::None) return result;

  // A question that could not be judged is never asked; a question that can is drawn with the
  // same numbers as if the check were not there.
  TQuestion& question = result.Question.emplace();
  do {
    question = DrawAnyQuestion(verbs, settings, random);
  } while (!HasVerbForm(verbs[question.VerbIndex], question, irregulars));
  return result;
}

void ForEachQuestion(const TVerbs& verbs, const TIrregularForms& irregulars,
                     const std::function<void(const TQuestion&)>& visit) {
  const std::vector<TQuestion> personal = PersonalPlaces();
  const std::vector<TQuestion> impersonal{ImpersonalPlace()};
  for (std::size_t index = 0; index < verbs.size(); ++index) {
    const TVerb& verb = verbs[index];
    for (TQuestion question : IsImpersonal(verb) ? impersonal : personal) {
      question.VerbIndex = index;
      if (HasVerbForm(verb, question, irregulars)) visit(question);
    }
  }
}

std::string ExpectedAnswer(const TVerbs& verbs, const TQuestion& question,
                           const TIrregularForms& irregulars) {
  return ConjugatePerson(verbs[question.VerbIndex], question.Number, question.Person,
                         question.Gender, irregulars);
}

std::string Verdict(bool right, std::string_view expected) {
  if (right) return "Richteg!";
  return "Falsch! Richteg = " + std::string(expected);
}

std::vector<std::string> PersonCaptions(const TVerbs& verbs) {
  std::vector<TQuestion> places;
  if (std::any_of(verbs.begin(), verbs.end(), [](const TVerb& v) { return !IsImpersonal(v); })) {
    places = PersonalPlaces();
  } else if (!verbs.empty()) {
    places = {ImpersonalPlace()};
  }
  std::vector<std::string> captions;
  for (const TQuestion& place : places) captions.push_back(PersonCaption(place));
  return captions;
}

std::string QuestionCaption(std::int32_t questionNo, std::int32_t questionsTotal) {
  return "Fro " + std::to_string(questionNo) + " / " + std::to_string(questionsTotal);
}

std::string PersonCaption(const TQuestion& question) {
  std::string text = std::to_string(question.Person) + ". Persoun " + question.Number;
  if (!question.Gender.empty()) text += " (" + question.Gender + ")";
  return text;
}

TQuestionTexts QuestionTexts(const TVerbs& verbs, const TQuestion& question,
                             std::int32_t questionNo, std::int32_t questionsTotal,
                             bool hideInfinitive) {
  const TVerb& verb = verbs[question.VerbIndex];
  return {QuestionCaption(questionNo, questionsTotal),
          hideInfinitive ? std::string() : FormatInfinitive(verb.Verb, verb.Usage), verb.German,
          verb.French, PersonCaption(question)};
}

std::string SpokenQuestion(const TQuestionTexts& texts) {
  std::string spoken;
  AppendSentence(spoken, "", texts.Caption);
  AppendSentence(spoken, "Verb: ", texts.Infinitive);
  AppendSentence(spoken, "Däitsch: ", texts.German);
  AppendSentence(spoken, "Franséisch: ", texts.French);
  AppendSentence(spoken, "", texts.Person);
  return spoken;
}

std::string SpokenEvaluation(std::string_view verdict, std::int32_t points) {
  std::string spoken;
  AppendSentence(spoken, "", verdict);
  AppendSentence(spoken, "Punkten: ", std::to_string(points));
  return spoken;
}

std::int32_t QuestionNoAfterEnd(std::int32_t questionsTotal) {
  if (questionsTotal == std::numeric_limits<std::int32_t>::max()) return questionsTotal;
  return questionsTotal + 1;
}

std::int32_t PointsMaximum(bool pointsOn100) {
  return pointsOn100 ? 100 : 60;
}

std::int32_t Points(std::int32_t correctCount, std::int32_t answered, std::int32_t maximum) {
  if (answered <= 0) return 0;
  const double exact = static_cast<double>(correctCount) / static_cast<double>(answered) * maximum;
  // Rounded by hand rather than through the floating-point environment, so that a changed
  // rounding mode elsewhere cannot change the points.
  double rounded = std::floor(exact);
  const double fraction = exact - rounded;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0)) rounded += 1.0;
  return static_cast<std::int32_t>(rounded);
}

TPointsColour PointsColour(std::int32_t points, std::int32_t maximum) {
  const double rate = static_cast<double>(points) / static_cast<double>(maximum) * 100.0;
  if (rate >= 60.0) return TPointsColour::Lime;
  if (rate >= 50.0) return TPointsColour::Yellow;
  return TPointsColour::Red;
}

TExerciseState TExercise::State() const {
  if (questionOpen_) return TExerciseState::Waiting;
  return QuestionNo < QuestionsTotal ? TExerciseState::Ready : TExerciseState::Ended;
}

void TExercise::Reset() {
  QuestionsTotal = QuestionsSetting;
  QuestionNo = 0;
  CorrectCount = 0;
  WrongCount = 0;
  questionOpen_ = false;
}

TDrawResult TExercise::Draw(const TVerbs& verbs, const TDrawSettings& settings,
                            const TIrregularForms& irregulars, TRandomSource& random) {
  if (State() != TExerciseState::Ready) return {};
  TDrawResult result = DrawQuestion(verbs, settings, irregulars, random);
  if (!result.Question) return result;

  ++QuestionNo;
  const TQuestion& question = *result.Question;
  Answer = ExpectedAnswer(verbs, question, irregulars);
  questionOpen_ = true;
  result.Texts =
      QuestionTexts(verbs, question, QuestionNo, QuestionsTotal, settings.HideInfinitive);
  result.Spoken = SpokenQuestion(result.Texts);
  return result;
}

std::optional<TEvaluation> TExercise::Evaluate(std::string_view typed, bool pointsOn100) {
  if (State() != TExerciseState::Waiting) return std::nullopt;
  TEvaluation result;
  result.Right = typed == Answer;
  ++(result.Right ? CorrectCount : WrongCount);
  result.Verdict = Verdict(result.Right, Answer);
  result.Answered = QuestionNo;
  result.CorrectCount = CorrectCount;
  result.WrongCount = WrongCount;
  const std::int32_t maximum = PointsMaximum(pointsOn100);
  result.Points = Points(CorrectCount, QuestionNo, maximum);
  result.Colour = PointsColour(result.Points, maximum);
  result.Spoken = SpokenEvaluation(result.Verdict, result.Points);
  result.Last = QuestionNo == QuestionsTotal;
  questionOpen_ = false;
  if (result.Last) QuestionNo = QuestionNoAfterEnd(QuestionsTotal);
  return result;
}
