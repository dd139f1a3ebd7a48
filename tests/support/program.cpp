#include "support/program.h"

#include <QTableWidget>

#include "support/verbline.h"

using testing_support::VerbLine;

std::string SmallVerbList() {
  return VerbLine("spillen", "", "", "", "R", "spielen", "jouer") + "\n" +
         VerbLine("reenen", "I", "-", "", "R", "regnen", "pleuvoir") + "\n" +
         VerbLine("studéieren", "", "", "", "R", "studieren", "étudier") + "\n";
}

namespace {

std::map<std::string, std::string> Utf8Names(const std::map<QString, std::string>& files) {
  std::map<std::string, std::string> named;
  for (const auto& [name, bytes] : files) named.emplace(name.toStdString(), bytes);
  return named;
}

}  // namespace

Program::Program(const std::map<QString, std::string>& files)
    : dir(Utf8Names(files)), startup(dialogs, random, [] { return kClockTicks; }) {}

QString GridText(const QWidget* window, int column, int row) {
  const auto* grid = Find<QTableWidget>(window, "sgConj");
  const QTableWidgetItem* item = nullptr;
  if (row == 0 && column > 0) {
    item = grid->horizontalHeaderItem(column - 1);
  } else if (column == 0 && row > 0) {
    item = grid->verticalHeaderItem(row - 1);
  } else if (column > 0 && row > 0) {
    item = grid->item(row - 1, column - 1);
  }
  return item == nullptr ? QString() : item->text();
}
