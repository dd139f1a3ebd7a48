// A teacher's own list on the page: read from the disk in the browser, checked as
// `tarvelon-conjugate --check` checks it, reported line by line as text, then drilled; what is
// not a verb list is refused with its reason, and the list in use stays.
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, describe, test} from 'node:test';

import {config, listedVerbs, openPage, serveSite, texts} from './support.mjs';

const site = serveSite();
let folder;
before(() => {
  folder = mkdtempSync(join(tmpdir(), 'tarvelon-lists-'));
});
after(() => {
  rmSync(folder, {recursive: true, force: true});
});

// One line of verbes.txt: the fields at their columns (1, 21, 22, 26, 27, 31, 51, 76).
function verbLine(verb, {usage = ' ', reflexive = ' ', prefix = ' ', conjugation = 'R',
  german = '', french = '', metaphony = ''} = {}) {
  const pad = (text, width) => text + ' '.repeat(Math.max(0, width - [...text].length));
  return (pad(verb, 20) + usage + pad(reflexive, 4) + prefix + pad(conjugation, 4) +
      pad(german, 20) + pad(french, 25) + metaphony).trimEnd();
}

// Writes the files of one list into a folder of its own: {name: text or bytes}.
function writeList(name, files) {
  const dir = join(folder, name);
  spawnSync('mkdir', ['-p', dir]);
  for (const [file, content] of Object.entries(files)) writeFileSync(join(dir, file), content);
  return dir;
}

// Chooses the files (paths) and presses the button; gives the page's message and report.
async function load(page, verbs, irregulars) {
  await page.setInputFiles('#verbs-file', verbs ? [verbs] : []);
  await page.setInputFiles('#irregulars-file', irregulars ? [irregulars] : []);
  await page.click('#load-list');
  await page.waitForFunction(() => !document.getElementById('list-message').hidden);
  return {
    message: await page.locator('#list-message').textContent(),
    reportShown: await page.isVisible('#list-report'),
    problems: await texts(page, '#list-problems li'),
    summary: await page.locator('#list-summary').textContent(),
  };
}

// What a draw asks: the infinitive shown.
async function drawnInfinitive(page) {
  await page.click('#btQuestion');
  const infinitive = await page.locator('#edVerb').textContent();
  await page.click('#btQuestion');
  return infinitive;
}

describe('a teacher\'s list that is one', () => {
  test('planted mistakes reported as the conjugator\'s --check reports them, then drilled',
      async () => {
        const dir = writeList('planted', {
          'verbes.txt': [
            '# Mäi Lëscht fir d\'Klass',
            verbLine('spillen', {german: 'spielen', french: 'jouer'}),
            verbLine('sinn', {conjugation: 'I', german: 'sein', french: 'être'}),
            verbLine('schwätzen', {german: 'sprechen', french: 'parler'}) + '\tx',
            verbLine('fueren', {conjugation: 'M', german: 'fahren', french: 'conduire'}),
            verbLine('laachen', {conjugation: 'Q', german: 'lachen', french: 'rire'}),
            '   ',
            verbLine('spillen', {german: 'spielen', french: 'jouer'}),
          ].join('\n') + '\n',
          'irreguliers.txt': '[goen]\nsg1=ginn\n[sinn]\nsg1=sinn\nsg2=bass\n',
        });
        const {page, problems} = await openPage(site.browser, site.server.url);
        const shown = await load(page, join(dir, 'verbes.txt'), join(dir, 'irreguliers.txt'));

        const check = spawnSync(config.conjugator, ['--check', '--data', dir], {encoding: 'utf8'});
        assert.equal(check.status, 1, 'the conjugator finds problems too');
        const lines = check.stdout.trimEnd().split('\n');
        const summary = lines.pop();
        assert.ok(lines.length >= 6, check.stdout);
        assert.deepEqual(shown.problems, lines.map((line) => line.replaceAll(`${dir}/`, '')));
        const [, verbs, sections, found] =
            /^checked (\d+) verbs and (\d+) irregular sections: (\d+) problems found$/.exec(summary);
        assert.equal(shown.summary, `${verbs} Verben an ${sections} Sektioune mat onreegelméissege` +
            ` Forme gelies: ${found} Problemer fonnt.`);
        assert.equal(shown.message,
            `Déi nei Lëscht ass am Gebrauch, mat ${verbs} Verben. En neien Exercice huet ugefaangen.`);
        await page.waitForFunction((text) =>
          document.getElementById('announcer').textContent.startsWith(text), shown.summary);

        // The exercise now draws from this list alone, and the help counts it.
        const infinitives = new Set();
        for (let i = 0; i < 25; ++i) infinitives.add(await drawnInfinitive(page));
        for (const infinitive of infinitives) {
          assert.ok(['spillen', 'sinn', 'schwätzen', 'fueren', 'laachen', ''].includes(infinitive),
              infinitive);
        }
        await page.click('#mHelpHelp');
        assert.match(await page.locator('#help-text p').first().textContent(),
            new RegExp(`Lëscht mat ${verbs} Verben`));
        assert.deepEqual(problems, []);
      });

  test('markup in a list is shown as text, in the report, the question and the grid',
      async () => {
        const dir = writeList('markup', {
          'verbes.txt': verbLine('<b>fett</b>en', {german: '<img src=x>', french: '<script>x'}) +
              '\n' + verbLine('<i>a</i>en', {conjugation: '<'}) + '\n',
        });
        const {page, problems} = await openPage(site.browser, site.server.url);
        page.on('dialog', (dialog) => problems.push(`dialog: ${dialog.message()}`));
        const shown = await load(page, join(dir, 'verbes.txt'), null);
        assert.ok(shown.problems.some((line) => line.includes('"<"')), shown.problems.join('\n'));
        await page.click('#btQuestion');
        const infinitive = await page.locator('#edVerb').textContent();
        assert.ok(['<b>fett</b>en', '<i>a</i>en'].includes(infinitive), infinitive);
        await page.fill('#conj-verb', '<b>fett</b>en');
        await page.press('#conj-verb', 'Enter');
        assert.equal(await page.locator('#stTitle').textContent(),
            'Indikativ Präsens vum Verb: <b>fett</b>en');
        // Not one element was made of the list's markup.
        assert.equal(await page.locator('main b, main i, main img, main script').count(), 0);
        for (const id of ['edVerb', 'edVerbGe', 'edVerbFr', 'stTitle']) {
          assert.doesNotMatch(await page.locator(`#${id}`).innerHTML(), /</, id);
        }
        assert.deepEqual(problems, []);
      });
});

describe('what is not a verb list is refused, and the list in use stays', () => {
  const png = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13]);
  const cases = [
    {name: 'a picture', files: {'bild.png': png}, verbs: 'bild.png',
      message: '"bild.png" ass keen Textfichier: en huet Zeechen, déi an engem Text net ' +
        'virkommen. D\'Lëscht, déi am Gebrauch ass, bleift.'},
    {name: 'a letter', files: {'bréif.txt': 'Léif Elteren,\nde Cours fänkt um 8 Auer un.\n'},
      verbs: 'bréif.txt', message: /^"bréif.txt" ass keng Lëscht vu Verben: /},
    {name: 'forms without a section',
      files: {'verbes.txt': verbLine('spillen') + '\n', 'formen.txt': 'sg1=sinn\n'},
      verbs: 'verbes.txt', irregulars: 'formen.txt',
      message: /^"formen.txt" huet keng onreegelméisseg Formen: /},
    {name: 'forms with a zero byte',
      files: {'verbes.txt': verbLine('spillen') + '\n', 'formen.txt': '[sinn]\0'},
      verbs: 'verbes.txt', irregulars: 'formen.txt', message: /^"formen.txt" ass keen Textfichier/},
    {name: 'no list chosen', files: {}, verbs: null,
      message: 'Wielt fir d\'éischt de Fichier mat der Lëscht vun de Verben (verbes.txt).'},
    {name: 'a file gone before it was read', files: {'verbes.txt': verbLine('spillen') + '\n'},
      verbs: 'verbes.txt', remove: true,
      message: '"verbes.txt" konnt net gelies ginn. D\'Lëscht, déi am Gebrauch ass, bleift.'
          .replace(/^/, 'De Fichier ')},
  ];
  for (const c of cases) {
    test(c.name, async () => {
      const dir = writeList(c.name.replaceAll(' ', '-'), c.files);
      const {page, problems} = await openPage(site.browser, site.server.url);
      await page.click('#btQuestion');  // a question is open
      const caption = await page.locator('#laQuestion').textContent();
      const verbs = c.verbs && join(dir, c.verbs);
      await page.setInputFiles('#verbs-file', verbs ? [verbs] : []);
      await page.setInputFiles('#irregulars-file', c.irregulars ? [join(dir, c.irregulars)] : []);
      if (c.remove) rmSync(verbs);
      await page.click('#load-list');
      await page.waitForFunction(() => !document.getElementById('list-message').hidden);
      const message = await page.locator('#list-message').textContent();
      if (typeof c.message === 'string') {
        assert.equal(message, c.message);
      } else {
        assert.match(message, c.message);
      }
      assert.equal(await page.isVisible('#list-report'), false);
      // The open question is still the one to answer, on the shipped list.
      assert.equal(await page.locator('#laQuestion').textContent(), caption);
      assert.equal(await page.locator('#btQuestion').textContent(), 'Äntwert');
      await page.click('#mHelpHelp');
      assert.match(await page.locator('#help-text p').first().textContent(),
          new RegExp(`Lëscht mat ${listedVerbs().length} Verben`));
      assert.deepEqual(problems.filter((p) => !p.startsWith('failed: ')), []);
    });
  }
});
