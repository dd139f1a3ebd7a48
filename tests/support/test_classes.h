// The main() of a window test program that holds more than one test class: a class whose tests
// need no program has no fixture, beside one that derives from ProgramTest, and each runs as
// QTEST_MAIN runs one.
#pragma once

#include <QApplication>
#include <QList>
#include <QObject>
#include <QStringList>
#include <tuple>

// Runs `classes` in turn with the command line `arguments` (QCoreApplication::arguments()). A
// test function named there goes to the class that has it, and a class that has none of those
// named is left out; every other argument (an option, its value) goes to each class. Gives the
// number of failed tests.
int RunTestClasses(const QStringList& arguments, const QList<QObject*>& classes);

// The application as QTEST_MAIN makes it, then the classes, made after it.
template <typename... Classes>
int RunTestClasses(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  std::tuple<Classes...> classes;
  return std::apply(
      [](auto&... test) {
        return RunTestClasses(QCoreApplication::arguments(), {static_cast<QObject*>(&test)...});
      },
      classes);
}

// QTEST_MAIN for more than one test class, run in the order given.
#define TARVELON_TEST_MAIN(...)                     \
  int main(int argc, char** argv) {                 \
    return RunTestClasses<__VA_ARGS__>(argc, argv); \
  }
