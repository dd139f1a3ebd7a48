// The page: reads the shipped verb data, opens the C++ session and copies what each of its
// commands gives into the page's elements. No rule and no text lives here: every text comes from
// the session's table (data-text names a text, data-description and data-label a text for a
// screen reader), and everything is written with textContent, never as markup.
import {openSession, settingsBits} from './bridge.js';

const $ = (id) => document.getElementById(id);

// A seed that changes from page load to page load, as the desktop seeds from its clock.
function freshSeed() {
  const words = new Uint32Array(2);
  crypto.getRandomValues(words);
  return words;
}

async function fetchBytes(name) {
  const response = await fetch(name);
  if (!response.ok) throw new Error(`${name}: ${response.status}`);
  return new Uint8Array(await response.arrayBuffer());
}

function fillTexts(texts) {
  for (const element of document.querySelectorAll('[data-text]')) {
    element.textContent = texts[element.dataset.text];
  }
  for (const element of document.querySelectorAll('[data-description]')) {
    element.setAttribute('aria-description', texts[element.dataset.description]);
  }
  for (const element of document.querySelectorAll('[data-label]')) {
    element.setAttribute('aria-label', texts[element.dataset.label]);
  }
  document.title = texts.mainCaption;
}

// Says `text` through the live region without moving the focus. The region is emptied first, so
// that the same words said twice are heard twice.
function announce(text) {
  const region = $('announcer');
  region.textContent = '';
  setTimeout(() => {
    region.textContent = text;
  }, 50);
}

function showMessage(element, text) {
  element.textContent = text;
  element.hidden = !text;
}

function settings() {
  return settingsBits({
    noFrench: $('mSettingsNoFrench').checked,
    noPlural: $('mSettingsNoPlural').checked,
    hideInfinitive: $('mSettingsInfHide').checked,
    pointsOn100: $('mSettingsP100').checked,
  });
}

const questionFields = ['edVerb', 'edVerbGe', 'edVerbFr', 'edConj', 'edAnswer', 'edEval',
  'edQuestions', 'edCorrect', 'edFalse', 'edSuccess'];

function setField(id, text) {
  const element = $(id);
  if (element instanceof HTMLInputElement) {
    element.value = text;
  } else {
    element.textContent = text;
  }
}

function resetExercise(result) {
  $('laQuestion').textContent = result.caption;
  for (const id of questionFields) setField(id, '');
  $('edSuccess').dataset.colour = '';
  $('edEval').dataset.right = '';
  $('btQuestion').textContent = result.button;
  showMessage($('message'), '');
}

function showQuestion(result) {
  $('laQuestion').textContent = result.caption;
  setField('edVerb', result.infinitive);
  setField('edVerbGe', result.german);
  setField('edVerbFr', result.french);
  setField('edConj', result.person);
  setField('edAnswer', '');
  setField('edEval', '');
  $('edEval').dataset.right = '';
  $('btQuestion').textContent = result.button;
  showMessage($('message'), '');
  $('edAnswer').focus();
  announce(result.spoken);
}

function showEvaluation(result) {
  setField('edEval', result.verdict);
  $('edEval').dataset.right = String(result.right);
  setField('edQuestions', String(result.answered));
  setField('edCorrect', String(result.correct));
  setField('edFalse', String(result.wrong));
  setField('edSuccess', String(result.points));
  $('edSuccess').dataset.colour = result.colour;
  $('btQuestion').textContent = result.button;
  showMessage($('message'), result.last ? result.end : '');
  announce(result.last ? `${result.spoken} ${result.end}` : result.spoken);
}

function press(session) {
  const result = session.press($('edAnswer').value, settings());
  switch (result.kind) {
    case 'question':
      showQuestion(result);
      break;
    case 'evaluation':
      showEvaluation(result);
      break;
    default:  // 'refused', 'over'
      showMessage($('message'), result.message);
      announce(result.message);
  }
  return result;
}

function showConjugation(result) {
  const message = $('conj-message');
  if (result.kind === 'message') {
    showMessage(message, result.message);
    announce(result.message);
    return;
  }
  showMessage(message, '');
  // A text too short to be a verb empties the explanation and leaves the rest as it was.
  showLines($('edVerbDetails'), result.kind === 'ignored' ? [] : result.lines);
  if (result.kind === 'ignored') return;
  $('stTitle').textContent = result.title;
  const rows = $('sgConj').tBodies[0].rows;
  result.cells.forEach((cell, i) => {
    rows[i % 3].cells[1 + Math.floor(i / 3)].textContent = cell;
  });
  $('fConj').hidden = false;
  announce(result.title);
}

function showLines(container, lines, tag = 'p') {
  container.replaceChildren();
  for (const line of lines) {
    const element = document.createElement(tag);
    element.textContent = line;
    container.append(element);
  }
}

// Reads a chosen file's bytes here, in the browser; nothing is sent anywhere.
async function readChosen(input) {
  const file = input.files[0];
  if (!file) return null;
  try {
    return {name: file.name, bytes: new Uint8Array(await file.arrayBuffer())};
  } catch {
    return {name: file.name, bytes: null};
  }
}

async function loadList(session, texts) {
  const message = $('list-message');
  const report = $('list-report');
  const verbs = await readChosen($('verbs-file'));
  const irregulars = await readChosen($('irregulars-file'));
  let result;
  if (!verbs) {
    result = {accepted: false, message: texts.noVerbsFileChosen};
  } else {
    const unreadable = [verbs, irregulars].find((file) => file && !file.bytes);
    result = unreadable ?
        session.unreadable(unreadable.name) :
        session.loadList(verbs.name, verbs.bytes, irregulars?.name ?? null,
            irregulars?.bytes ?? null);
  }
  showMessage(message, result.message);
  report.hidden = !result.accepted;
  if (result.accepted) {
    showLines($('list-problems'), result.report, 'li');
    $('list-summary').textContent = result.summary;
    resetExercise(result);
  }
  announce(result.accepted ? `${result.summary} ${result.message}` : result.message);
}

function wireAccents(accents) {
  const group = $('accents');
  for (const accent of accents) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = accent.letter;
    button.setAttribute('aria-description', accent.description);
    button.setAttribute('aria-keyshortcuts', `Alt+${accent.digit}`);
    // A pointer leaves the focus where it was, as the desktop's buttons take none.
    button.addEventListener('pointerdown', (event) => event.preventDefault());
    button.addEventListener('click', () => {
      const answer = $('edAnswer');
      answer.value += accent.letter;
    });
    group.append(button);
  }
  // Alt+1 to Alt+6 type the letters at the caret of any text field, as typing them would.
  document.addEventListener('keydown', (event) => {
    if (!event.altKey || event.ctrlKey || event.metaKey) return;
    const match = /^Digit([1-9])$/.exec(event.code);
    const accent = match && accents.find((a) => a.digit === Number(match[1]));
    const field = document.activeElement;
    if (!accent || !(field instanceof HTMLInputElement) || field.type !== 'text') return;
    event.preventDefault();
    field.setRangeText(accent.letter, field.selectionStart, field.selectionEnd, 'end');
    field.dispatchEvent(new Event('input', {bubbles: true}));
  });
}

function wireDialog(dialog, opener) {
  dialog.querySelector('.close').addEventListener('click', () => dialog.close());
  dialog.addEventListener('close', () => opener.focus());
}

async function main() {
  const [verbs, irregulars] = await Promise.all([
    fetchBytes('verbes.txt'), fetchBytes('irreguliers.txt')]);
  const [seedHigh, seedLow] = freshSeed();
  const session = await openSession(verbs, irregulars, seedHigh, seedLow);
  const {texts, accents} = session.start;

  fillTexts(texts);
  wireAccents(accents);
  $('mSettingsQuestions').value = String(session.start.questions);

  $('btQuestion').addEventListener('click', () => press(session));
  // Enter in the answer checks it, as a phone's keyboard has no Tab to reach the button; it
  // never draws the next question, which stays with the button.
  $('edAnswer').addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || event.isComposing) return;
    event.preventDefault();
    if ($('btQuestion').textContent === texts.answerButton) press(session);
  });
  $('mExerciseNew').addEventListener('click', () => resetExercise(session.newExercise()));

  $('mSettingsInfHide').addEventListener('change', () => setField('edVerb', ''));
  $('mSettingsQuestions').addEventListener('change', () => {
    const field = $('mSettingsQuestions');
    const result = session.setQuestions(field.value);
    const error = $('questions-error');
    showMessage(error, result.error || '');
    field.setAttribute('aria-invalid', String(Boolean(result.error)));
    if (!result.error) field.value = String(result.questions);
  });

  $('conj-form').addEventListener('submit', (event) => {
    event.preventDefault();
    showConjugation(session.conjugate($('conj-verb').value));
  });

  const help = $('fHelp');
  $('mHelpHelp').addEventListener('click', () => {
    const result = session.help();
    $('help-caption').textContent = result.caption;
    showLines($('help-text'), result.lines);
    help.showModal();
  });
  wireDialog(help, $('mHelpHelp'));
  const about = $('pnAbout');
  $('mHelpAbout').addEventListener('click', () => {
    const result = session.about();
    $('about-title').textContent = result.title;
    // Its paragraphs are separated by carriage returns, as the desktop's notice breaks them.
    showLines($('about-text'), result.text.split('\r').filter((line) => line !== ''));
    about.showModal();
  });
  wireDialog(about, $('mHelpAbout'));

  $('load-list').addEventListener('click', () => loadList(session, texts));

  document.querySelector('main').hidden = false;
  document.documentElement.dataset.ready = 'true';
}

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
main();
