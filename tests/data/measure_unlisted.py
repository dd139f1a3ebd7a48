#!/usr/bin/env python3
"""How well the conjugation display does on the dictionary's verbs that the list does not hold.

Runs tarvelon-conjugate over every infinitive of dictionary-lb and counts, per explanation
category, the verbs whose forms all agree with the dictionary: a measure for choosing which base
verbs to list. With --document, it checks that the document gives the figure it measured (the test
data.unlisted_figure).
Usage: measure_unlisted.py CONJUGATE [FAILURES_OUT] [--document docs/data.md]   (from the repository root)
"""
import argparse
import collections
import re
import subprocess
import sys
from pathlib import Path

parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("conjugate", help="the tarvelon-conjugate program")
parser.add_argument("failures", nargs="?", default="/dev/null",
                    help="file for the verbs that get a form wrong, one a line")
parser.add_argument("--document", help="document whose figure of the unlisted verbs to check")
args = parser.parse_args()

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
import make_verbes as m  # noqa: E402  (the dictionary reader and the n-rule)

hs = m.Hunspell(m.DICT)
dic = (m.ROOT / "third_party" / "dictionary-lb" / "index.dic").read_text().splitlines()
verbs = sorted({l.split("/")[0].split()[0] for l in dic if "po:verb" in l})
out = subprocess.run([str(m.Path(args.conjugate).resolve())], input="\n".join(verbs) + "\n", capture_output=True,
                     text=True, cwd=m.ROOT / "data").stdout.splitlines()
TAGS = m.TAGS
def lemmas(inf):
    return {a.split('st:')[1].split()[0] for a in hs.analyze(inf) if 'po:verb' in a and ' is:' not in a}
def ok(word, L, tag):
    for a in hs.analyze(word):
        if 'st:' in a and a.split('st:')[1].split()[0] in L and 'is:ip' in a and f'is:{tag}' in a:
            return True
    return False
stats = collections.Counter(); fails = []
for line in out:
    cells = line.split('\t')
    inf, cat, six = cells[0], cells[1], cells[2:]
    if cat == 'listed': continue
    L = lemmas(inf)
    if not L: continue
    # persons the dictionary has at all
    good = 0; tot = 0; bad = []
    for i, cell in enumerate(six):
        has = any(ok(g, L, TAGS[i]) for g in hs.generate(inf, f'is:ip is:{TAGS[i]}'))
        if not has: continue
        tot += 1
        t = cell.split(' ')
        if len(t) == 2: cands = [t[1]]
        elif len(t) == 3:
            p = t[2]; cands = [m.nrule(p, f) + f for f in (t[1], t[1] + 'n', t[1] + 'nn')]
        else: cands = []
        if any(ok(c, L, TAGS[i]) for c in cands): good += 1
        else: bad.append(TAGS[i])
    if tot == 0: continue
    stats[cat, good == tot] += 1
    if good != tot: fails.append((inf, cat, bad, six))
tot = sum(stats.values())
right = sum(v for (c, g), v in stats.items() if g)
print('unlisted verbs', tot, 'all right', right, dict(stats))
with open(args.failures, 'w') as f:
    for x in fails: f.write(f'{x[0]}\t{x[1]}\t{",".join(x[2])}\t{" | ".join(x[3])}\n')
if args.document:
    said = f"{right:,} of {tot:,} get all their forms right ({100 * right / tot:.1f}%)"
    text = " ".join(Path(args.document).read_text().split())
    if said not in text:
        found = re.search(r"[\d,]+ of [\d,]+ get all their forms right \([\d.]+%\)", text)
        print(f"{args.document} says \"{found.group(0) if found else 'nothing of it'}\" where the "
              f"measure gives \"{said}\"")
        sys.exit(1)
