#include "program.h"

std::string SmallVerbList() {
  return VerbLine("spillen", "      R", "spielen", "jouer") +
         VerbLine("reenen", "I-    R", "regnen", "pleuvoir") +
         VerbLine("studéieren", "      R", "studieren", "étudier");
}

Program::Program(const std::map<QString, std::string>& files)
    : dir(files), startup(dialogs, random, [] { return kClockTicks; }) {}
