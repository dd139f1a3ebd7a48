// The page as a whole: the help and the About notice, no horizontal scrolling at 360 px and at
// 200 %, axe-core without a violation in light and dark, a visible focus everywhere, the
// accessibility tree read through the DevTools protocol, the Content-Security-Policy in force,
// nothing loaded from another host, the bytes it loads, and the page working offline once opened.
import assert from 'node:assert/strict';
import {readFileSync, statSync} from 'node:fs';
import {createRequire} from 'node:module';
import {join} from 'node:path';
import {describe, test} from 'node:test';

import {askNative, config, listedVerbs, openPage, serveSite, startServer, texts} from './support.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
    'utf8');

const site = serveSite();

// Puts the page in each state a learner sees, one after the other, calling `look` in each.
async function everyState(page, look) {
  await look('start');
  await page.click('#btQuestion');
  await page.fill('#edAnswer', 'ech weess et net');
  await page.click('#btQuestion');
  await look('a wrong answer, red points');
  await page.fill('#mSettingsQuestions', 'abc');
  await page.press('#mSettingsQuestions', 'Tab');
  await page.fill('#conj-verb', 'sech erëmfannen');
  await page.press('#conj-verb', 'Enter');
  await look('an unlisted verb conjugated, a number refused');
  await page.setInputFiles('#verbs-file', {name: 'verbes.txt', mimeType: 'text/plain',
    buffer: Buffer.from('spillen                   R   spielen             jouer\tx\n' +
      'sinn                      I   sein                être\n')});
  await page.click('#load-list');
  await look('a teacher\'s list reported');
  await page.click('#mHelpHelp');
  await look('the help');
  await page.keyboard.press('Escape');
  await page.click('#mHelpAbout');
  await look('the About notice');
  await page.keyboard.press('Escape');
}

describe('help and About', () => {
  test('the help: its caption and every line of the text, closed with Escape', async () => {
    const {page, problems} = await openPage(site.browser, site.server.url);
    const [help] = askNative([0, 0], [['help']]);
    await page.focus('#mHelpHelp');
    await page.keyboard.press('Enter');
    assert.equal(await page.isVisible('#fHelp'), true);
    assert.equal(await page.locator('#help-caption').textContent(), 'Tarvelon: Programm Hëllef');
    assert.equal(await page.locator('#help-caption').textContent(), help.caption);
    assert.deepEqual(await texts(page, '#help-text p'), help.lines);
    assert.match(help.lines[0], new RegExp(`aus enger Lëscht mat ${listedVerbs().length} Verben`));
    assert.ok(help.lines.includes('= D\'Konjugatioun affichéieren ='));
    await page.keyboard.press('Escape');
    assert.equal(await page.isVisible('#fHelp'), false);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'mHelpHelp');
    assert.deepEqual(problems, []);
  });

  test('About: the program, its purpose and its version, closed with its button', async () => {
    const {page, problems} = await openPage(site.browser, site.server.url);
    await page.focus('#mHelpAbout');
    await page.keyboard.press('Enter');
    assert.equal(await page.locator('#about-title').textContent(), 'Iwwer Tarvelon.');
    assert.deepEqual(await texts(page, '#about-text p'), [
      'Tarvelon ass e Programm, deen Exercicen iwwert d\'Konjugatioun vun de lëtzebuergesche ' +
        'Verben am Indikativ Präsens generéiert.',
      'Versioun 1.1 vum Dezember 2026',
    ]);
    await page.focus('#pnAbout .close');
    await page.keyboard.press('Enter');
    assert.equal(await page.isVisible('#pnAbout'), false);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'mHelpAbout');
    assert.deepEqual(problems, []);
  });
});

describe('every width', () => {
  const sizes = [
    {name: 'a phone 360 px wide', viewport: {width: 360, height: 740}, deviceScaleFactor: 2},
    // 200 %: a 1280 x 900 window zoomed twice shows 640 x 450 CSS pixels.
    {name: '200 % zoom', viewport: {width: 640, height: 450}, deviceScaleFactor: 2},
  ];
  for (const size of sizes) {
    test(`${size.name}: no horizontal scrolling`, async () => {
      const {page, problems} = await openPage(site.browser, site.server.url, size);
      await everyState(page, async (state) => {
        const overflow = await page.evaluate(() => {
          const wide = [];
          const width = document.documentElement.clientWidth;
          if (document.documentElement.scrollWidth > width) wide.push('the page');
          for (const element of document.querySelectorAll('body *')) {
            const box = element.getBoundingClientRect();
            if (box.width > 0 && box.right > width + 0.5 && !element.closest('.visually-hidden')) {
              wide.push(`${element.tagName}#${element.id}.${element.className}`);
            }
            if (element.tagName === 'DIALOG' && element.open &&
                element.scrollWidth > element.clientWidth) {
              wide.push(`dialog#${element.id} scrolls`);
            }
          }
          return wide;
        });
        assert.deepEqual(overflow, [], state);
      });
      assert.deepEqual(problems, []);
    });
  }
});

describe('accessibility', () => {
  for (const colorScheme of ['light', 'dark']) {
    test(`axe-core finds no violation, ${colorScheme}`, async () => {
      const {page, problems} = await openPage(site.browser, site.server.url, {colorScheme});
      await page.evaluate(axeSource);
      await everyState(page, async (state) => {
        const result = await page.evaluate(() => window.axe.run(document, {
          resultTypes: ['violations'],
          runOnly: {type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa',
            'wcag22aa', 'best-practice']},
        }));
        const violations = result.violations.map((v) =>
          `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
        assert.deepEqual(violations, [], state);
      });
      assert.deepEqual(problems, []);
    });

    test(`the focus is seen on every control at 3:1 or more, ${colorScheme}`, async () => {
      const {page, problems} = await openPage(site.browser, site.server.url, {colorScheme});
      await page.click('#btQuestion');
      await page.focus('#mExerciseNew');  // from the middle of the page, round to it again
      const seen = new Set();
      for (let i = 0; i < 60; ++i) {
        await page.keyboard.press('Tab');
        const ring = await page.evaluate(() => {
          const element = document.activeElement;
          if (!element || element === document.body) return null;
          const style = getComputedStyle(element);
          const parse = (colour) => colour.match(/[\d.]+/g).map(Number);
          let behind = element.parentElement;
          while (behind && parse(getComputedStyle(behind).backgroundColor)[3] === 0) {
            behind = behind.parentElement;
          }
          const luminance = ([r, g, b]) => [r, g, b].map((c) => {
            const s = c / 255;
            return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
          }).reduce((sum, c, k) => sum + c * [0.2126, 0.7152, 0.0722][k], 0);
          const a = luminance(parse(style.outlineColor));
          const b = luminance(parse(getComputedStyle(behind || document.body).backgroundColor));
          return {
            id: element.id || element.textContent,
            visible: element.matches(':focus-visible'),
            style: style.outlineStyle,
            width: parseFloat(style.outlineWidth),
            contrast: (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05),
          };
        });
        if (!ring) continue;
        seen.add(ring.id);
        assert.equal(ring.visible, true, ring.id);
        assert.equal(ring.style, 'solid', ring.id);
        assert.ok(ring.width >= 2, `${ring.id}: ${ring.width}px`);
        assert.ok(ring.contrast >= 3, `${ring.id}: ${ring.contrast.toFixed(2)}:1`);
      }
      for (const id of ['btQuestion', 'edAnswer', 'mSettingsP100', 'conj-verb', 'verbs-file', 'é']) {
        assert.ok(seen.has(id), `${id} was reached with Tab`);
      }
      assert.deepEqual(problems, []);
    });
  }

  test('the accessibility tree: names as seen, roles, the live region\'s words', async () => {
    const {page, problems} = await openPage(site.browser, site.server.url);
    const protocol = await page.context().newCDPSession(page);
    const tree = async () => (await protocol.send('Accessibility.getFullAXTree')).nodes
        .filter((node) => !node.ignored);
    const named = (nodes, role) => nodes.filter((n) => n.role?.value === role)
        .map((n) => n.name?.value);
    const property = (node, name) => node.properties?.find((p) => p.name === name)?.value.value;

    await page.click('#btQuestion');
    await page.waitForFunction(() => document.getElementById('announcer').textContent !== '');
    // The question is said as shown, field by field.
    const said = await page.locator('#announcer').textContent();
    const shown = await Promise.all(['laQuestion', 'edVerb', 'edVerbGe', 'edVerbFr', 'edConj']
        .map((id) => page.locator(`#${id}`).textContent()));
    assert.equal(said, `${shown[0]}. Verb: ${shown[1]}. Däitsch: ${shown[2]}. ` +
        `Franséisch: ${shown[3]}. ${shown[4]}.`);
    const text = (nodes, words) => nodes.filter((n) => n.role?.value === 'StaticText')
        .map((n) => n.name?.value).includes(words);
    assert.ok(text(await tree(), said), 'the live region\'s words are in the tree');

    // A conjugation is said by its title, the focus staying in the field.
    await page.fill('#conj-verb', 'halen');
    await page.press('#conj-verb', 'Enter');
    await page.waitForFunction(() =>
      document.getElementById('announcer').textContent === 'Indikativ Präsens vum Verb: halen');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'conj-verb');
    let nodes = await tree();

    // Every button and check box is named by the text it shows; a file input, a button to the
    // browser, by its label.
    const shownButtons = await page.locator('main button:visible').allTextContents();
    const fileLabels = await texts(page, 'label[for$="-file"]');
    assert.deepEqual(named(nodes, 'button').sort(), [...shownButtons, ...fileLabels].sort());
    assert.ok(shownButtons.includes('Äntwert') && shownButtons.includes('ü'));
    assert.deepEqual(named(nodes, 'checkbox'), ['Punkten op 100', 'Infinitiv verstoppen',
      '-éieren Froen ewechloossen', 'Pluriel Froen ewechloossen']);
    assert.deepEqual(named(nodes, 'textbox'),
        ['Äntwert', 'Zuel vun de Froen', 'Indikativ Präsens vu wellechem Verb']);
    assert.deepEqual(named(nodes, 'columnheader'), ['Singulier', 'Pluriel']);
    assert.deepEqual(named(nodes, 'rowheader'), ['1. Persoun', '2. Persoun', '3. Persoun']);
    assert.deepEqual(named(nodes, 'table'), ['Indikativ Präsens vum Verb: halen']);
    assert.ok(named(nodes, 'heading').includes('Fro 1 / 20'));
    const question = nodes.find((n) => n.role?.value === 'button' && n.name?.value === 'Äntwert');
    assert.equal(question.description?.value, 'Eng nei Fro stellen oder d\'Äntwert kontrolléieren');
    const accent = nodes.find((n) => n.role?.value === 'button' && n.name?.value === 'ä');
    assert.equal(accent.description?.value,
        'Setzt de Buschtaf ä un d\'Enn vun der Äntwert. Mat der Tastatur: Alt+4.');
    assert.equal(property(accent, 'keyshortcuts'), 'Alt+4');

    // One live region, polite and whole.
    const regions = nodes.filter((n) => property(n, 'live') === 'polite');
    assert.equal(regions.length, 1, JSON.stringify(regions.map((n) => n.role)));
    assert.equal(regions[0].role.value, 'status');
    assert.equal(property(regions[0], 'atomic'), true);

    // The verdict reaches it too, and the focus stays where it was.
    await page.fill('#edAnswer', 'ech');
    await page.focus('#btQuestion');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() =>
      document.getElementById('announcer').textContent.startsWith('Falsch! Richteg = '));
    assert.equal(await page.evaluate(() => document.activeElement.id), 'btQuestion');
    nodes = await tree();
    assert.ok(text(nodes, await page.locator('#announcer').textContent()));
    assert.deepEqual(problems, []);
  });
});

describe('a real web program', () => {
  test('a strict Content-Security-Policy in force, nothing from another host, 400 KB at most',
      async () => {
        const {page, problems} = await openPage(site.browser, site.server.url);
        const policy = await page.getAttribute('meta[http-equiv="Content-Security-Policy"]',
            'content');
        assert.match(policy, /default-src 'none'/);
        assert.match(policy, /script-src 'self' 'wasm-unsafe-eval';/);
        assert.doesNotMatch(policy, /unsafe-inline|'unsafe-eval'|\*|https?:/);
        // The page and its work need nothing the policy refuses...
        await page.click('#btQuestion');
        await page.fill('#conj-verb', 'halen');
        await page.press('#conj-verb', 'Enter');
        assert.deepEqual(problems, []);
        // ... and a script put into the page is refused.
        const ran = await page.evaluate(() => {
          const script = document.createElement('script');
          script.textContent = 'window.injected = true;';
          document.body.append(script);
          return window.injected === true;
        });
        assert.equal(ran, false);
        await page.waitForFunction(() => true);
        assert.ok(problems.some((p) => /CSP blocked inline \(script-src/.test(p)), problems.join());

        const loaded = [...new Set(site.server.requests)];
        const bytes = loaded.reduce((sum, path) =>
          sum + statSync(join(config.site, path === '/' ? 'index.html' : path)).size, 0);
        console.log(`loaded ${loaded.join(' ')}: ${bytes} bytes`);
        for (const file of ['/tarvelon.wasm', '/tarvelon.js', '/verbes.txt', '/irreguliers.txt',
          '/style.css', '/app.js', '/bridge.js']) {
          assert.ok(loaded.includes(file), file);
        }
        assert.ok(bytes <= 400 * 1024, `${bytes} bytes`);
      });

  test('installable and offline once opened', async () => {
    const {page, context, problems} = await openPage(site.browser, site.server.url,
        {serviceWorkers: 'allow'});
    const manifest = await (await page.request.get(`${site.server.url}manifest.webmanifest`)).json();
    assert.equal(manifest.name, 'Tarvelon');
    assert.equal(manifest.lang, 'lb');
    assert.equal(manifest.display, 'standalone');
    assert.ok(manifest.icons.length > 0);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.waitForSelector('html[data-ready="true"]');
    assert.equal(await page.evaluate(() => Boolean(navigator.serviceWorker.controller)), true);

    await context.setOffline(true);
    await site.server.close();
    await page.reload();
    await page.waitForSelector('html[data-ready="true"]');
    await page.click('#btQuestion');
    assert.equal(await page.locator('#laQuestion').textContent(), 'Fro 1 / 20');
    await page.fill('#conj-verb', 'halen');
    await page.press('#conj-verb', 'Enter');
    assert.equal(await page.locator('#stTitle').textContent(), 'Indikativ Präsens vum Verb: halen');
    assert.deepEqual(problems.filter((p) => !p.startsWith('failed: ')), []);
    site.server = await startServer();
  });
});
