#!/usr/bin/python3
"""The program is one application to a screen reader under a GTK platform theme.

Runs inside a private X server and session bus (see CMakeLists.txt): starts the AT-SPI bus and the
program with Qt's GTK 3 platform theme, as a GNOME desktop starts it, and counts the applications
of the program's process on the bus once its main window is there. The theme loads GTK into the
program, whose own accessibility bridge would register the process a second time, with no
windows; a screen reader then finds two applications of the same name.

Exit status 0 when the process is one application with its window, 1 otherwise, 77 (skipped) where
the theme's plugin is not installed.
"""

import argparse
import os
import subprocess
import sys
import time

import pyatspi  # Debian's python3-pyatspi, the library Orca itself reads AT-SPI with

# After the main window is on the bus, how long a second registration is waited for: GTK's
# bridge registers while the theme loads, before the window is shown.
SETTLE = 1.0


def applications_of(pid):
    return [app for app in pyatspi.Registry.getDesktop(0)
            if app is not None and app.get_process_id() == pid]


def run(args):
    if not os.path.exists(args.theme_plugin):
        print(f"skipped: no GTK 3 platform theme ({args.theme_plugin})")
        return 77
    env = dict(os.environ, QT_QPA_PLATFORMTHEME="gtk3", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_ACCESSIBILITY="1")
    env.pop("QT_QPA_PLATFORM", None)  # the real X server, not Qt's offscreen platform
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                env=env, stderr=subprocess.DEVNULL)
    program = None
    try:
        time.sleep(1.0)
        program = subprocess.Popen([args.program], cwd=args.data, env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 30
        while not any(app.childCount > 0 for app in applications_of(program.pid)):
            if time.monotonic() > deadline or program.poll() is not None:
                print("FAIL the program's main window never reached the accessibility bus")
                return 1
            time.sleep(0.1)
        time.sleep(SETTLE)
        found = [(app.name, app.childCount) for app in applications_of(program.pid)]
        print(f"applications of the program (name, windows): {found}")
        if len(found) != 1:
            print("FAIL the program is more than one application to a screen reader")
            return 1
        print("the program is one application")
        return 0
    finally:
        for process in (program, launcher):
            if process is not None and process.poll() is None:
                process.terminate()
                process.wait(timeout=10)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the tarvelon program")
    parser.add_argument("--data", required=True, help="the folder with verbes.txt")
    parser.add_argument("--theme-plugin", required=True, help="Qt's GTK 3 platform theme plugin")
    return run(parser.parse_args())


if __name__ == "__main__":
    sys.exit(main())
