#include "support/program_test.h"

#include <QApplication>
#include <QTest>

void ProgramTest::init() {
  palette_ = QApplication::palette();
  program_ = std::make_unique<Program>();
  QVERIFY(showMainWindow());
}

void ProgramTest::cleanup() {
  program_.reset();
  QApplication::setPalette(palette_);
}

bool ProgramTest::showMainWindow() {
  program_->main().show();
  return QTest::qWaitForWindowExposed(&program_->main()) &&
         QTest::qWaitForWindowActive(&program_->main());
}

void ProgramTest::restartUnder(const QPalette& palette) {
  program_.reset();
  QApplication::setPalette(palette);
  program_ = std::make_unique<Program>();
  QVERIFY(showMainWindow());
}

void ProgramTest::restart(const std::map<QString, std::string>& files) {
  program_.reset();
  program_ = std::make_unique<Program>(files);
}
