// One exercise: drawing a question, judging the answer, counting and scoring. Plain values in,
// plain values out; the main window only copies the results into its fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "irregulars.h"
#include "verbs.h"

// A uniform source of whole numbers, passed in so that tests can script every draw.
class TRandomSource {
 public:
  virtual ~TRandomSource() = default;
  // A number from 0 to n - 1, each equally likely. `n` is at least 1.
  virtual std::size_t Below(std::size_t n) = 0;
  // Starts the sequence again from `seed`.
  virtual void Seed(std::uint64_t seed) = 0;
};

// The program's generator: a 64-bit Mersenne twister, each range drawn from it in a way that every
// standard library shares, so that a seed asks the same questions in every build.
class TStdRandomSource final : public TRandomSource {
 public:
  explicit TStdRandomSource(std::uint64_t seed = 0) : engine_(seed) {}
  std::size_t Below(std::size_t n) override;
  void Seed(std::uint64_t seed) override { engine_.seed(seed); }

 private:
  std::mt19937_64 engine_;
};

// The settings that steer a draw, read from their check marks at the moment of drawing.
struct TDrawSettings {
  bool NoFrench = false;        // leave out verbs ending in "éieren" (EndsInIeren)
  bool NoPlural = false;        // ask personal verbs in the singular only
  bool HideInfinitive = false;  // show the translations without the infinitive
};

// One drawn question.
struct TQuestion {
  std::size_t VerbIndex = 0;
  std::string Number;  // "singulier" or "pluriel"
  int Person = 1;      // 1 to 3
  std::string Gender;  // "m", "f", "n", or empty outside the third person singular

  friend bool operator==(const TQuestion&, const TQuestion&) = default;
};

// Why no question can be drawn: no verbs at all, only -éieren verbs while they are left out, or
// only irregular verbs whose forms "irreguliers.txt" does not give, so no answer could be judged.
enum class TDrawRefusal { None, NoVerbs, OnlyIerenVerbs, NoFormsToAsk };

// True when the expected answer to `question` about `verb` has its verb form: always for a verb
// that is not irregular, and for an irregular one ("I") when `irregulars` gives the form of the
// question's number and person under the verb's base (the part after a prefix's hyphen).
bool HasVerbForm(const TVerb& verb, const TQuestion& question, const TIrregularForms& irregulars);

// Whether `verbs` offers a question under `settings`: there must be a verb, with NoFrench a verb
// that does not end in "éieren", and among those a question whose answer has its verb form.
TDrawRefusal CheckDrawable(const TVerbs& verbs, const TDrawSettings& settings,
                           const TIrregularForms& irregulars);

// What the window shows of a drawn question, from top to bottom.
struct TQuestionTexts {
  std::string Caption;     // "Fro 2 / 20"
  std::string Infinitive;  // "spillen", "sech ausdinn"; empty while the infinitive is hidden
  std::string German;
  std::string French;
  std::string Person;  // "1. Persoun pluriel"
};

// What a draw gives: the question, or why there is none. An exercise's draw (TExercise::Draw)
// also gives what a front end shows and says of the question; a bare DrawQuestion leaves them
// empty.
struct TDrawResult {
  std::optional<TQuestion> Question;
  TDrawRefusal Refusal = TDrawRefusal::None;
  TQuestionTexts Texts;
  std::string Spoken;  // SpokenQuestion of Texts
};

// Draws a question, in this order: the verb index (drawn again while NoFrench rejects the verb),
// then for a personal verb the number (unless NoPlural), the person and, for the third person
// singular only, the gender. An impersonal verb gets "singulier", 3 and "n" without a draw.
// A question whose answer lacks its verb form (HasVerbForm) is dropped and drawn again whole.
// No question but CheckDrawable's refusal when it refuses; then nothing is drawn at all.
TDrawResult DrawQuestion(const TVerbs& verbs, const TDrawSettings& settings,
                         const TIrregularForms& irregulars, TRandomSource& random);

// Every question a draw can give for `verbs` when no setting leaves any out, in the order of the
// list: each number, person and, in the third person singular, gender of a personal verb, and the
// one question of an impersonal verb; a question whose answer lacks its verb form (HasVerbForm)
// is left out, as the draw leaves it out.
void ForEachQuestion(const TVerbs& verbs, const TIrregularForms& irregulars,
                     const std::function<void(const TQuestion&)>& visit);

// The answer that `question` about its verb in `verbs` expects: the form with its pronoun.
std::string ExpectedAnswer(const TVerbs& verbs, const TQuestion& question,
                           const TIrregularForms& irregulars);

// The verdict on an answer: "Richteg!", or "Falsch! Richteg = " and the expected answer.
std::string Verdict(bool right, std::string_view expected);

// The person captions (PersonCaption) that the questions of `verbs` can have, each once.
std::vector<std::string> PersonCaptions(const TVerbs& verbs);

// "Fro 3 / 20".
std::string QuestionCaption(std::int32_t questionNo, std::int32_t questionsTotal);

// "1. Persoun pluriel", "3. Persoun singulier (f)".
std::string PersonCaption(const TQuestion& question);

// The texts of `question` of `verbs`, number `questionNo` of `questionsTotal`.
TQuestionTexts QuestionTexts(const TVerbs& verbs, const TQuestion& question,
                             std::int32_t questionNo, std::int32_t questionsTotal,
                             bool hideInfinitive);

// What a screen reader says once a question is drawn: what the window shows of it, from top to
// bottom, each text after the label that names it: "Fro 2 / 20. Verb: spillen. Däitsch: spielen.
// Franséisch: jouer. 1. Persoun pluriel." An empty text is left out with its label, as the
// infinitive is while it is hidden.
std::string SpokenQuestion(const TQuestionTexts& texts);

// What a screen reader says once an answer is judged: the verdict as shown, then the points:
// "Richteg! Punkten: 60.", "Falsch! Richteg = du verdéngs. Punkten: 0."
std::string SpokenEvaluation(std::string_view verdict, std::int32_t points);

// The question number once the exercise has ended: questionsTotal + 1, or questionsTotal itself
// when that would leave the 32-bit range; either is "not below the total", which is all the Ended
// state needs.
std::int32_t QuestionNoAfterEnd(std::int32_t questionsTotal);

// The background of the points field.
enum class TPointsColour { Lime, Yellow, Red };

// 100 with the setting "Punkten op 100", else 60.
std::int32_t PointsMaximum(bool pointsOn100);

// correctCount / answered * maximum in double precision, rounded to the nearest integer with
// halves going to the even neighbour (7.5 -> 8, 22.5 -> 22). 0 when nothing was answered.
std::int32_t Points(std::int32_t correctCount, std::int32_t answered, std::int32_t maximum);

// Lime from a rate of 60 %, yellow from 50 %, red below; the rate is taken from the rounded points.
TPointsColour PointsColour(std::int32_t points, std::int32_t maximum);

// The result of judging one answer: everything a front end shows and says of it.
struct TEvaluation {
  bool Right = false;
  std::string Verdict;        // "Richteg!" or "Falsch! Richteg = " and the expected answer
  std::int32_t Answered = 0;  // questions answered so far, this one included
  std::int32_t CorrectCount = 0;
  std::int32_t WrongCount = 0;
  std::int32_t Points = 0;
  TPointsColour Colour = TPointsColour::Red;
  std::string Spoken;  // SpokenEvaluation of the verdict and the points
  bool Last = false;   // the exercise's last question was answered: the exercise has ended
};

// Where an exercise stands: a question can be drawn, an answer is awaited, or the last question
// has been answered and only a new exercise goes on.
enum class TExerciseState { Ready, Waiting, Ended };

// One exercise, from its start to its last answer: the counters, the expected answer and whether
// a question is open. The main window holds one and copies its results into its fields.
class TExercise {
 public:
  std::int32_t QuestionsSetting = 20;  // chosen in the settings; the next Reset takes it
  std::int32_t QuestionsTotal = 0;     // questions of the running exercise
  std::int32_t QuestionNo = 0;    // the open or last answered question; past the total once ended
  std::int32_t CorrectCount = 0;  // right answers so far
  std::int32_t WrongCount = 0;    // wrong answers so far
  std::string Answer;             // expected answer of the last question drawn

  TExerciseState State() const;

  // Starts a new exercise of QuestionsSetting questions: the total takes it, the counters go to 0
  // and no question is open. Answer is kept until the next draw.
  void Reset();

  // Ready: draws a question (DrawQuestion), counts it in QuestionNo, sets Answer to its expected
  // answer, opens it and gives its texts. When DrawQuestion refuses, the refusal, and nothing
  // changes. Waiting or Ended: nothing, and nothing is drawn.
  TDrawResult Draw(const TVerbs& verbs, const TDrawSettings& settings,
                   const TIrregularForms& irregulars, TRandomSource& random);

  // Waiting: judges `typed` against Answer byte for byte (nothing trimmed or folded), counts it,
  // scores all answers so far and closes the question. After the last question the exercise ends:
  // QuestionNo goes past the total (QuestionNoAfterEnd). Otherwise nothing.
  std::optional<TEvaluation> Evaluate(std::string_view typed, bool pointsOn100);

 private:
  bool questionOpen_ = false;
};
