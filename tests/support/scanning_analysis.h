// The analysis of a typed verb written the slow and plain way, as a reference for the engine's:
// every look-up walks the whole list and keeps the last match, where the engine asks its index.
#pragma once

#include <string_view>

#include "analysis.h"
#include "verbs.h"

namespace testing_support {

// What AnalyseVerb must give for `typed` against `verbs`.
TVerbAnalysis AnalyseVerbByScanning(std::string_view typed, const TVerbs& verbs);

}  // namespace testing_support
