#include "bench_context.h"

#include <memory>
#include <stdexcept>

namespace bench {

using testing_support::ReadFile;
using testing_support::WriteFile;

namespace {

std::unique_ptr<Context> context;

constexpr std::size_t kStandInListLines = 400;
constexpr std::size_t kStandInIrregularSections = 40;

}  // namespace

const Context& MakeContext(const std::filesystem::path& sourceDir) {
  context = std::make_unique<Context>();
  Context& c = *context;
  const std::filesystem::path dir = c.scratch.path();

  c.shippedList = ReadFile(sourceDir / "data" / "verbes.txt");
  c.shippedListIsStandIn = c.shippedList.empty();
  if (c.shippedListIsStandIn) c.shippedList = GeneratedVerbList(kStandInListLines);
  std::string shippedIrregulars = ReadFile(sourceDir / "data" / "irreguliers.txt");
  c.shippedIrregularsIsStandIn = shippedIrregulars.empty();
  if (c.shippedIrregularsIsStandIn)
    shippedIrregulars = GeneratedIrregulars(kStandInIrregularSections);

  c.dataDir = dir / "data";
  std::filesystem::create_directory(c.dataDir);
  c.shippedListFile = c.dataDir / "verbes.txt";
  WriteFile(c.shippedListFile, c.shippedList);
  WriteFile(c.dataDir / "irreguliers.txt", shippedIrregulars);

  const std::string largeList = GrownVerbList(c.shippedList, kLargeListLines);
  c.largeListFile = dir / "verbes-100000.txt";
  WriteFile(c.largeListFile, largeList);
  c.largeDataDir = dir / "data-100000";
  std::filesystem::create_directory(c.largeDataDir);
  WriteFile(c.largeDataDir / "verbes.txt", largeList);
  WriteFile(c.largeDataDir / "irreguliers.txt", shippedIrregulars);
  c.irregularsFile = dir / "irreguliers-10000.txt";
  WriteFile(c.irregularsFile, GeneratedIrregulars(kIrregularSections));

  c.unlisted = UnlistedVerbs(kUnlistedVerbs, {c.shippedList, largeList});
  std::string lines;
  for (const std::string& verb : c.unlisted) lines += verb + "\n";
  c.unlistedFile = dir / "unlisted-10000.txt";
  WriteFile(c.unlistedFile, lines);
  c.emptyFile = dir / "empty.txt";
  WriteFile(c.emptyFile, "");
  return c;
}

const Context& GetContext() {
  if (!context) throw std::logic_error("benchmark context not made");
  return *context;
}

}  // namespace bench
