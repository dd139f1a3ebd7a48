#include "startup.h"

#include <QIcon>
#include <chrono>
#include <exception>

#include "a11y/gtkbridge.h"
#include "a11y/interfaces.h"
#include "a11y/visiblefocus.h"
#include "accentkeys.h"
#include "application.h"
#include "conj1.h"
#include "help.h"

TfVerbes* fVerbes = nullptr;
TfConj* fConj = nullptr;
TfHelp* fHelp = nullptr;
TIrregularForms Irregulars;

namespace {

// The program's clock for the seed: milliseconds of a steady tick counter.
std::uint64_t MillisecondTicks() {
  using namespace std::chrono;
  return static_cast<std::uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

TStartup::TStartup(Dialogs& dialogs, TRandomSource& random, TfVerbes::TClock clock)
    : accentKeys_(std::make_unique<TAccentKeys>()),
      focusVisible_(std::make_unique<TFocusVisible>()) {
  // The program's name and version, which the windows read from the application object. The name
  // is the one the desktop knows the program's windows by (the menu entry's StartupWMClass).
  QCoreApplication::setApplicationName(QStringLiteral("tarvelon"));
  QCoreApplication::setApplicationVersion(QStringLiteral(TARVELON_PROGRAM_VERSION));
  QCoreApplication::instance()->installEventFilter(accentKeys_.get());
  QCoreApplication::instance()->installEventFilter(focusVisible_.get());
  InstallAccessibleInterfaces();
  ShowFocusClearly();
  verbes_ = std::make_unique<TfVerbes>(dialogs, random, std::move(clock), Irregulars);
  fVerbes = verbes_.get();
  QObject::connect(accentKeys_.get(), &TAccentKeys::letterTyped, verbes_.get(),
                   &TfVerbes::Announce);
  conj_ = std::make_unique<TfConj>();
  fConj = conj_.get();
  help_ = std::make_unique<TfHelp>();
  fHelp = help_.get();
  verbes_->SetSecondaryWindows(*conj_, *help_);
  conj_->SetMainWindow(verbes_.get());
  help_->SetMainWindow(verbes_.get());
}

TStartup::~TStartup() {
  QCoreApplication::instance()->removeEventFilter(focusVisible_.get());
  QCoreApplication::instance()->removeEventFilter(accentKeys_.get());
  fHelp = nullptr;
  fConj = nullptr;
  fVerbes = nullptr;
  help_.reset();
  conj_.reset();
  verbes_.reset();
}

int RunProgram(int& argc, char** argv, const std::function<void(TfVerbes&)>& shown) {
  KeepGtkAccessibilityOff();
  TApplication app(argc, argv);
  // The installed menu entry and icon; desktops use them to link the window to its entry.
  QGuiApplication::setDesktopFileName("lu.tarvelon.Tarvelon");
  QApplication::setWindowIcon(QIcon::fromTheme("lu.tarvelon.Tarvelon"));
  TStdRandomSource random;
  try {
    TStartup windows(app.GetDialogs(), random, MillisecondTicks);
    if (windows.Main().EndRequested()) return 1;  // chosen in the report of a start-up failure
    windows.Main().show();
    if (shown) shown(windows.Main());
    return app.exec();
  } catch (const std::exception& failure) {
    ReportFailure(app.GetDialogs(), QString::fromUtf8(failure.what()));
    return 1;
  }
}
