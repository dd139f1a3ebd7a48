#!/usr/bin/env python3
"""Builds data/verbes.txt and data/irreguliers.txt from tests/data/verbs-source.txt.

For every verb the Luxembourgish spelling dictionary (dictionary-lb, read through libhunspell)
gives the six present forms; the script picks the simplest conjugation class that yields exactly
those forms (R, then S, then M with the stored second and third person singular, then I with all
six forms in the irregular file) and writes the fixed-column lines. The prefixes, endings and
letter lists are the engine's own, read from engine/tables.h.

Usage: python3 scripts/make_verbes.py [--out DIR] [--dictionary BASE]
writes both files into data/, or into DIR, from the dictionary that scripts/fetch-dictionary.sh
puts into third_party/ (or BASE.aff / BASE.dic). The shipped files are the result: the test
data.generated checks that they still are, and data.dictionary checks their forms.
"""
import argparse
import ctypes
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
SOURCE = ROOT / "tests" / "data"
DICT = ROOT / "third_party" / "dictionary-lb" / "index"
TAGS = ["1ps", "2ps", "3ps", "1pp", "2pp", "3pp"]


def engine_table(name):
    """The entries of one table of engine/tables.h ("Name{{"a", "b", ...}}"), in order."""
    text = (ROOT / "engine" / "tables.h").read_text()
    found = re.search(r"\b" + name + r"\s*\{\s*\{(.*?)\}\s*\}", text, re.S)
    if not found:
        raise SystemExit(f"engine/tables.h: no table {name}")
    return re.findall(r'"([^"]*)"', found.group(1))


ENDINGS = engine_table("Endings")
INSEPARABLE = engine_table("InseparablePrefixes")
SEPARABLE = engine_table("SeparablePrefixes")
NRULE = set(engine_table("NRuleConsonants"))
CONSONANTS = set(engine_table("Consonants"))
MIX_BOX = set(engine_table("MixBox"))
# The vowels before which the stem's vowel is doubled (engine/spelling.cpp).
VOWELS7 = set("iuoaäöü")

# Forms chosen where the dictionary offers more than one, for a base verb and every verb built on
# it: (base verb, person index) -> form without prefix. The dictionary gives "doen" and its
# variant "dinn" the same forms and files both "doen" and "dinn" for the first persons and the
# third person plural; "doen" goes like "soen" (ech doen, mir doen, si doen), its variant keeps
# "dinn" there.
PREFERRED = {("doen", 0): "doen", ("doen", 3): "doen", ("doen", 5): "doen",
             ("dinn", 0): "dinn", ("dinn", 3): "dinn", ("dinn", 5): "dinn",
             ("falen", 1): "fäls", ("falen", 2): "fält",
             ("kréien", 1): "kriss", ("kréien", 2): "kritt", ("kréien", 4): "kritt",
             ("wëllen", 2): "wëll", ("wäerten", 5): "wäerten", ("geheien", 2): "geheit"}
# Forms that the dictionary knows but does not generate (checked by analysing them).
EXTRA = {("sinn", 1): "bass", ("sinn", 2): "ass", ("iessen", 1): "ëss", ("iessen", 2): "ësst"}
# Forms that the dictionary lacks or files wrongly; each one is in tests/data/allowlist.txt with
# its reason, but for the second person plural of a verb whose stem ends in t, which the dictionary
# files as the third person plural for every such verb (the data test knows that slip).
# (verb, person index) -> form.
FORCED = {("loossen", 1): "léiss", ("loossen", 2): "léisst", ("wäerten", 0): "wäert",
          ("wäerten", 4): "wäert",
          ("brauchen", 2): "brauch", ("kaschten", 4): "kascht", ("fäerten", 4): "fäert",
          ("mussen", 0): "muss", ("mussen", 2): "muss", ("dierfen", 0): "däerf",
          ("dierfen", 1): "däerfs", ("dierfen", 2): "däerf",
          ("ver-loossen", 1): "léiss", ("ver-loossen", 2): "léisst", ("leeschten", 4): "leescht",
          ("houschten", 4): "houscht", ("ënner-riichten", 4): "riicht",
          ("lëften", 4): "lëft", ("be-deiten", 4): "deit", ("iwwer-nuechten", 4): "nuecht",
          ("un-schalten", 4): "schalt", ("aus-schalten", 4): "schalt", ("an-riichten", 4): "riicht"}


class Hunspell:
    def __init__(self, base):
        self.lib = ctypes.CDLL("libhunspell-1.7.so.0")
        lib = self.lib
        lib.Hunspell_create.restype = ctypes.c_void_p
        lib.Hunspell_create.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
        pp = ctypes.POINTER(ctypes.POINTER(ctypes.c_char_p))
        lib.Hunspell_generate2.argtypes = [ctypes.c_void_p, pp, ctypes.c_char_p,
                                           ctypes.POINTER(ctypes.c_char_p), ctypes.c_int]
        lib.Hunspell_analyze.argtypes = [ctypes.c_void_p, pp, ctypes.c_char_p]
        lib.Hunspell_free_list.argtypes = [ctypes.c_void_p, pp, ctypes.c_int]
        self.h = lib.Hunspell_create(f"{base}.aff".encode(), f"{base}.dic".encode())

    def _list(self, out, n):
        items = [out[i].decode() for i in range(n)]
        self.lib.Hunspell_free_list(self.h, ctypes.byref(out), n)
        return items

    def generate(self, word, desc):
        out = ctypes.POINTER(ctypes.c_char_p)()
        arr = (ctypes.c_char_p * 1)(desc.encode())
        n = self.lib.Hunspell_generate2(self.h, ctypes.byref(out), word.encode(), arr, 1)
        return self._list(out, n)

    def analyze(self, word):
        out = ctypes.POINTER(ctypes.c_char_p)()
        n = self.lib.Hunspell_analyze(self.h, ctypes.byref(out), word.encode())
        return self._list(out, n)


def nrule(word, nxt):
    if not word.endswith("n") or not nxt or nxt[0] not in NRULE:
        return word
    word = word[:-1]
    return word[:-1] if word.endswith("n") else word


def adjust_stem(stem, ending):
    L = stem[-1:] if stem else ""
    P = stem[-2:-1] if len(stem) >= 2 else ""
    E = ending[:1]
    if E not in ("s", "t"):
        return stem
    if L == "w":
        stem = stem[:-1] + "f"
    elif L == "d":
        stem = stem[:-2] + "tt" if P == "d" else stem[:-1] + "t"
    if L in ("m", "n") and P in CONSONANTS and P != L:
        stem = stem[:-1] + "e" + L
        if stem.encode()[-5:] == b"ootem":
            stem = stem.replace("ootem", "otem", 1)
    if stem in MIX_BOX or L not in CONSONANTS or P not in VOWELS7:
        return stem
    if len(stem.encode()) != 2:
        T = stem[-3:-2] if len(stem) >= 3 else ""
        if T not in CONSONANTS:
            return stem
    return stem[:-2] + (P + "e" + L if L == "r" else P + P + L)


def regular_form(source, i, cls):
    stem, ending = source[:-2], ENDINGS[i]
    if cls != "R":
        stem = adjust_stem(stem, ending)
    if stem.endswith("t") and ending == "t":
        ending = ""
    if stem[-1:] in ("s", "z", "x") and ending == "s":
        ending = ""
    if stem[-2:] == "ee" and ending == "en":
        ending = "ën"
    return stem + ending


class Verb:
    def __init__(self, line):
        cells = [c.strip() for c in line.split("|")]
        self.verb, opts, self.german, self.french = cells
        self.pronominal = "P" in opts
        self.impersonal = "I" in opts
        self.dative = "D" in opts
        self.never_pronominal = "-" in opts or self.impersonal
        self.prefix, self.base, self.kind = "", self.verb, ""
        if "-" in self.verb:
            self.prefix, self.base = self.verb.split("-", 1)
            # A prefix that the engine knows only as inseparable is inseparable; one it knows as
            # both ("ënner", "iwwer") or not at all ("heem") is separable unless marked "i".
            inseparable = self.prefix in INSEPARABLE and self.prefix not in SEPARABLE
            self.kind = "I" if (inseparable or "i" in opts) else "S"

    def joined(self):
        return nrule(self.prefix, self.base) + self.base if self.prefix else self.verb

    def stem_source(self):
        return self.joined() if self.kind == "I" else self.base

    def join_form(self, form):
        """The form as the dictionary writes it (a separable prefix in front)."""
        return nrule(self.prefix, form) + form if self.kind == "S" else form

    def full_form(self, bare):
        """A form of the base verb as the dictionary writes this verb's form (prefix in front)."""
        return nrule(self.prefix, bare) + bare if self.prefix else bare

    def split_form(self, written):
        """The reverse of join_form: the form without the separable prefix."""
        if self.kind != "S":
            return written
        for p in (self.prefix, nrule(self.prefix, "b")):
            if written.startswith(p) and nrule(self.prefix, written[len(p):]) == p:
                return written[len(p):]
        raise ValueError(f"{self.verb}: {written} does not begin with {self.prefix}")


def dictionary_forms(hs, verb):
    """Per person, the forms that the dictionary gives for this verb (joined spelling)."""
    inf = verb.joined()
    lemmas = {a.split("st:")[1].split()[0] for a in hs.analyze(inf)
              if "po:verb" in a and " is:" not in a}
    if not lemmas:  # "dinn" is filed under "doen" by the dictionary
        lemmas = {a.split("st:")[1].split()[0] for a in hs.analyze(inf) if "po:verb" in a}
    forms = []
    for i, tag in enumerate(TAGS):
        ok = []
        model = [verb.join_form(regular_form(verb.stem_source(), i, c)) for c in "RS"]
        extra = [verb.full_form(EXTRA[(verb.base, i)])] if (verb.base, i) in EXTRA else []
        if (verb.verb, i) in FORCED:
            forms.append([verb.full_form(FORCED[(verb.verb, i)])])
            continue
        preferred = PREFERRED.get((verb.base, i))
        if preferred is not None:
            extra.append(verb.full_form(preferred))
        for cand in hs.generate(inf, f"is:ip is:{tag}") + model + extra:
            for a in hs.analyze(cand):
                st = a.split("st:")[1].split()[0] if "st:" in a else ""
                if st in lemmas and "is:ip" in a and f"is:{tag}" in a and cand not in ok:
                    ok.append(cand)
        if preferred is not None:
            if verb.full_form(preferred) not in ok:
                raise ValueError(f"{verb.verb}: preferred form {preferred} not in {ok}")
            ok = [verb.full_form(preferred)]
        forms.append(ok)
    return forms


def choose(verb, forms):
    persons = [2] if verb.impersonal else range(6)
    for cls in ("R", "S"):
        if all(verb.join_form(regular_form(verb.stem_source(), i, cls)) in forms[i]
               for i in persons):
            return cls, None
    if verb.impersonal:
        return "I", None
    if all(verb.join_form(regular_form(verb.stem_source(), i, "S")) in forms[i]
           for i in (0, 3, 4, 5)) and forms[1] and forms[2]:
        return "M", None
    return "I", None


def pick(verb, forms, i):
    return verb.split_form(forms[i][0])


def main():
    parser = argparse.ArgumentParser(description="Builds verbes.txt and irreguliers.txt.")
    parser.add_argument("--out", type=Path, default=ROOT / "data",
                        help="folder to write the two files into (default: data/)")
    parser.add_argument("--dictionary", default=str(DICT),
                        help="dictionary-lb's index.aff/.dic without the extension")
    args = parser.parse_args()
    out = args.out
    hs = Hunspell(args.dictionary)
    src = SOURCE / "verbs-source.txt"
    verbs = [Verb(l) for l in src.read_text().splitlines() if l.strip() and not l.startswith("#")]
    lines, irregular, problems = [], {}, []
    for v in verbs:
        forms = dictionary_forms(hs, v)
        needed = [2] if v.impersonal else range(6)
        if any(not forms[i] for i in needed):
            problems.append(f"{v.verb}: dictionary gives no form for " +
                            ",".join(TAGS[i] for i in needed if not forms[i]))
            continue
        cls, _ = choose(v, forms)
        usage = "P" if v.pronominal else ("I" if v.impersonal else " ")
        refl = "D" if v.dative else ("-" if v.never_pronominal else " ")
        line = (f"{v.verb:<20}{usage}{refl}   {v.kind or ' '}{cls}   "
                f"{v.german:<20}{v.french:<25}")
        if cls == "M":
            sg2, sg3 = (pick(v, forms, 1), pick(v, forms, 2))
            if v.kind == "I":
                sg2, sg3 = v.join_form(sg2), v.join_form(sg3)
            line += f"{sg2},{sg3}"
        if cls == "I" and v.impersonal:
            irregular.setdefault(v.base, [None, None, pick(v, forms, 2), None, None, None])
        elif cls == "I":
            six = [pick(v, forms, i) for i in range(6)]
            if v.kind == "I":
                p = nrule(v.prefix, v.base)
                six = [f[len(p):] if f.startswith(p) else None for f in six]
            old = irregular.setdefault(v.base, six)
            if old != six:
                problems.append(f"{v.verb}: forms {six} differ from section {v.base} {old}")
        lines.append(line.rstrip())
    for base in irregular:
        if base not in {v.verb for v in verbs}:
            problems.append(f"section {base} has no listed base verb")
    header = (SOURCE / "verbes-header.txt").read_text()
    (out / "verbes.txt").write_text(header + "\n".join(lines) + "\n")
    ini = (SOURCE / "irreguliers-header.txt").read_text()
    for base, six in irregular.items():
        ini += f"\n[{base}]\n" + "".join(f"{k}={f}\n" for k, f in
                                          zip(["sg1", "sg2", "sg3", "pl1", "pl2", "pl3"], six)
                                          if f is not None)
    (out / "irreguliers.txt").write_text(ini)
    print(f"{len(lines)} verbs, {len(irregular)} irregular sections", file=sys.stderr)
    for p in problems:
        print("PROBLEM", p, file=sys.stderr)
    return 1 if problems else 0


def report_alternatives():
    """Prints the verbs for which the dictionary offers more than one form of a person."""
    hs = Hunspell(DICT)
    src = SOURCE / "verbs-source.txt"
    for l in src.read_text().splitlines():
        if not l.strip() or l.startswith("#"):
            continue
        v = Verb(l)
        forms = dictionary_forms(hs, v)
        alts = {TAGS[i]: f for i, f in enumerate(forms) if len(f) > 1}
        if alts:
            print(v.verb, alts)


if __name__ == "__main__":
    sys.exit(main())
