#include "support/records.h"

#include <utility>

void PrintTo(const TVerb& v, std::ostream* os) {
  *os << "{Verb \"" << v.Verb << "\", Usage \"" << v.Usage << "\", ReflexiveCase \""
      << v.ReflexiveCase << "\", PrefixKind \"" << v.PrefixKind << "\", Conjugation \""
      << v.Conjugation << "\", German \"" << v.German << "\", French \"" << v.French << "\", Sg2 \""
      << v.Sg2 << "\", Sg3 \"" << v.Sg3 << "\"}";
}

namespace testing_support {

TVerb Record(std::string verb, std::string usage, std::string reflexive, std::string prefix,
             std::string conjugation, std::string sg2, std::string sg3) {
  TVerb v;
  v.Verb = std::move(verb);
  v.Usage = std::move(usage);
  v.ReflexiveCase = std::move(reflexive);
  v.PrefixKind = std::move(prefix);
  v.Conjugation = std::move(conjugation);
  v.Sg2 = std::move(sg2);
  v.Sg3 = std::move(sg3);
  return v;
}

}  // namespace testing_support
