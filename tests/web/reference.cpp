// The web page's session run natively, as the desktop's libraries are built: each line of
// standard input is one command, each answer one line of JSON, so that the browser tests can ask
// the WebAssembly build the same and compare. Commands:
//   press BITS TEXT     "Fro"/"Äntwert" with the settings' bits and the answer typed
//   new                 "Neien Exercice"
//   questions TEXT      the number of questions typed
//   conjugate TEXT      "Konjugatioun"
//   help, about
//   load VERBS [IRREGULARS]   a teacher's files, by path (named by their file names)
//   time-conjugate FILE REPETITIONS   the benchmark's side: "Konjugatioun" for every line of
//                       FILE, repeated; answers the fastest repetition in milliseconds
// Usage: tarvelon-web-reference DATA_DIR SEED_HIGH SEED_LOW
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fileio.h"
#include "session.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: tarvelon-web-reference DATA_DIR SEED_HIGH SEED_LOW\n";
    return 2;
  }
  const std::filesystem::path data = argv[1];
  const std::uint64_t seed = (std::stoull(argv[2]) << 32) | std::stoull(argv[3]);
  TWebSession session(ReadFileBytes((data / VerbsFileName).string()),
                      ReadFileBytes((data / IrregularsFileName).string()), seed);
  std::string line;
  while (std::getline(std::cin, line)) {
    const std::size_t blank = line.find(' ');
    const std::string command = line.substr(0, blank);
    const std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
    if (command == "press") {
      const std::size_t split = rest.find(' ');
      const int bits = std::stoi(rest.substr(0, split));
      const std::string typed = split == std::string::npos ? "" : rest.substr(split + 1);
      std::cout << session.Press(
          typed, {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0});
    } else if (command == "new") {
      std::cout << session.NewExercise();
    } else if (command == "questions") {
      std::cout << session.SetQuestions(rest);
    } else if (command == "conjugate") {
      std::cout << session.Conjugate(rest);
    } else if (command == "help") {
      std::cout << session.Help();
    } else if (command == "about") {
      std::cout << session.About();
    } else if (command == "load") {
      const std::size_t split = rest.find(' ');
      const std::filesystem::path verbs = rest.substr(0, split);
      const std::string verbsBytes = ReadFileBytes(verbs.string());
      std::optional<std::string> irregularsBytes;
      std::string irregularsName;
      if (split != std::string::npos) {
        const std::filesystem::path irregulars = rest.substr(split + 1);
        irregularsBytes = ReadFileBytes(irregulars.string());
        irregularsName = irregulars.filename().string();
      }
      const std::string verbsName = verbs.filename().string();
      std::optional<TChosenFile> chosen;
      if (irregularsBytes) chosen = TChosenFile{irregularsName, *irregularsBytes};
      std::cout << session.LoadList({verbsName, verbsBytes}, chosen);
    } else if (command == "time-conjugate") {
      const std::size_t split = rest.find(' ');
      std::vector<std::string> requests;
      ForEachLine(ReadFileBytes(rest.substr(0, split)),
                  [&](std::string_view request) { requests.emplace_back(request); });
      double fastest = 1e300;
      for (int repetition = std::stoi(rest.substr(split + 1)); repetition > 0; --repetition) {
        const auto start = std::chrono::steady_clock::now();
        std::size_t bytes = 0;  // used, so that no call is left out
        for (const std::string& request : requests) bytes += session.Conjugate(request).size();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        fastest = std::min(fastest, took.count() + (bytes == 0 ? 1 : 0));
      }
      std::cout << fastest;
    } else {
      std::cerr << "unknown command: " << command << '\n';
      return 2;
    }
    std::cout << '\n';
  }
  return 0;
}
