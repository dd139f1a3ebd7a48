#!/usr/bin/env python3
"""Runs tarvelon-conjugate over a large generated input and writes everything it printed to one file.

Two runs: one with the shipped data/ files, one with a generated verb list and irregular-forms file
whose flags take every value the engine tests (and a few it does not). Each input holds every
written form of every listed verb, with and without "sech ", every prefix on every listed verb,
and many random texts with accented letters, hyphens, blanks and malformed UTF-8. Everything comes
from fixed seeds, so two runs of the same program give the same file: compare two snapshots with
cmp to show that a change of the engine leaves the conjugator's output as it was.

    scripts/conjugate-snapshot.py build/tools/tarvelon-conjugate /tmp/snapshot.txt
"""
import random
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]

SEPARABLE = ("an aus bäi bevir blo blouss breet brooch derbäi derduerch derfir dergéint dernieft "
             "dertëschent dervun dicht do doheem dohin dout dran drënner drop drun duer duerch ëm "
             "ënner entgéint eran eraus erbäi erduerch erëm eriwwer erof erop erun ervir ewech "
             "fest fort hannescht hier hin iwwer kennen mat no of op un vir zeréck zou").split()
INSEPARABLE = "be ent ënner er ge iwwer mëss ver zer de des dis re konter trans poly".split()
LETTERS = list("abcdefghijklmnopqrstuvwxyz") + ["ä", "ö", "ü", "é", "ë", "è", "Ä", "É", "B", "Z"]
ENDS = ["en", "nen", "men", "wen", "den", "dden", "ren", "éieren", "héieren", "ootmen", "ssen",
        "xen", "zen", "ten", "een", "n", "e", "mix", "box", "äen", "ämen"]
ODD = [b"\xc3", b"\xa9", b"\xe2\x82", b"\xf0\x9f\x98\x80", b"\xed\xa0\x80", b"\xc0\xaf", b"\xff",
       b"\t", b" ", b"-", b"\r"]


def written_forms(verb):
    forms = {verb, verb.replace("-", "")}
    forms.add(verb.replace("n-", "", 1).replace("-", ""))
    return forms


def random_word(rng):
    word = "".join(rng.choice(LETTERS) for _ in range(rng.randint(0, 7)))
    return word + rng.choice(ENDS)


def random_bytes(rng):
    parts = []
    for _ in range(rng.randint(1, 6)):
        choice = rng.random()
        if choice < 0.5:
            parts.append(random_word(rng).encode())
        elif choice < 0.8:
            parts.append(rng.choice(ODD))
        else:
            parts.append(rng.choice(SEPARABLE + INSEPARABLE).encode())
    return b"".join(parts)


def input_lines(verbs, rng, random_count):
    lines = []
    for verb in verbs:
        for form in sorted(written_forms(verb)):
            lines += [form, "sech " + form, form.capitalize(), "sech  " + form]
        base = verb.split("-", 1)[-1]
        for prefix in SEPARABLE + INSEPARABLE:
            lines += [prefix + base, prefix[:-1] + base if prefix.endswith("n") else prefix + "-" + base]
    for _ in range(200):
        word = random_word(rng)
        for prefix in SEPARABLE + INSEPARABLE:
            lines.append(prefix + word)
    lines += ["", "a", "abc", "sech", "sech ", "sech x", "-éieren", "éieren", "xéieren"]
    data = b"\n".join(line.encode() for line in lines) + b"\n"
    data += b"".join(random_bytes(rng) + rng.choice([b"\n", b"\r\n"]) for _ in range(random_count))
    return data + b"ofbidden\r"  # a last line with no line end, its CR kept


def padded(text, width):
    return text[:width] + " " * max(0, width - len(text))


def generated_data(rng):
    """A verb list and an irregular-forms file with every flag value in every combination."""
    usages = ["P", "p", "I", "i", " ", "?", "ä"]
    reflexives = ["D", "d", "-", " ", "é"]
    prefix_kinds = ["S", "I", " ", "-", "s"]
    classes = ["R", "S", "M", "I", "?", " ", "m", "ö"]
    verbs, lines, sections = [], ["# generated"], []
    for i in range(3000):
        base = random_word(rng)
        kind = prefix_kinds[i % len(prefix_kinds)]
        prefix = rng.choice(SEPARABLE + INSEPARABLE + ["", "x"])
        verb = prefix + "-" + base if prefix and i % 3 else base
        if i % 97 == 0:
            verb += "-" + random_word(rng)
        conj = classes[i // 5 % len(classes)]
        line = (padded(verb, 20) + usages[i % len(usages)] + reflexives[i // 7 % len(reflexives)]
                + "   " + kind + conj + "   " + padded(base + "en", 20) + padded("faire", 25))
        if conj == "M" and i % 11:
            line += rng.choice(["", prefix]) + base[:-2] + "äs," + base[:-2] + "ät"
        elif conj == "M":
            line += base + "s"
        lines.append(line)
        verbs.append(verb[:20].rstrip(" "))
        if conj == "I" or i % 13 == 0:
            sections.append(verb.split("-", 1)[-1] if i % 4 else base)
    irregulars = []
    keys = ["sg1", "sg2", "sg3", "pl1", "pl2", "pl3"]
    for n, section in enumerate(sections):
        irregulars.append("[" + (section.upper() if n % 17 == 0 else section) + "]")
        for k, key in enumerate(keys):
            if (n + k) % 9:
                irregulars.append(key + "=" + rng.choice(["", "b", "m", "h", "ä", "n"]) + section[:3] + "x" * k)
    return "\n".join(lines) + "\n", "\n".join(irregulars) + "\n", verbs


def run(program, folder, data):
    (folder / "input.txt").write_bytes(data)
    with open(folder / "input.txt", "rb") as stdin:
        done = subprocess.run([program], cwd=folder, stdin=stdin, capture_output=True, check=True)
    return done.stdout


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: conjugate-snapshot.py PROGRAM OUTPUT")
    program, output = str(Path(sys.argv[1]).resolve()), Path(sys.argv[2])
    rng = random.Random(20240611)
    with tempfile.TemporaryDirectory() as scratch:
        shipped = Path(scratch) / "shipped"
        shipped.mkdir()
        for name in ("verbes.txt", "irreguliers.txt"):
            shutil.copy(ROOT / "data" / name, shipped / name)
        listed = [line[:20].rstrip(" ") for line in
                  (ROOT / "data" / "verbes.txt").read_text(encoding="utf-8").splitlines()
                  if line and not line.startswith("#")]
        result = run(program, shipped, input_lines(listed, rng, 100000))

        generated = Path(scratch) / "generated"
        generated.mkdir()
        verb_list, irregulars, verbs = generated_data(rng)
        (generated / "verbes.txt").write_text(verb_list, encoding="utf-8")
        (generated / "irreguliers.txt").write_text(irregulars, encoding="utf-8")
        result += run(program, generated, input_lines(verbs, rng, 100000))
    output.write_bytes(result)
    lines = result.count(b"\n")
    print(f"{output}: {lines} lines, {len(result)} bytes")


if __name__ == "__main__":
    main()
