/*
 * Shares one command line among several test classes. Each argument is first tested against all
 * classes; one that names a test reaches only its owners, and the rest are passed on to everyone.
 */
#include "support/test_classes.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QTest>
#include <algorithm>

namespace {

// Whether `argument` ("name" or "name:data tag") names a test function of `test`.
bool NamesTestOf(const QString& argument, const QObject* test) {
  if (argument.startsWith(QLatin1Char('-'))) return false;
  const QString name = argument.section(QLatin1Char(':'), 0, 0);
  const QMetaObject* meta = test->metaObject();
  // The lookup uses the signature "name()", so only slots without parameters match.
  const int index = meta->indexOfMethod(QMetaObject::normalizedSignature(qPrintable(name + "()")));
  return index >= 0 && meta->method(index).methodType() == QMetaMethod::Slot;
}

}  // namespace

int RunTestClasses(const QStringList& arguments, const QList<QObject*>& classes) {
  const auto namesTest = [&classes](const QString& argument) {
    return std::any_of(classes.begin(), classes.end(),
                       [&argument](const QObject* test) { return NamesTestOf(argument, test); });
  };
  // An argument that no class knows, such as a mistyped test name, does not count here; if nothing
  // else is named, every class runs.
  const bool named = std::any_of(arguments.begin() + 1, arguments.end(), namesTest);
  int failed = 0;
  for (QObject* test : classes) {
    QStringList own{arguments.first()};
    bool namesOwn = false;
    for (auto argument = arguments.begin() + 1; argument != arguments.end(); ++argument) {
      if (!namesTest(*argument)) {
        own.append(*argument);
      } else if (NamesTestOf(*argument, test)) {
        own.append(*argument);
        namesOwn = true;
      }
    }
    if (named && !namesOwn) continue;
    failed += QTest::qExec(test, own);
  }
  // An exit status keeps only eight bits on Unix, so 256 failures would otherwise look like
  // success.
  return std::min(failed, 127);
}
