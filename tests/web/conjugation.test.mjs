// "Konjugatioun" on the page: a table of listed and unlisted verbs typed with the keyboard, shown
// as the native build shows them, and the differential test: every verb of the shipped list and
// 10,000 generated requests give the same category and six forms in the page's WebAssembly as in
// the native tarvelon-conjugate.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {askNative, conjugateNatively, generatedRequests, listedVerbs, openPage, serveSite, texts,
  typeWithKeys} from './support.mjs';

const site = serveSite();

// The category and six cells of each request, from the page's WebAssembly (the conjugation the
// page shows), in the conjugator's form: the text, then "ignored" or the category and the cells.
function conjugateInPage(page, requests) {
  return page.evaluate(async (requests) => {
    const {openSession} = await import('./bridge.js');
    const fetchBytes = async (name) => new Uint8Array(await (await fetch(name)).arrayBuffer());
    const session = await openSession(await fetchBytes('verbes.txt'),
        await fetchBytes('irreguliers.txt'), 0, 0);
    return requests.map((text) => {
      const result = session.conjugate(text);
      return result.kind === 'ignored' ? [text, 'ignored'] : [text, result.category,
        ...result.cells];
    });
  }, requests);
}

describe('the conjugation shown on the page', () => {
  const cases = [
    'halen', 'spillen', 'kafen', 'abidden', 'opstoen', 'aginn', 'sech fléiwen', 'sech ausdinn', 'studéieren',
    'Léieren', 'unhunn', 'joen', 'agestoen', 'reenen', 'xyzzen', 'éen', 'sech ',
  ];
  test('a table of listed and unlisted verbs: title, six forms, explanation', async () => {
    const {page, problems} = await openPage(site.browser, site.server.url);
    const native = askNative([0, 0], cases.map((verb) => ['conjugate', verb]));
    const conjugator = conjugateNatively(cases);
    for (let i = 0; i < cases.length; ++i) {
      const verb = cases[i];
      await page.focus('#conj-verb');
      await page.keyboard.press('Control+A');
      await page.keyboard.press('Backspace');
      await typeWithKeys(page, verb);
      await page.keyboard.press('Enter');
      const want = native[i];
      assert.equal(want.kind, 'conjugation', verb);
      assert.equal(await page.locator('#stTitle').textContent(), want.title, verb);
      // The grid: singular persons 1-3 in the first column, plural in the second.
      const cells = await texts(page, '#sgConj tbody td');
      assert.deepEqual(cells, [0, 3, 1, 4, 2, 5].map((k) => want.cells[k]), verb);
      assert.deepEqual(await texts(page, '#edVerbDetails p'), want.lines, verb);
      // The same forms and category as the conjugator's.
      assert.deepEqual([want.category, ...want.cells], conjugator[i].slice(1), verb);
    }
    // A few lines as a learner reads them.
    const lines = (verb) => native[cases.indexOf(verb)].lines;
    assert.deepEqual(lines('spillen'), ['"Spillen" huet e reegelméissegen Indikativ Präsens.']);
    assert.equal(lines('sech fléiwen').length, 3);
    assert.match(lines('xyzzen')[0], /^"Xyzzen" ass e Verb, dat den "Tarvelon"-Programm net kennt!/);
    assert.equal(native[cases.indexOf('halen')].title, 'Indikativ Präsens vum Verb: halen');
    assert.deepEqual(native[cases.indexOf('reenen')].cells.filter((c) => c !== '------').length, 1);
    assert.deepEqual(problems, []);
  });

  test('a text shorter than 4 bytes: the explanation emptied, title and forms kept', async () => {
    const {page, problems} = await openPage(site.browser, site.server.url);
    await page.fill('#conj-verb', 'halen');
    await page.press('#conj-verb', 'Enter');
    const title = await page.locator('#stTitle').textContent();
    const cells = await texts(page, '#sgConj tbody td');
    await page.fill('#conj-verb', 'goe');
    await page.press('#conj-verb', 'Enter');
    assert.equal(await page.locator('#stTitle').textContent(), title);
    assert.deepEqual(await texts(page, '#sgConj tbody td'), cells);
    assert.deepEqual(await texts(page, '#edVerbDetails p'), []);
    // The grid's headers name its rows and columns.
    assert.deepEqual(await texts(page, '#sgConj th'),
        ['Singulier', 'Pluriel', '1. Persoun', '2. Persoun', '3. Persoun']);
    assert.deepEqual(problems, []);
  });
});

describe('differential: the WebAssembly build against the native conjugator', () => {
  test('every listed verb and 10,000 generated requests: 0 differences', async () => {
    const {page, problems} = await openPage(site.browser, site.server.url);
    const requests = [...listedVerbs(), ...listedVerbs().map((v) => v.replace('-', '')),
      ...generatedRequests(10000)];
    const inPage = await conjugateInPage(page, requests);
    const native = conjugateNatively(requests);
    assert.equal(native.length, requests.length);
    const differences = [];
    for (let i = 0; i < requests.length; ++i) {
      if (JSON.stringify(inPage[i]) !== JSON.stringify(native[i])) {
        differences.push(`${requests[i]}: ${inPage[i].join('|')} vs ${native[i].join('|')}`);
      }
    }
    const categories = new Set(native.map((line) => line[1]));
    console.log(`${requests.length} requests, ${differences.length} differences; categories: ` +
        [...categories].sort().join(', '));
    assert.deepEqual(differences.slice(0, 20), []);
    for (const category of ['listed', 'ieren-loan', 'prefixed', 'unclear', 'ignored']) {
      assert.ok(categories.has(category), `the requests reach ${category}`);
    }
    assert.deepEqual(problems, []);
  });
});
