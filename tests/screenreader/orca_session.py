#!/usr/bin/python3
"""A learner who cannot see the screen, with Orca and the keyboard alone.

Runs inside a private X server and session bus (see CMakeLists.txt): starts the AT-SPI bus, Orca,
and the program on the verb list of --data, then plays with xdotool keys only: a five-question
exercise (right and wrong answers, one with the infinitive hidden) to its end message, and the
conjugation window for a listed verb and for "sech " with an unlisted one: the steps of STEPS, in
order. After each key it reads what Orca said, from the lines "SPEECH OUTPUT: '...'" of Orca's debug
file, and checks it against the texts of the program's own components, read through AT-SPI as Orca
reads them; menu items are found by their names, and the right answers come from the program's own
conjugator. Where what a key does can be seen (speech, a text typed), the next key waits for it.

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
ABOUT_TITLE = "Iwwer Tarvelon."
# The prompts of the two input boxes, which name their fields.
COUNT_PROMPT = "Zuel vun de Froen"
CONJ_PROMPT = "Indikativ Präsens vu wellechem Verb"
# Alt+1 to Alt+6 type the accented letters in the program's line fields.
ACCENT_KEYS = {"é": "1", "è": "2", "ë": "3", "ä": "4", "ö": "5", "ü": "6"}
# What Orca's key echo says for a key that is no letter.
KEY_NAMES = {"'": "apostrophe", " ": "space", "-": "minus"}
# How long Orca may take to say something after a key: the waits only guard against a loaded
# machine (a question is heard about half a second after its key on an idle one; the transcript
# gives the time).
SPEECH_TIMEOUT = 10.0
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

    def wait_for_echo(self, typed, since):
        """Waits until Orca has echoed the last key of `typed` (keys typed after the count of
        utterances `since`) as often as it was typed, then until Orca is quiet: what typing makes
        Orca say is said before the next key. Without an echo (Orca set not to echo keys) it
        waits for the quiet alone."""
        last = typed[-1]
        name = KEY_NAMES.get(last, last)
        echo = re.compile(r"(?i)^(cap )?" + re.escape(name) + r"$")
        wanted = typed.count(last)
        wait_until(lambda: sum(1 for u in self.all()[since:] if echo.match(u)) >= wanted)
        self.settle(quiet=0.4)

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

    def show_step(self, title, since=None):
        """Prints what was said since the mark, or since the count of utterances `since`."""
        print(f"{title}:", flush=True)
        for utterance in self.all()[self.start if since is None else since:]:
            print(f"    Orca: {utterance}", flush=True)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def key(*names):
    for name in names:
        xdotool("key", name)
        time.sleep(0.25)


def chord(modifier, name, until):
    """`name` with `modifier` held down until `until()` says the key has done its work, as a hand
    holds it: a program that handles the key late (Qt hands each key to the screen reader first)
    must still see the modifier down, and Orca tells a move by word from one by letter by the
    modifier still down when it handles the move."""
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


def wait_until(condition, timeout=SPEECH_TIMEOUT):
    """Waits until `condition()` holds; gives whether it did."""
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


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

    # The roles of the items of a menu that can be checked, and of those of any kind.
    CHECK_ITEM_ROLES = (pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_CHECK_BOX,
                        pyatspi.ROLE_RADIO_MENU_ITEM)
    MENU_ITEM_ROLES = (pyatspi.ROLE_MENU_ITEM,) + CHECK_ITEM_ROLES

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

    def menu_path(self, menu_name, item_name):
        """The keys to the item `item_name` of the menu `menu_name`, found by their names in the
        menu bar: Alt to the bar's first menu, Right to each next menu, Down into the menu and on
        to each next item a key reaches (not a separator, nor an item switched off). Each key with
        the menu or item it reaches."""
        bar = self.find(pyatspi.ROLE_MENU_BAR)
        menus = [child for child in bar if child is not None]
        names = [menu.name for menu in menus]
        if menu_name not in names:
            raise RuntimeError(f"no menu {menu_name!r} in the menu bar: {names}")
        path = [("alt", menus[0])]
        path += [("Right", menu) for menu in menus[1:names.index(menu_name) + 1]]
        popup = menus[names.index(menu_name)][0]
        items = [item for item in popup if item is not None
                 and item.getRole() in self.MENU_ITEM_ROLES
                 and item.getState().contains(pyatspi.STATE_ENABLED)]
        for item in items:
            path.append(("Down", item))
            if item.name == item_name:
                return path
        raise RuntimeError(f"no item {item_name!r} in the menu {menu_name!r}: "
                           f"{[item.name for item in items]}")


def is_checked(item):
    return item.getState().contains(pyatspi.STATE_CHECKED)


def check_item(name, checked):
    """A check item of a menu heard with its state, whatever words the screen reader uses for
    its role between the two."""
    state = r"(?<!not )checked" if checked else r"not checked"
    return re.compile(re.escape(name) + r"\b.*\b" + state + r"\b")


class Session:
    """The program and Orca running, what Orca said, and the keys a learner presses."""

    def __init__(self, args, speech, program):
        self.args, self.speech, self.program = args, speech, program

    def expected_answer(self, infinitive, person_caption):
        """The form the program expects, from the program's own conjugator on the same list: the
        cell of the person asked, with the pronoun of the gender asked."""
        person = re.fullmatch(r"(\d)\. Persoun (singulier|pluriel)(?: \(([mfn])\))?",
                              person_caption)
        cell = int(person.group(1)) - 1 + (3 if person.group(2) == "pluriel" else 0)
        line = subprocess.run(
            [self.args.conjugator, "--data", self.args.data, "--gender", person.group(3) or "m"],
            input=infinitive + "\n", capture_output=True, text=True, check=True).stdout
        return line.rstrip("\n").split("\t")[2 + cell]

    def clear(self, name):
        """Selects the whole text of the field `name` and deletes it."""
        key("ctrl+a", "BackSpace")
        if not wait_until(lambda: self.program.text(name) == ""):
            raise RuntimeError(f"{name!r} still holds {self.program.text(name)!r}")

    def type_into(self, name, text):
        """Types `text` into the field `name`, the accented letters with Alt+1 to Alt+6 as a
        keyboard without them does, and waits until the field holds it and Orca has echoed the
        last key typed: on a loaded machine the echo comes late, and would fall into the next
        step."""
        before = self.program.text(name)
        began = len(self.speech.all())

        def typed(count):
            return lambda: self.program.text(name).endswith(text[:count])

        plain = ""
        for count, letter in enumerate(text, 1):
            if letter in ACCENT_KEYS:
                if plain:
                    xdotool("type", "--delay", "30", plain)
                    plain = ""
                chord("alt", ACCENT_KEYS[letter], until=lambda c=count: wait_until(typed(c)))
            else:
                plain += letter
        if plain:
            xdotool("type", "--delay", "30", plain)
        if not wait_until(lambda: self.program.text(name) == before + text):
            raise RuntimeError(f"{name!r} holds {self.program.text(name)!r} after typing {text!r}")
        if plain:
            self.speech.wait_for_echo(plain, began)

    def choose(self, menu_name, item_name, title, checked=None, activate=True):
        """Goes to the item `item_name` of the menu `menu_name` with Alt and the arrow keys, then
        activates it with Return (unless `activate` is false). Each menu and item on the way must
        be heard before the next key, a check item with the state it has; the item chosen, when
        `checked` is given, with that state."""
        path = self.program.menu_path(menu_name, item_name)
        began = len(self.speech.all())
        for step, (name, target) in enumerate(path, 1):
            self.speech.mark()
            if name == "alt":
                alt()
            else:
                key(name)
            if target.getRole() in Program.CHECK_ITEM_ROLES:
                state = checked if step == len(path) and checked is not None else is_checked(target)
                heard = check_item(target.name, state)
                shown = f"{target.name!r} {'checked' if state else 'not checked'}"
            else:
                heard, shown = target.name, repr(target.name)
            check(self.speech.wait_for([heard]) is not None, f"{shown} is heard in the menu")
        self.speech.show_step(title, since=began)
        if activate:
            key("Return")

    def still_answers(self, name):
        """The program answers a screen reader's question at once: a frozen program leaves the
        question unanswered until AT-SPI gives up."""
        asked = time.monotonic()
        try:
            self.program.text(name)
            answered = time.monotonic() - asked < 2.0
        except Exception:  # noqa: BLE001 -- a time-out of the bus is the failure looked for
            answered = False
        check(answered, f"the program still answers after moving in {name!r}")

    def move_by_word_and_letter(self, name, steps=None):
        """Moves in the typed text, each move heard: by default Ctrl+Left from the end, where Qt's
        own text interface froze the program, then back with Ctrl+Right, the first Ctrl+Right
        from the start (the first word of a text of two), and from the start by letter and by
        word. `steps` are other moves: each a key and the word heard, or None where what is heard
        is not checked (it is printed)."""
        speech = self.speech
        typed = self.program.text(name)
        words = typed.split()
        if steps is None:
            steps = [("ctrl+Left", words[-1]), ("ctrl+Right", None), ("Home", typed[0])]
            if len(words) > 1:
                steps += [("ctrl+Right", words[0]), ("Home", typed[0])]
            steps += [("Right", typed[1] if len(typed) > 1 else None), ("ctrl+Right", None),
                      ("ctrl+Right", None), ("End", None)]
        for keys, heard in steps:
            speech.mark()
            # A word or letter heard is an utterance of its own, a word with what follows it
            # (the spaces, a sign), never with what comes before it.
            wanted = None if heard is None else re.compile(r"^" + re.escape(heard) + r"\b")

            def spoken():
                if wanted is None:
                    speech.settle(quiet=0.4)
                    return True
                took = speech.wait_for([wanted])
                speech.settle(quiet=0.3)
                return took

            if "+" in keys:
                took = chord(*keys.split("+"), until=spoken)
            else:
                key(keys)
                took = spoken()
            speech.show_step(f"{keys} in {name!r}")
            if heard is not None:
                check(took is not None, f"{heard!r} is heard after {keys}")
        self.still_answers(name)

    def ask_question(self, hidden=False):
        """Space on "Fro": the question drawn must be heard whole with no other key pressed, and
        the focus go to the answer field. Gives the infinitive and the person asked."""
        speech, program = self.speech, self.program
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
            print(f"  heard {waiting - pressed + took:.2f} s after the key", flush=True)
        if hidden:
            check(infinitive == "", "the infinitive is hidden")
            check("Verb:" not in " ".join(speech.since_mark()), "and not heard")
        focused = program.find(pyatspi.ROLE_TEXT, "Äntwert")
        check(focused.getState().contains(pyatspi.STATE_FOCUSED), "the focus is in the answer field")
        return infinitive, person

    def explore_answer(self, text):
        """In the typed answer: moves by word and letter, an accent key heard as the letter it
        types, and back to the field from the button, the whole text heard selected."""
        speech = self.speech
        self.move_by_word_and_letter("Äntwert")
        speech.mark()
        took = chord("alt", ACCENT_KEYS["ä"], until=lambda: speech.wait_for(["ä"]))
        speech.show_step("Alt+4 in the answer")
        check(took is not None, "the letter typed by Alt+4 is heard")
        key("BackSpace")
        if not wait_until(lambda: self.program.text("Äntwert") == text):
            raise RuntimeError(f"the answer holds {self.program.text('Äntwert')!r}, not {text!r}")
        key("Tab")
        speech.mark()
        key("shift+Tab")
        took = speech.wait_for([f"{text} selected"])
        speech.show_step("Shift+Tab back to the filled answer")
        check(took is not None, f"{text!r} is heard whole, selected")

    def answer(self, text, explore=False):
        """Types `text` as the answer and presses "Fro" (Tab, Space): the verdict and the points
        must be heard, and the focus stay on the button. Gives the verdict."""
        speech, program = self.speech, self.program
        self.type_into("Äntwert", text)
        if explore:
            self.explore_answer(text)
        key("Tab")
        speech.mark()
        key("space")
        speech.settle()
        verdict = program.text("Bewäertung")
        wanted = [verdict, "Punkten", program.text("Punkten")]
        took = speech.wait_for(wanted)
        speech.show_step(f"Space on \"Äntwert\" after typing {text!r}")
        check(took is not None, "the verdict and the points are heard: " + " | ".join(wanted))
        button = program.find(pyatspi.ROLE_PUSH_BUTTON, "Fro")
        check(button.getState().contains(pyatspi.STATE_FOCUSED), "the focus stays on the button")
        return verdict

    def read_conjugation(self, typed, earlier_forms):
        """Types `typed` into the conjugation input box and reads the window that opens: its
        title, the six cells of its grid with their headers, its explanation line by line. Gives
        the explanation's lines and the grid's forms."""
        speech, program = self.speech, self.program
        self.type_into(CONJ_PROMPT, typed)
        speech.mark()
        key("Return")
        dialog = program.window(CONJ_TITLE)
        title = program.label(r"Indikativ Präsens vum Verb: .*", dialog)
        took = speech.wait_for([CONJ_TITLE, title, "Zoumaachen"])
        speech.show_step(f"the conjugation window opens for {typed!r}")
        check(took is not None, f"the window, its title {title!r} and \"Zoumaachen\" are heard")

        # Into the grid, then through its six cells with the arrow keys.
        grid = program.find(pyatspi.ROLE_TABLE, "Konjugatiounstabell", dialog)
        table = grid.queryTable()
        forms = {table.getAccessibleAt(row, column).name for row in range(3)
                 for column in range(2)}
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

        # Into the explanation, then line by line with the down arrow, each key once the line
        # before it is heard: the caret is read through AT-SPI, and the line it stands on must
        # be said. (A pause of fixed length after each key, on a loaded machine, ended the reading
        # before Orca had said the last line.)
        memo = program.find(pyatspi.ROLE_TEXT, "Erklärung", dialog)
        text = memo.queryText()
        lines = [line for line in text.getText(0, -1).split("\n") if line]
        count = text.characterCount

        def line_at_caret():
            """The line of the field that holds the caret, as the field wraps it."""
            caret = memo.queryText().caretOffset
            piece, start, end = memo.queryText().getTextAtOffset(
                caret, pyatspi.TEXT_BOUNDARY_LINE_START)
            return caret, piece, end

        speech.mark()
        key("Tab")
        wait_until(lambda: memo.getState().contains(pyatspi.STATE_FOCUSED))
        caret, line, end = line_at_caret()
        took = speech.wait_for([memo.name, line.strip()])
        heard = list(speech.since_mark())
        speech.show_step("Tab to the explanation")
        check(took is not None, f"the explanation and its first line are heard: {line.strip()!r}")
        while end < count:
            speech.mark()
            key("Down")
            check(wait_until(lambda: line_at_caret()[0] != caret),
                  "Down moves the caret to the next line")
            caret, line, end = line_at_caret()
            took = speech.wait_for([line.strip()])
            speech.show_step("Down in the explanation")
            heard.extend(speech.since_mark())
            check(took is not None, f"the line at the caret is heard: {line.strip()!r}")
        # The field's name, role and description come with the first line; the rest is the text.
        told = {normal(memo.name + " read only text."), normal(memo.description + "."), "tab"}
        joined = normal(" ".join(u for u in heard if u not in told))
        for line in lines:
            check(normal(line) in joined, f"the explanation line is heard: {line!r}")
        return lines, forms


# The steps of the session, in order; each starts and ends in the main window, with the focus
# on "Fro" or in the answer field.

def hear_main_window(session):
    """The main window, given the focus, is heard with its title and its button "Fro"."""
    focus_window(MAIN_TITLE)
    fro = session.program.find(pyatspi.ROLE_PUSH_BUTTON, "Fro").name
    check(session.speech.wait_for([MAIN_TITLE, fro]) is not None,
          "Orca reads the main window and its button \"Fro\"")
    session.speech.show_step("the main window gets the focus")


def set_question_count(session, count):
    """The number of questions, in its input box: the prompt and the default heard, the default
    selected; moves in the field heard."""
    speech = session.speech
    session.choose("Astellungen", "Zuel vun de Froen ...", "the settings menu", activate=False)
    speech.mark()
    key("Return")
    took = speech.wait_for(["Zuel vun de Froen", "20 selected"])
    speech.show_step("Return on \"Zuel vun de Froen ...\"")
    check(took is not None, "the input box's prompt and its text 20, selected, are heard")
    session.clear(COUNT_PROMPT)
    session.type_into(COUNT_PROMPT, count)
    session.move_by_word_and_letter(COUNT_PROMPT)
    key("Return")
    focus_window(MAIN_TITLE)


def new_exercise(session):
    session.choose("Exercice", "Neien Exercice", "the exercise menu")
    focus_window(MAIN_TITLE)


def answer_right(session, explore=False):
    infinitive, person = session.ask_question()
    right = session.expected_answer(infinitive, person)
    check(session.answer(right, explore=explore) == "Richteg!", "a right answer is judged right")


def answer_wrong(session, hidden=False):
    session.ask_question(hidden=hidden)
    verdict = session.answer("x")
    check(verdict.startswith("Falsch! Richteg = "), "a wrong answer is judged wrong")


def hide_infinitive(session, hidden):
    """"Infinitiv verstoppen", heard with its state before and after it is chosen."""
    session.choose("Astellungen", "Infinitiv verstoppen",
                   "the settings menu, to " + ("hide" if hidden else "show") + " the infinitive",
                   checked=not hidden)
    session.choose("Astellungen", "Infinitiv verstoppen", "the settings menu again",
                   checked=hidden, activate=False)
    key("Escape", "Escape")
    focus_window(MAIN_TITLE)


def answer_last(session):
    """The last question answered: the end message is heard."""
    speech = session.speech
    session.ask_question()
    session.type_into("Äntwert", "x")
    key("Tab")
    speech.mark()
    key("space")
    took = speech.wait_for(["Enn vum Exercice..."])
    speech.show_step("Space on \"Äntwert\" after the last question")
    check(took is not None, "the end message is heard")
    key("Return")
    focus_window(MAIN_TITLE)


def fro_after_end(session):
    """"Fro" does nothing after the end, and says why."""
    speech = session.speech
    speech.mark()
    key("space")
    took = speech.wait_for(["Den Exercice ass eriwwer."])
    speech.show_step("Space on \"Fro\" after the end")
    check(took is not None, "the end of the exercise is heard again")


def conjugate(session, typed, lines, explore=None):
    """The conjugation window for `typed`, read whole, with `lines` lines of explanation; with
    `explore`, that text typed first and moved in."""
    speech = session.speech
    session.choose("Exercice", "Konjugatioun", "the exercise menu, for a conjugation",
                   activate=False)
    speech.mark()
    key("Return")
    took = speech.wait_for([CONJ_PROMPT])
    speech.show_step("Return on \"Konjugatioun\"")
    check(took is not None, "the input box's prompt is heard")
    if explore:
        session.type_into(CONJ_PROMPT, explore)
        session.move_by_word_and_letter(CONJ_PROMPT)
        session.clear(CONJ_PROMPT)
        session.type_into(CONJ_PROMPT, ELIDED)
        over_elision(session, CONJ_PROMPT)
        session.clear(CONJ_PROMPT)
    explanation, session.forms = session.read_conjugation(typed, session.forms)
    check(len(explanation) == lines, f"{len(explanation)} explanation lines for {typed!r}")
    key("Tab", "space")
    focus_window(MAIN_TITLE)


# A word after an elided one: Qt's word moves stop before and after the apostrophe.
ELIDED = "d'Verb"


def over_elision(session, name):
    """Ctrl+Left from the end of "d'Verb" to its start, then Ctrl+Right back: "Verb" and "d" are
    heard, the apostrophe on its own, and never "'Verb" as a word."""
    began = len(session.speech.all())
    session.move_by_word_and_letter(name, [("ctrl+Left", "Verb"), ("ctrl+Left", None),
                                           ("ctrl+Left", "d"), ("ctrl+Right", "d"),
                                           ("ctrl+Right", None), ("ctrl+Right", "Verb")])
    said = session.speech.all()[began:]
    check(not any(re.search(r"(^|\s)('|apostrophe\s*)Verb", u) for u in said),
          "\"'Verb\" is never heard as a word")


def about_notice(session):
    """The About notice: heard as it opens, closed with Escape."""
    speech, program = session.speech, session.program
    session.choose("Hëllef", "Iwwer", "the help menu", activate=False)
    speech.mark()
    key("Return")
    about = program.window(ABOUT_TITLE)
    text = program.find(pyatspi.ROLE_LABEL, lambda n: n.startswith("Tarvelon ass"), about).name
    took = speech.wait_for([ABOUT_TITLE, text.split("\n")[0]])
    speech.show_step("Return on \"Iwwer\"")
    check(took is not None, "the About notice is heard as it opens")
    key("Escape")
    check(wait_until(lambda: not about.getState().contains(pyatspi.STATE_SHOWING), timeout=5),
          "Escape closes the notice")
    focus_window(MAIN_TITLE)


def leave(session):
    session.choose("Exercice", "Verloossen", "the exercise menu, to leave")
    try:
        status = session.tarvelon.wait(timeout=30)
    except subprocess.TimeoutExpired:
        status = None
    check(status == 0, f"\"Verloossen\" ends the program (exit status {status})")


# A five-question exercise to its end (right and wrong answers, one with the infinitive hidden),
# the conjugation window for a listed verb and for "sech " with one the list does not hold, the
# About notice, and the way out.
STEPS = [
    (hear_main_window, {}),
    (set_question_count, {"count": "5"}),
    (new_exercise, {}),
    (answer_right, {"explore": True}),
    (answer_wrong, {}),
    (hide_infinitive, {"hidden": True}),
    (answer_wrong, {"hidden": True}),
    (hide_infinitive, {"hidden": False}),
    (answer_right, {}),
    (answer_last, {}),
    (fro_after_end, {}),
    (conjugate, {"typed": "léieren", "lines": 1, "explore": "halen"}),
    (conjugate, {"typed": "sech fléiwen", "lines": 3}),
    (about_notice, {}),
    (leave, {}),
]


def start_orca(work, env):
    """Orca, its speech written to a debug file; gives the process and its Speech. Orca ends at
    once when another Orca of this user runs (another test that started it since this one
    looked): then this one waits for that one to end, and starts Orca again."""
    debug = os.path.join(work, "orca.debug")
    orca_output = os.path.join(work, "orca.out")
    speech = Speech(debug)

    def started():
        return "Screen reader on" in " ".join(speech.all())

    for _ in range(3):
        wait_for_other_orcas()
        if os.path.exists(debug):
            os.remove(debug)
        orca = subprocess.Popen(["/usr/bin/python3", "-c", ORCA_WRAPPER, debug, "--debug-file",
                                 debug, "-u", os.path.join(work, "orca")], env=env,
                                stdout=open(orca_output, "w"), stderr=subprocess.STDOUT)
        wait_until(lambda: started() or orca.poll() is not None, timeout=60)
        if started() and orca.poll() is None:
            return orca, speech
        if orca.poll() is None:
            orca.kill()
        orca.wait()
        if not other_orcas():
            break
    said = open(orca_output, errors="replace").read().strip()
    raise RuntimeError("Orca did not start" + (f": {said}" if said else ""))


def run(args):
    work = tempfile.mkdtemp(prefix="tarvelon-orca-")
    processes = []
    try:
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
        # Orca first, as a learner's desktop has it running before the program starts.
        orca, speech = start_orca(work, env)
        processes.append(orca)
        program_log = open(os.path.join(work, "program.log"), "w")
        tarvelon = subprocess.Popen([args.program], cwd=args.data, env=env, stdout=program_log,
                                    stderr=subprocess.STDOUT)
        processes.append(tarvelon)
        session = Session(args, speech, Program())
        session.tarvelon, session.forms = tarvelon, set()
        for step, arguments in STEPS:
            step(session, **arguments)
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
