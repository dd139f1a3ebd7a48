#include "support/program_test.h"

#include <QTest>

void ProgramTest::init() {
  program_ = std::make_unique<Program>();
  program_->main().show();
  QVERIFY(QTest::qWaitForWindowActive(&program_->main()));
}

void ProgramTest::cleanup() {
  program_.reset();
}

void ProgramTest::restart(const std::map<QString, std::string>& files) {
  program_.reset();
  program_ = std::make_unique<Program>(files);
}
