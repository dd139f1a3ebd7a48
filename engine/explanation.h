// The explanation that the conjugation display gives for one analysed verb.
#pragma once

#include <string>
#include <vector>

#include "analysis.h"

// The explanation lines for `analysis`, one entry per line of the display, without line ends.
std::vector<std::string> ExplanationLines(const TVerbAnalysis& analysis);

// The title above the forms: "Indikativ Präsens vum Verb: " and the verb as typed, with "sech "
// before it when it is conjugated as a pronominal verb.
std::string ConjugationTitle(const TVerbAnalysis& analysis);
