// Verb records as the tests write them, and how a failed expectation shows one.
#pragma once

#include <ostream>
#include <string>

#include "verbs.h"

// Shows a record field by field when an expectation on it fails (found by GoogleTest beside
// TVerb).
void PrintTo(const TVerb& v, std::ostream* os);

namespace testing_support {

// A record with the flags and the infinitive given, no translations, and "-" metaphony forms by
// default.
TVerb Record(std::string verb, std::string usage, std::string reflexive, std::string prefix,
             std::string conjugation, std::string sg2 = "-", std::string sg3 = "-");

}  // namespace testing_support
