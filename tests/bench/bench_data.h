// Data for the benchmarks: verb lists in the fixed-column format of "verbes.txt", irregular-forms
// files, and verbs that a list does not hold. Everything is generated from fixed seeds, so two
// runs measure the same bytes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace bench {

// `count` data lines of generated verbs (a few prefixed, pronominal, metaphony and irregular
// ones among them), one per line, LF-ended, after two comment lines. No two lines share an
// infinitive.
std::string GeneratedVerbList(std::size_t count);

// The shipped list with generated lines appended until it has `lines` data lines.
std::string GrownVerbList(const std::string& shipped, std::size_t lines);

// An irregular-forms file of `sections` sections, each with the keys sg1 to pl3, with comment
// lines and blank lines between them. Section i is named SectionName(i).
std::string GeneratedIrregulars(std::size_t sections);
std::string SectionName(std::size_t i);

// `count` distinct texts that none of `lists` holds in any written form: prefixes on listed base
// verbs, prefixes on unknown verbs, "-éieren" loans and plain unknown verbs, in a fixed mix. The
// base verbs are taken from the first list.
std::vector<std::string> UnlistedVerbs(std::size_t count, const std::vector<std::string>& lists);

}  // namespace bench
