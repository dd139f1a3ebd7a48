// Verbs typed in the conjugation display: found in the list in any written form, or analysed as
// prefix plus base verb.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "verbs.h"

// The fewest bytes a typed text must have to be conjugated; the conjugation window and the
// conjugator refuse shorter ones. Bytes of UTF-8, so "éen", three letters, passes.
inline constexpr std::size_t ShortestVerbText = 4;

enum class TVerbCategory { vcListed, vcIerenLoan, vcUnclear, vcPrefixed };

struct TVerbAnalysis {
  std::string VerbText;  // the typed text without a leading "sech "
  TVerb VerbRecord;      // the record to conjugate
  TVerbCategory Category = TVerbCategory::vcUnclear;
  std::string Prefix;  // with its final n restored; meaningful for vcPrefixed
  std::string Base;

  friend bool operator==(const TVerbAnalysis&, const TVerbAnalysis&) = default;
};

// Look-ups into one verb list, built once per list. Both written forms of an entry ("an-bidden"
// is written "anbidden" and "abidden") lead to the last entry that has them; exact infinitives
// lead to the last entry with that Verb field. The index holds copies of the keys, so the list
// need not outlive it; the positions it gives are those of the list it was built from. It pays
// where a walk over the list would serve: AnalyseConjugate against AnalyseConjugateScanning.
class TVerbIndex {
 public:
  explicit TVerbIndex(const TVerbs& verbs);
  std::optional<std::size_t> FindWritten(std::string_view text) const;
  std::optional<std::size_t> FindExact(std::string_view verb) const;

 private:
  // Looked up by view, with no string made for the text sought: pays in ConjugateProcess/10000.
  struct THash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  using TMap = std::unordered_map<std::string, std::size_t, THash, std::equal_to<>>;
  TMap written_;
  TMap exact_;
};

// Decides which record is conjugated for the typed text and how it is explained; `index` is the
// index of `verbs`.
TVerbAnalysis AnalyseVerb(std::string_view typed, const TVerbs& verbs, const TVerbIndex& index);

// The same analysis without copies, for a caller that analyses text after text, as the conjugator
// does line by line (pays in ConjugateProcess/10000): views into `typed` and the prefix tables,
// and as the record the list's own entry, or one built in `scratch` for a verb the list does not
// hold as typed. The caller hands in the same `scratch` every time; a view holds until the next
// call with it.
struct TVerbAnalysisView {
  std::string_view VerbText;
  const TVerb& VerbRecord;
  TVerbCategory Category;
  std::string_view Prefix, Base;
};
TVerbAnalysisView AnalyseVerbAsView(std::string_view typed, const TVerbs& verbs,
                                    const TVerbIndex& index, TVerb& scratch);

// "listed", "ieren-loan", "unclear" or "prefixed".
std::string_view CategoryName(TVerbCategory category);
