// The exercise on the page: a whole exercise played with the keyboard alone, each setting's
// effect, and the questions of a seed against the native build's.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {askNative, askPage, band, expectedAnswer, openPage, points, serveSite, typeWithKeys} from './support.mjs';

const site = serveSite();

const field = (page, id) => page.locator(`#${id}`).textContent();
const focused = (page) => page.evaluate(() => document.activeElement.id);

// Types `value` into the number of questions and leaves the field with Tab, as the learner does.
async function setQuestions(page, value) {
  await page.focus('#mSettingsQuestions');
  await page.keyboard.press('Control+A');
  await page.keyboard.press('Backspace');
  await page.keyboard.type(value);
  await page.keyboard.press('Tab');
}

// Draws and answers one question with the mouse; gives the question and the evaluation shown.
async function playOne(page, answer) {
  await page.click('#btQuestion');
  const question = {infinitive: await field(page, 'edVerb'), person: await field(page, 'edConj')};
  if (answer !== undefined) await page.fill('#edAnswer', answer);
  await page.click('#btQuestion');
  return question;
}

describe('a whole exercise with the keyboard alone', () => {
  test('five questions: right and wrong answers, counters, points and their band, the end',
      async () => {
        const {page, problems} = await openPage(site.browser, site.server.url);
        await setQuestions(page, '5');
        assert.equal(await page.inputValue('#mSettingsQuestions'), '5');
        await page.focus('#mExerciseNew');
        await page.keyboard.press('Enter');

        // Right, wrong, right, right with a blank after it (wrong), right.
        const plan = [true, false, true, 'blank', true];
        let correct = 0;
        for (let i = 0; i < plan.length; ++i) {
          await page.focus('#btQuestion');
          await page.keyboard.press(i % 2 === 0 ? 'Enter' : 'Space');
          assert.equal(await field(page, 'laQuestion'), `Fro ${i + 1} / 5`);
          assert.equal(await field(page, 'btQuestion'), 'Äntwert');
          assert.equal(await focused(page), 'edAnswer', 'the answer has the focus');
          const infinitive = await field(page, 'edVerb');
          const person = await field(page, 'edConj');
          await page.waitForFunction(() => document.getElementById('announcer').textContent !== '');
          const expected = expectedAnswer(infinitive, person);
          const said = await page.locator('#announcer').textContent();
          assert.match(said, new RegExp(`^Fro ${i + 1} / 5\\. Verb: `), said);
          assert.ok(said.endsWith(`${person}.`), said);

          const typed = plan[i] === false ? 'ech weess et net' :
              plan[i] === 'blank' ? `${expected} ` : expected;
          await typeWithKeys(page, typed);
          assert.equal(await page.inputValue('#edAnswer'), typed);
          if (i % 2 === 0) {
            await page.keyboard.press('Enter');  // Enter in the answer checks it
          } else {
            await page.keyboard.press('Tab');
            assert.equal(await focused(page), 'btQuestion');
            await page.keyboard.press('Enter');
          }
          const right = plan[i] === true;
          if (right) ++correct;
          assert.equal(await field(page, 'edEval'),
              right ? 'Richteg!' : `Falsch! Richteg = ${expected}`);
          assert.equal(await page.getAttribute('#edEval', 'data-right'), String(right));
          assert.equal(await field(page, 'edQuestions'), String(i + 1));
          assert.equal(await field(page, 'edCorrect'), String(correct));
          assert.equal(await field(page, 'edFalse'), String(i + 1 - correct));
          const shown = points(correct, i + 1, 60);
          assert.equal(await field(page, 'edSuccess'), String(shown));
          assert.equal(await page.getAttribute('#edSuccess', 'data-colour'), band(shown, 60));
          await page.waitForFunction((text) =>
            document.getElementById('announcer').textContent.includes(text), `Punkten: ${shown}.`);
          assert.equal(await field(page, 'btQuestion'), 'Fro');

          // Enter in the answer after the evaluation draws nothing.
          await page.focus('#edAnswer');
          await page.keyboard.press('Enter');
          assert.equal(await field(page, 'laQuestion'), `Fro ${i + 1} / 5`);
        }
        // 3 right of 5: 36 points, lime; the end is shown and said.
        assert.equal(await field(page, 'edSuccess'), '36');
        assert.equal(await field(page, 'message'), 'Enn vum Exercice...');
        await page.waitForFunction(() =>
          document.getElementById('announcer').textContent.endsWith('Enn vum Exercice...'));

        // After the end the button draws nothing and says so.
        await page.focus('#btQuestion');
        await page.keyboard.press('Enter');
        assert.equal(await field(page, 'laQuestion'), 'Fro 5 / 5');
        assert.match(await field(page, 'message'), /^Den Exercice ass eriwwer\./);

        // "Neien Exercice" empties every field.
        await page.focus('#mExerciseNew');
        await page.keyboard.press('Enter');
        assert.equal(await field(page, 'laQuestion'), 'Fro');
        for (const id of ['edVerb', 'edConj', 'edEval', 'edQuestions', 'edSuccess']) {
          assert.equal(await field(page, id), '', id);
        }
        assert.equal(await page.getAttribute('#edSuccess', 'data-colour'), '');
        assert.deepEqual(problems, []);
      });

  test('accented letters: Alt+1 to Alt+6 at the caret, the buttons at the end', async () => {
    const {page, problems} = await openPage(site.browser, site.server.url);
    await page.fill('#edAnswer', 'du h');
    await page.evaluate(() => document.getElementById('edAnswer').setSelectionRange(2, 2));
    await page.focus('#edAnswer');
    await page.keyboard.press('Alt+Digit4');
    assert.equal(await page.inputValue('#edAnswer'), 'duä h');
    await page.click('#accents button:nth-child(1)');  // é, at the end, focus kept
    assert.equal(await page.inputValue('#edAnswer'), 'duä hé');
    assert.equal(await focused(page), 'edAnswer');
    assert.deepEqual(await page.locator('#accents button').allTextContents(),
        ['é', 'è', 'ë', 'ä', 'ö', 'ü']);
    // By keyboard: the buttons are reached with Tab and pressed with Enter.
    await page.fill('#edAnswer', 'mir');
    await page.focus('#accents button:nth-child(3)');
    await page.keyboard.press('Enter');
    assert.equal(await page.inputValue('#edAnswer'), 'mirë');
    // In the conjugation's field too.
    await page.focus('#conj-verb');
    await page.keyboard.type('fl');
    await page.keyboard.press('Alt+Digit1');
    assert.equal(await page.inputValue('#conj-verb'), 'flé');
    assert.deepEqual(problems, []);
  });
});

describe('each setting', () => {
  // Each filter alone, so that one taken for the other shows: with the other one on instead, a
  // plural or an -éieren verb comes up among 60 questions all but surely.
  const filters = [
    {box: 'mSettingsNoPlural', never: (q) => /pluriel/.test(q.person)},
    {box: 'mSettingsNoFrench', never: (q) => /éieren$/.test(q.infinitive)},
  ];
  for (const filter of filters) {
    test(`${filter.box}: never asked, whatever is drawn`, async () => {
      const {page, problems} = await openPage(site.browser, site.server.url);
      await setQuestions(page, '60');
      await page.click('#mExerciseNew');
      await page.check(`#${filter.box}`);
      for (let i = 0; i < 60; ++i) {
        const question = await playOne(page, '');
        assert.equal(filter.never(question), false, JSON.stringify(question));
      }
      assert.deepEqual(problems, []);
    });
  }

  test('hidden infinitive: emptied at the switch, translations stay', async () => {
    const {page, problems} = await openPage(site.browser, site.server.url);
    await page.click('#btQuestion');
    assert.notEqual(await field(page, 'edVerb'), '');
    const german = await field(page, 'edVerbGe');
    await page.check('#mSettingsInfHide');
    assert.equal(await field(page, 'edVerb'), '');
    assert.equal(await field(page, 'edVerbGe'), german);
    await page.uncheck('#mSettingsInfHide');
    assert.equal(await field(page, 'edVerb'), '', 'it stays empty until the next question');
    await page.click('#btQuestion');
    await page.check('#mSettingsInfHide');
    await page.click('#btQuestion');
    assert.equal(await field(page, 'edVerb'), '');
    assert.notEqual(await field(page, 'edVerbFr'), '');
    assert.match(await page.locator('#announcer').textContent(), /^$|^Fro 2 \/ 20\. Däitsch: /);
    assert.deepEqual(problems, []);
  });

  test('points on 100: taken at the next evaluation, over all answers so far', async () => {
    const {page, problems} = await openPage(site.browser, site.server.url);
    await playOne(page, 'falsch');
    await playOne(page, '');
    // 0 right of 2: 0 points, red.
    assert.equal(await field(page, 'edSuccess'), '0');
    await page.click('#btQuestion');
    await page.fill('#edAnswer',
        expectedAnswer(await field(page, 'edVerb'), await field(page, 'edConj')));
    await page.check('#mSettingsP100');
    assert.equal(await field(page, 'edSuccess'), '0', 'the switch alone changes nothing');
    await page.click('#btQuestion');
    assert.equal(await field(page, 'edSuccess'), '33');  // 1 of 3 on 100
    assert.equal(await page.getAttribute('#edSuccess', 'data-colour'), 'red');
    assert.deepEqual(problems, []);
  });

  test('number of questions: at least 5, errors shown, taken by the next new exercise',
      async () => {
        const {page, problems} = await openPage(site.browser, site.server.url);
        const cases = [
          {typed: '3', shown: '5', error: ''},
          {typed: '250', shown: '250', error: ''},
          {typed: 'abc', shown: 'abc', error: '"abc" is an invalid integer'},
          {typed: '', shown: '250', error: ''},
          {typed: '-7', shown: '5', error: ''},
        ];
        for (const c of cases) {
          await setQuestions(page, c.typed);
          assert.equal(await page.inputValue('#mSettingsQuestions'), c.shown, c.typed);
          assert.equal(await page.locator('#questions-error').textContent(), c.error, c.typed);
          assert.equal(await page.isVisible('#questions-error'), c.error !== '', c.typed);
          assert.equal(await page.getAttribute('#mSettingsQuestions', 'aria-invalid'),
              String(c.error !== ''), c.typed);
        }
        // The running exercise keeps its 20 questions; the next one has 5.
        await page.click('#btQuestion');
        assert.equal(await field(page, 'laQuestion'), 'Fro 1 / 20');
        await page.click('#mExerciseNew');
        await page.click('#btQuestion');
        assert.equal(await field(page, 'laQuestion'), 'Fro 1 / 5');
        assert.deepEqual(problems, []);
      });
});

describe('a seed asks the same questions in the browser as natively', () => {
  // Three exercises under every combination of the settings, answers right (taken from the
  // verdict of the question before, so sometimes right), wrong and empty.
  function commands() {
    const list = [['questions', '9'], ['new']];
    for (let i = 0; i < 40; ++i) {
      const bits = i % 16;
      list.push(['press', bits, ''], ['press', bits, i % 3 === 0 ? 'ech sinn' : 'du hues']);
      if (i % 13 === 12) list.push(['new']);
    }
    list.push(['conjugate', 'halen'], ['questions', 'x7'], ['help'], ['about']);
    return list;
  }
  for (const seed of [[0, 0], [0, 1], [4294967295, 123456789]]) {
    test(`seed ${seed.join(':')}`, async () => {
      const {page, problems} = await openPage(site.browser, site.server.url);
      const list = commands();
      const inPage = await askPage(page, seed, list);
      const native = askNative(seed, list);
      assert.equal(inPage.length, list.length);
      for (let i = 0; i < list.length; ++i) {
        assert.deepEqual(inPage[i], native[i], `command ${i}: ${list[i].join(' ')}`);
      }
      assert.ok(inPage.some((answer) => answer.kind === 'over'), 'an exercise was played out');
      assert.deepEqual(problems, []);
    });
  }
});
