// Tarvelon: exercises on the present indicative of Luxembourgish verbs.
#include "startup.h"

int main(int argc, char** argv) {
  return RunProgram(argc, argv);
}
