#!/usr/bin/python3
"""A learner who cannot see the screen, with Orca and the keyboard alone.

Runs inside a private X server and session bus (see CMakeLists.txt): starts the AT-SPI bus, the
program on the verb list of --data and Orca, then plays with xdotool keys only: a five-question
exercise (right and wrong answers, one with the infinitive hidden) to its end message, and the
conjugation window for a listed verb and for "sech " with an unlisted one. After each key it reads
what Orca said, from the lines "SPEECH OUTPUT: '...'" of Orca's debug file, and checks it against
the texts of the program's own components, read through AT-SPI as Orca reads them.

Prints what Orca said, step by step. Exit status 0 when every check passed, 1 otherwise.
"""
import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi  # Debian's python3-pyatspi, the library Orca itself reads AT-SPI with

MAIN_TITLE = "Lëtzebuergesch Verben: Indikativ Präsens"
CONJ_TITLE = "Lëtzebuergesch Verben"
# Alt+1 to Alt+6 type the accented letters in the program's line fields.
ACCENT_KEYS = {"é": "1", "è": "2", "ë": "3", "ä": "4", "ö": "5", "ü": "6"}
# How long Orca may take to say something after a key; a question is expected within about a
# second, the rest of the waits only guard against a loaded machine.
SPEECH_TIMEOUT = 10.0
QUESTION_LATENCY_LIMIT = 3.0
# Orca refuses to start while another Orca of the same user runs, in any session: this run waits
# that long for another one (this test of another build tree, say) to end.
OTHER_ORCA_WAIT = 180.0

# Orca opens its debug file block-buffered; this runs Orca with that one file line-buffered, so
# that what it said can be read while it runs.
ORCA_WRAPPER = r"""
import builtins, runpy, sys
debug_file = sys.argv[1]
real_open = builtins.open
def line_buffered_open(file, mode="r", *args, **kwargs):
    if file == debug_file and "w" in mode:
        return real_open(file, mode, buffering=1, encoding="utf-8")
    return real_open(file, mode, *args, **kwargs)
builtins.open = line_buffered_open
sys.argv = ["orca"] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""

failures = []


def other_orcas():
    """The pids of this user's Orca processes, as Orca itself looks for them."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                           capture_output=True, text=True)
    return [int(pid) for pid in found.stdout.split()]


def wait_for_other_orcas():
    deadline = time.monotonic() + OTHER_ORCA_WAIT
    while other_orcas():
        if time.monotonic() > deadline:
            raise RuntimeError(
                f"another Orca of this user is running (pid {', '.join(map(str, other_orcas()))}) "
                "and Orca starts only once per user: stop it, or run this test as another user")
        time.sleep(1.0)


def check(condition, what):
    print(("  ok   " if condition else "  FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def normal(text):
    return " ".join(text.split())


class Speech:
    """What Orca said, read from its debug file."""

    UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{", re.S)

    def __init__(self, path):
        self.path = path
        self.start = 0

    def all(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                text = log.read()
        except FileNotFoundError:
            return []
        return [normal(u) for u in self.UTTERANCE.findall(text)]

    def mark(self):
        """Starts a new step: what was said before is not part of it."""
        self.start = len(self.all())

    def since_mark(self):
        return self.all()[self.start:]

    def wait_for(self, wanted, timeout=SPEECH_TIMEOUT):
        """Waits until everything in `wanted` has been said since the mark: each text somewhere,
        each pattern within one utterance. Gives the seconds it took, or None. Keys pressed are
        said too ("space"); they are left out of the step."""
        began = time.monotonic()

        def heard(w, utterances, said):
            if isinstance(w, re.Pattern):
                return any(w.search(u) for u in utterances)
            return normal(w) in said

        while True:
            utterances = self.since_mark()
            said = " ".join(utterances)
            if all(heard(w, utterances, said) for w in wanted):
                return time.monotonic() - began
            if time.monotonic() - began > timeout:
                return None
            time.sleep(0.05)

    def settle(self, quiet=0.6, timeout=SPEECH_TIMEOUT):
        """Waits until Orca has said nothing new for `quiet` seconds."""
        began = time.monotonic()
        count = len(self.all())
        last_change = time.monotonic()
        while time.monotonic() - began < timeout:
            time.sleep(0.1)
            now = len(self.all())
            if now != count:
                count, last_change = now, time.monotonic()
            elif time.monotonic() - last_change >= quiet:
                return

    def show_step(self, title):
        print(f"{title}:", flush=True)
        for utterance in self.since_mark():
            print(f"    Orca: {utterance}", flush=True)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def key(*names):
    for name in names:
        xdotool("key", name)
        time.sleep(0.25)


def chord(modifier, name, until):
    """`name` with `modifier` held down until the move has been spoken (`until`), as a hand holds
    it: Orca tells a move by word from one by letter by the modifier still down when it handles
    the move, which on a busy machine can be well after the key."""
    xdotool("keydown", modifier)
    time.sleep(0.1)
    xdotool("key", name)
    try:
        return until()
    finally:
        xdotool("keyup", modifier)
        time.sleep(0.1)


def alt():
    """Alt alone, pressed and released as a hand does: it leads to the menu bar."""
    xdotool("keydown", "alt")
    time.sleep(0.15)
    xdotool("keyup", "alt")
    time.sleep(0.4)


def type_text(text):
    """Types `text`; the accented letters with Alt+1 to Alt+6, as a keyboard without them does."""
    plain = ""
    for letter in text:
        if letter in ACCENT_KEYS:
            if plain:
                xdotool("type", "--delay", "30", plain)
                plain = ""
            xdotool("key", "alt+" + ACCENT_KEYS[letter])
        else:
            plain += letter
    if plain:
        xdotool("type", "--delay", "30", plain)
    time.sleep(0.3)


def wait_for_display(timeout=10.0):
    """Waits until the X server of DISPLAY answers, and says why when it does not."""
    deadline = time.monotonic() + timeout
    while True:
        probe = subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True, text=True)
        if probe.returncode == 0:
            return
        if time.monotonic() > deadline:
            raise RuntimeError(f"the X server on {os.environ.get('DISPLAY')} does not answer: "
                               + (probe.stderr.strip() or f"xdotool ended with {probe.returncode}"))
        time.sleep(0.2)


def focus_window(title):
    """Gives the window the focus, as a window manager would once a dialog has closed."""
    for _ in range(50):
        found = subprocess.run(["xdotool", "search", "--name", "^" + re.escape(title) + "$"],
                               capture_output=True, text=True).stdout.split()
        if found:
            xdotool("windowfocus", "--sync", found[0])
            time.sleep(0.5)
            return
        time.sleep(0.1)
    raise RuntimeError(f"no window {title!r}")


class Program:
    """The program's components as AT-SPI shows them."""

    def __init__(self):
        self.app = None
        for _ in range(100):
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == "tarvelon":
                    self.app = app
                    return
            time.sleep(0.1)
        raise RuntimeError("the program is not on the AT-SPI bus")

    def find(self, role, name=None, within=None, showing=True):
        def matches(obj):
            if obj.getRole() != role:
                return False
            if name is not None and not (name(obj.name) if callable(name) else obj.name == name):
                return False
            return not showing or obj.getState().contains(pyatspi.STATE_SHOWING)

        # A program that is busy (under a sanitizer, on a loaded machine) may answer late.
        deadline = time.monotonic() + SPEECH_TIMEOUT
        while True:
            try:
                found = pyatspi.findDescendant(within or self.app, matches)
            except Exception:  # an AT-SPI call that timed out
                found = None
            if found is not None:
                return found
            if time.monotonic() > deadline:
                raise RuntimeError(f"no {pyatspi.Role(role)} named {name!r}")
            time.sleep(0.2)

    def window(self, title, role=pyatspi.ROLE_DIALOG):
        return self.find(role, title)

    def text(self, name, within=None):
        field = self.find(pyatspi.ROLE_TEXT, name, within)
        return field.queryText().getText(0, -1)

    def label(self, pattern, within=None):
        return self.find(pyatspi.ROLE_LABEL, lambda n: re.fullmatch(pattern, n) is not None,
                         within).name


def expected_answer(conjugator, data, infinitive, person_caption):
    """The form the program expects, from the conjugator on the same list: the cell of the person
    asked, with the pronoun of the gender asked in the third person singular."""
    person = re.fullmatch(r"(\d)\. Persoun (singulier|pluriel)(?: \((\w)\))?", person_caption)
    number, gender = person.group(2), person.group(3)
    line = subprocess.run([conjugator, "--data", data], input=infinitive + "\n",
                          capture_output=True, text=True, check=True).stdout.rstrip("\n")
    forms = line.split("\t")[2:]
    form = forms[int(person.group(1)) - 1 + (3 if number == "pluriel" else 0)]
    if gender in ("f", "n") and not form.startswith("ët "):
        form = {"f": "si", "n": "hatt"}[gender] + form[form.index(" "):]
    return form


def ask_question(speech, program, hidden=False):
    speech.mark()
    pressed = time.monotonic()
    key("space")
    caption = program.label(r"Fro \d+ / \d+")
    infinitive = program.text("Verb")
    german, french = program.text("Däitsch"), program.text("Franséisch")
    person = program.text("Konjugatioun")
    wanted = [caption, german, french, person] + ([] if hidden else [infinitive])
    waiting = time.monotonic()
    took = speech.wait_for(wanted)
    speech.show_step(f"Space on \"Fro\" ({caption})")
    if check(took is not None, "the question is heard: " + " | ".join(wanted)):
        latency = waiting - pressed + took
        print(f"  heard {latency:.2f} s after the key", flush=True)
        check(latency <= QUESTION_LATENCY_LIMIT, f"within {QUESTION_LATENCY_LIMIT} s")
    if hidden:
        check(infinitive == "", "the infinitive is hidden")
        check("Verb:" not in " ".join(speech.since_mark()), "and not heard")
    focused = program.find(pyatspi.ROLE_TEXT, "Äntwert")
    check(focused.getState().contains(pyatspi.STATE_FOCUSED), "the focus is in the answer field")
    return infinitive, person


def still_answers(program, name, within=None):
    """The program answers a screen reader's question at once: a frozen program leaves the
    question unanswered until AT-SPI gives up."""
    asked = time.monotonic()
    try:
        field = program.find(pyatspi.ROLE_TEXT, name, within)
        field.queryText().getText(0, -1)
        answered = time.monotonic() - asked < 2.0
    except Exception:  # noqa: BLE001 -- a time-out of the bus is the failure looked for
        answered = False
    check(answered, f"the program still answers after moving in {name!r}")


def move_by_word_and_letter(speech, program, name, within=None):
    """Ctrl+Left from the end of the typed text, where Qt's own text interface froze the program,
    then back with Ctrl+Right, and from the start by letter and by word: each move is heard."""
    field = program.find(pyatspi.ROLE_TEXT, name, within)
    typed = field.queryText().getText(0, -1)
    words = typed.split()
    steps = [("ctrl+Left", words[-1]), ("ctrl+Right", None), ("Home", typed[0]),
             ("Right", typed[1] if len(typed) > 1 else None), ("ctrl+Right", None),
             ("ctrl+Right", None), ("End", None)]
    for keys, heard in steps:
        speech.mark()

        def spoken():
            if heard is None:
                speech.settle(quiet=0.4)
                return True
            return speech.wait_for([heard])

        if "+" in keys:
            took = chord(*keys.split("+"), until=spoken)
        else:
            key(keys)
            took = spoken()
        speech.show_step(f"{keys} in {name!r}")
        if heard is not None:
            check(took is not None, f"{heard!r} is heard after {keys}")
    still_answers(program, name, within)


def answer(speech, program, text, explore=False):
    type_text(text)
    if explore:
        move_by_word_and_letter(speech, program, "Äntwert")
        # An accent key is heard as the letter it types.
        speech.mark()
        key("alt+4")
        took = speech.wait_for(["ä"])
        speech.show_step("Alt+4 in the answer")
        check(took is not None, "the letter typed by Alt+4 is heard")
        key("BackSpace")
        # Back to the filled answer: the whole text is heard, selected.
        key("Tab")
        speech.mark()
        key("shift+Tab")
        took = speech.wait_for([f"{text} selected"])
        speech.show_step("Shift+Tab back to the filled answer")
        check(took is not None, f"{text!r} is heard whole, selected")
    key("Tab")
    speech.mark()
    key("space")
    speech.settle()
    verdict = program.text("Bewäertung")
    points = program.text("Punkten")
    wanted = [verdict, "Punkten", points]
    took = speech.wait_for(wanted)
    speech.show_step(f"Space on \"Äntwert\" after typing {text!r}")
    check(took is not None, "the verdict and the points are heard: " + " | ".join(wanted))
    button = program.find(pyatspi.ROLE_PUSH_BUTTON, "Fro")
    check(button.getState().contains(pyatspi.STATE_FOCUSED), "the focus stays on the button")
    return verdict


def check_item(name, checked):
    """A check item of a menu heard with its state, whatever words the screen reader uses for
    its role between the two."""
    state = r"(?<!not )checked" if checked else r"not checked"
    return re.compile(re.escape(name) + r"\b.*\b" + state + r"\b")


def menu(speech, path, title):
    """Reaches a menu item with Alt and the arrow keys; each menu and item must be heard."""
    speech.mark()
    alt()
    for name, heard in path:
        key(name)
        if heard:
            check(speech.wait_for([heard]) is not None,
                  f"{getattr(heard, 'pattern', heard)!r} is heard in the menu")
    speech.show_step(title)


def read_conjugation(speech, program, typed, earlier_forms=()):
    speech.mark()
    type_text(typed)
    key("Return")
    dialog = None
    for _ in range(100):
        try:
            dialog = program.window(CONJ_TITLE)
            break
        except RuntimeError:
            time.sleep(0.1)
    title = program.label(r"Indikativ Präsens vum Verb: .*", dialog)
    took = speech.wait_for([CONJ_TITLE, title, "Zoumaachen"])
    speech.show_step(f"the conjugation window opens for {typed!r}")
    check(took is not None, f"the window, its title {title!r} and \"Zoumaachen\" are heard")

    # Into the grid, then through its six cells with the arrow keys.
    grid = program.find(pyatspi.ROLE_TABLE, "Konjugatiounstabell", dialog)
    table = grid.queryTable()
    forms = {table.getAccessibleAt(row, column).name for row in range(3) for column in range(2)}
    # What the window showed before must not be heard: only its forms that this verb shares.
    stale = [form for form in earlier_forms if form not in forms]
    heard_in_grid = []
    speech.mark()
    key("Tab")
    visits = [(0, 0, None), (1, 0, "Down"), (2, 0, "Down"), (2, 1, "Right"), (1, 1, "Up"),
              (0, 1, "Up")]
    for row, column, step in visits:
        if step is not None:
            speech.mark()
            key(step)
        form = table.getAccessibleAt(row, column).name
        person = table.getRowHeader(row).name
        number = table.getColumnHeader(column).name
        took = speech.wait_for([form, person, number])
        speech.show_step(f"{step or 'Tab'} in the grid")
        heard_in_grid.extend(speech.since_mark())
        check(took is not None, f"{form!r} is heard with {person!r} and {number!r}")

    said = " ".join(heard_in_grid)
    check(not any(re.search(r"\b" + re.escape(form) + r"(?!\w)", said) for form in stale),
          "no form of the verb shown before is heard in the grid")

    # Into the explanation, then line by line with the down arrow.
    memo = program.find(pyatspi.ROLE_TEXT, "Erklärung", dialog)
    lines = [line for line in memo.queryText().getText(0, -1).split("\n") if line]
    speech.mark()
    key("Tab")
    speech.settle()
    heard = list(speech.since_mark())
    speech.show_step("Tab to the explanation")
    for _ in range(12):
        speech.mark()
        key("Down")
        speech.settle(quiet=0.4)
        said = speech.since_mark()
        speech.show_step("Down in the explanation")
        if not said:
            break
        heard.extend(said)
    # The field's name, role and description come with the first line; the rest is the text.
    told = {normal(memo.name + " read only text."), normal(memo.description + "."), "tab"}
    joined = normal(" ".join(u for u in heard if u not in told))
    for line in lines:
        check(normal(line) in joined, f"the explanation line is heard: {line!r}")
    return lines, forms


def close_conjugation(program):
    key("Tab", "space")
    focus_window(MAIN_TITLE)


def run(args):
    work = tempfile.mkdtemp(prefix="tarvelon-orca-")
    processes = []
    try:
        wait_for_other_orcas()
        wait_for_display()
        env = dict(os.environ)
        env.pop("QT_QPA_PLATFORM", None)  # the real X server, not Qt's offscreen platform
        env.update(HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"),
                   XDG_DATA_HOME=os.path.join(work, "data"),
                   XDG_CACHE_HOME=os.path.join(work, "cache"),
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        os.environ.update(env)
        os.environ.pop("QT_QPA_PLATFORM", None)

        launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                    env=env, stderr=subprocess.DEVNULL)
        processes.append(launcher)
        time.sleep(1.0)
        program_log = open(os.path.join(work, "program.log"), "w")
        tarvelon = subprocess.Popen([args.program], cwd=args.data, env=env, stdout=program_log,
                                    stderr=subprocess.STDOUT)
        processes.append(tarvelon)
        program = Program()

        debug = os.path.join(work, "orca.debug")
        orca_output = os.path.join(work, "orca.out")
        orca = subprocess.Popen(["/usr/bin/python3", "-c", ORCA_WRAPPER, debug, "--debug-file",
                                 debug, "-u", os.path.join(work, "orca")], env=env,
                                stdout=open(orca_output, "w"), stderr=subprocess.STDOUT)
        processes.append(orca)
        speech = Speech(debug)
        if speech.wait_for(["Screen reader on"], timeout=60) is None:
            said = open(orca_output, errors="replace").read().strip()
            raise RuntimeError("Orca did not start" + (f": {said}" if said else ""))
        focus_window(MAIN_TITLE)
        fro = program.find(pyatspi.ROLE_PUSH_BUTTON, "Fro").name
        check(speech.wait_for([MAIN_TITLE, fro]) is not None,
              "Orca reads the main window and its button \"Fro\"")
        speech.show_step("the main window gets the focus")

        # Five questions, set in the input box, for a whole exercise.
        menu(speech, [("Right", "Astellungen"), ("Down", "Zuel vun de Froen ...")],
             "the settings menu")
        speech.mark()
        key("Return")
        took = speech.wait_for(["Zuel vun de Froen", "20 selected"])
        speech.show_step("Return on \"Zuel vun de Froen ...\"")
        check(took is not None, "the input box's prompt and its text 20, selected, are heard")
        key("ctrl+a")
        type_text("5")
        move_by_word_and_letter(speech, program, "Zuel vun de Froen")
        key("Return")
        focus_window(MAIN_TITLE)
        menu(speech, [("Down", "Neien Exercice")], "the exercise menu")
        key("Return")
        focus_window(MAIN_TITLE)

        infinitive, person = ask_question(speech, program)
        right = expected_answer(args.conjugator, args.data, infinitive, person)
        check(answer(speech, program, right, explore=True) == "Richteg!",
              "a right answer is judged right")

        ask_question(speech, program)
        verdict = answer(speech, program, "x")
        check(verdict.startswith("Falsch! Richteg = "), "a wrong answer is judged wrong")

        # The infinitive hidden: the translations and the person are heard.
        menu(speech, [("Right", "Astellungen"), ("Down", "Zuel vun de Froen ..."),
                      ("Down", check_item("Punkten op 100", False)),
                      ("Down", check_item("Infinitiv verstoppen", False))],
             "the settings menu, to hide the infinitive")
        key("Return")
        menu(speech, [("Right", "Astellungen"), ("Down", None), ("Down", None),
                      ("Down", check_item("Infinitiv verstoppen", True))],
             "the settings menu again")
        key("Escape", "Escape")
        focus_window(MAIN_TITLE)
        ask_question(speech, program, hidden=True)
        answer(speech, program, "x")
        menu(speech, [("Right", "Astellungen"), ("Down", None), ("Down", None), ("Down", None)],
             "the settings menu, to show the infinitive again")
        key("Return")
        focus_window(MAIN_TITLE)

        infinitive, person = ask_question(speech, program)
        answer(speech, program, expected_answer(args.conjugator, args.data, infinitive, person))
        ask_question(speech, program)
        type_text("x")
        key("Tab")
        speech.mark()
        key("space")
        took = speech.wait_for(["Enn vum Exercice..."])
        speech.show_step("Space on \"Äntwert\" after the last question")
        check(took is not None, "the end message is heard")
        key("Return")
        focus_window(MAIN_TITLE)
        # "Fro" does nothing after the end, and says why.
        speech.mark()
        key("space")
        took = speech.wait_for(["Den Exercice ass eriwwer."])
        speech.show_step("Space on \"Fro\" after the end")
        check(took is not None, "the end of the exercise is heard again")

        # The conjugation window: a listed verb, then "sech " and a verb the list does not hold.
        forms = set()
        for typed in ("léieren", "sech fléiwen"):
            menu(speech, [("Down", "Neien Exercice"), ("Down", "Konjugatioun")],
                 "the exercise menu, for a conjugation")
            speech.mark()
            key("Return")
            took = speech.wait_for(["Indikativ Präsens vu wellechem Verb"])
            speech.show_step("Return on \"Konjugatioun\"")
            check(took is not None, "the input box's prompt is heard")
            if typed == "léieren":
                type_text("halen")
                move_by_word_and_letter(speech, program, "Indikativ Präsens vu wellechem Verb")
                key("ctrl+a", "BackSpace")
            lines, forms = read_conjugation(speech, program, typed, forms)
            check(len(lines) == (1 if typed == "léieren" else 3),
                  f"{len(lines)} explanation lines for {typed!r}")
            close_conjugation(program)

        # The About notice: heard as it opens, closed with Escape.
        menu(speech, [("Left", "Hëllef"), ("Down", "Hëllef"), ("Down", "Iwwer")],
             "the help menu")
        speech.mark()
        key("Return")
        about = program.window("Iwwer Tarvelon.")
        text = program.find(pyatspi.ROLE_LABEL, lambda n: n.startswith("Tarvelon ass"), about).name
        took = speech.wait_for(["Iwwer Tarvelon.", text.split("\n")[0]])
        speech.show_step("Return on \"Iwwer\"")
        check(took is not None, "the About notice is heard as it opens")
        key("Escape")
        time.sleep(0.5)
        check(not about.getState().contains(pyatspi.STATE_SHOWING), "Escape closes the notice")
        focus_window(MAIN_TITLE)

        # Ending the program from the menu.
        menu(speech, [("Down", "Neien Exercice"), ("Down", "Konjugatioun"), ("Down", "Verloossen")],
             "the exercise menu, to leave")
        key("Return")
        try:
            status = tarvelon.wait(timeout=30)
        except subprocess.TimeoutExpired:
            status = None
        check(status == 0, f"\"Verloossen\" ends the program (exit status {status})")
    except Exception as error:  # a step that could not even be tried is a failure too
        failures.append(f"{type(error).__name__}: {error}")
        print(f"  FAIL {type(error).__name__}: {error}", flush=True)
    finally:
        for process in reversed(processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
        log = os.path.join(work, "program.log")
        if os.path.exists(log) and os.path.getsize(log) and failures:
            print("The program wrote:\n" + open(log, errors="replace").read())
        if args.keep:
            print(f"Orca's debug file and the program's output are in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)
    if failures:
        print(f"{len(failures)} checks failed:")
        for failure in failures:
            print("  " + failure)
        return 1
    print("every check passed")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the tarvelon program")
    parser.add_argument("--conjugator", required=True, help="the tarvelon-conjugate program")
    parser.add_argument("--data", required=True, help="the folder with verbes.txt")
    parser.add_argument("--keep", action="store_true", help="keep Orca's debug file")
    return run(parser.parse_args())


if __name__ == "__main__":
    sys.exit(main())
