// What the web page's tests share: a static server on 127.0.0.1 for the built folder, Debian's
// chromium started headless through playwright-core, a page opened with everything that goes
// wrong on it recorded, and the native conjugator's answers.
import {spawnSync} from 'node:child_process';
import {readFileSync, statSync} from 'node:fs';
import {createServer} from 'node:http';
import {extname, join, normalize} from 'node:path';
import {after, before} from 'node:test';
import {chromium} from 'playwright-core';

// The folder the tests are given: the built site, the native conjugator, the shipped data.
export const config = {
  site: process.env.TARVELON_WEB_SITE,
  conjugator: process.env.TARVELON_CONJUGATE,
  data: process.env.TARVELON_DATA,
  reference: process.env.TARVELON_WEB_REFERENCE,
};

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.txt': 'text/plain; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
};

// Serves `root` on 127.0.0.1 at a free port, and beside it the files of `extra` ({path: file});
// `requests` lists every path asked for.
export async function startServer(root = config.site, extra = {}) {
  const requests = [];
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    requests.push(path);
    let file = extra[path] || normalize(join(root, path));
    if (!extra[path] && !file.startsWith(normalize(root))) {
      response.writeHead(403).end();
      return;
    }
    try {
      if (statSync(file).isDirectory()) file = join(file, 'index.html');
      const body = readFileSync(file);
      response.writeHead(200, {'Content-Type': kTypes[extname(file)] || 'application/octet-stream'});
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {url, requests, close: () => new Promise((resolve) => server.close(resolve))};
}

// Debian's chromium, headless; playwright gives each launch a fresh profile of its own. Without
// the background-networking flags chromium tries to reach hosts that a closed network refuses.
export function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.TARVELON_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--disable-dev-shm-usage'],
  });
}

// The page's folder served and a browser started before the tests of a file, both closed after
// them: `site.server` and `site.browser`.
export function serveSite() {
  const site = {server: null, browser: null};
  before(async () => {
    site.server = await startServer();
    site.browser = await launchBrowser();
  });
  after(async () => {
    await site.browser?.close();
    await site.server?.close();
  });
  return site;
}

// A page of a new browser context at `url`, once the session is ready. `problems` gathers what
// must not happen: console errors, uncaught exceptions, Content-Security-Policy violations,
// failed requests and requests to any other host.
export async function openPage(browser, url, options = {}) {
  const context = await browser.newContext({
    viewport: options.viewport || {width: 1280, height: 900},
    deviceScaleFactor: options.deviceScaleFactor || 1,
    colorScheme: options.colorScheme || 'light',
    serviceWorkers: options.serviceWorkers || 'block',
  });
  const page = await context.newPage();
  const problems = [];
  const origin = new URL(url).origin;
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`exception: ${error.message}`));
  page.on('requestfailed', (request) => problems.push(`failed: ${request.url()}`));
  page.on('request', (request) => {
    if (new URL(request.url()).origin !== origin) problems.push(`other host: ${request.url()}`);
  });
  await page.addInitScript(() => {
    document.addEventListener('securitypolicyviolation', (event) => {
      console.error(`CSP blocked ${event.blockedURI} (${event.violatedDirective})`);
    });
  });
  await page.goto(url);
  await page.waitForSelector('html[data-ready="true"]');
  return {page, context, problems};
}

// What the native conjugator gives for each of `lines`, with the pronoun of `gender` in the third
// person singular: one array of tab-separated fields per line.
export function conjugateNatively(lines, gender = 'm') {
  const run = spawnSync(config.conjugator, ['--data', config.data, '--gender', gender],
      {input: lines.join('\n') + '\n', encoding: 'utf8', maxBuffer: 1 << 28});
  if (run.status !== 0) throw new Error(`tarvelon-conjugate: ${run.stderr}`);
  return run.stdout.replace(/\n$/, '').split('\n').map((line) => line.split('\t'));
}

// The answer the page expects to a question, taken from the native conjugator as the desktop's
// screen reader test takes it: the cell of the person asked, with the gender asked.
export function expectedAnswer(infinitive, person) {
  const match = /^(\d)\. Persoun (singulier|pluriel)(?: \(([mfn])\))?$/.exec(person);
  if (!match) throw new Error(`not a person caption: ${person}`);
  const cell = Number(match[1]) - 1 + (match[2] === 'pluriel' ? 3 : 0);
  return conjugateNatively([infinitive], match[3] || 'm')[0][2 + cell];
}

// Runs `commands` ([name, ...arguments], the commands of tarvelon-web-reference) on a session of
// the page's WebAssembly opened with the seed [high, low] in `page`, and gives the answers.
export function askPage(page, seed, commands) {
  return page.evaluate(async ({seed, commands}) => {
    const {openSession} = await import('./bridge.js');
    const fetchBytes = async (name) => new Uint8Array(await (await fetch(name)).arrayBuffer());
    const session = await openSession(await fetchBytes('verbes.txt'),
        await fetchBytes('irreguliers.txt'), seed[0], seed[1]);
    const methods = {press: (bits, text) => session.press(text, bits), new: session.newExercise,
      questions: session.setQuestions, conjugate: session.conjugate, help: session.help,
      about: session.about};
    return commands.map(([name, ...args]) => methods[name](...args));
  }, {seed, commands});
}

// The same commands on the session built natively, as the desktop's libraries are.
export function askNative(seed, commands) {
  const input = commands.map(([name, ...args]) => [name, ...args].join(' ')).join('\n') + '\n';
  const run = spawnSync(config.reference, [config.data, String(seed[0]), String(seed[1])],
      {input, encoding: 'utf8', maxBuffer: 1 << 28});
  if (run.status !== 0) throw new Error(`tarvelon-web-reference: ${run.stderr}`);
  return run.stdout.replace(/\n$/, '').split('\n').map((line) => JSON.parse(line));
}

// The texts the page shows in `selector`'s elements, each as the browser renders it.
export function texts(page, selector) {
  return page.locator(selector).evaluateAll((elements) => elements.map((e) => e.textContent));
}

// Points as the exercise gives them: correct / answered * maximum, halves to the even neighbour.
export function points(correct, answered, maximum) {
  const exact = correct / answered * maximum;
  const floor = Math.floor(exact);
  const fraction = exact - floor;
  return fraction > 0.5 || (fraction === 0.5 && floor % 2 !== 0) ? floor + 1 : floor;
}

export function band(points, maximum) {
  const rate = points / maximum * 100;
  return rate >= 60 ? 'lime' : rate >= 50 ? 'yellow' : 'red';
}

// Keys that type `text` into the focused field: the accented letters with Alt+1 to Alt+6, as a
// keyboard without them types them on the page.
export async function typeWithKeys(page, text) {
  const digits = {'é': 1, 'è': 2, 'ë': 3, 'ä': 4, 'ö': 5, 'ü': 6};
  for (const letter of text) {
    if (digits[letter]) {
      await page.keyboard.press(`Alt+Digit${digits[letter]}`);
    } else {
      await page.keyboard.type(letter);
    }
  }
}

// The infinitives of the shipped list, as the list writes them ("an-bidden").
export function listedVerbs() {
  return readFileSync(join(config.data, 'verbes.txt'), 'utf8').split(/\r?\n/)
      .filter((line) => line !== '' && !line.startsWith('#'))
      .map((line) => [...line].slice(0, 20).join('').trimEnd());
}

// 10,000 requests that neither build has seen, the same at every run: listed verbs with and
// without their hyphen and "sech ", other prefixes on listed bases, -éieren loans, made-up verbs,
// capitals, and texts too short to be conjugated.
export function generatedRequests(count) {
  let state = 20261215;
  const next = (n) => {
    state = (Math.imul(state, 1103515245) + 12345) >>> 0;
    return (state >>> 8) % n;
  };
  const pick = (list) => list[next(list.length)];
  const listed = listedVerbs();
  const bases = listed.map((verb) => verb.split('-').pop());
  const prefixes = ['an', 'a', 'op', 'ëm', 'ver', 'be', 'ge', 'er', 'zer', 'ent', 'of', 'aus',
    'bei', 'duerch', 'eran', 'eraus', 'no', 'un', 'vir', 'zou', 'ënner', 'iwwer', 'mat', 'fort',
    'hin', 'ewech', 'zeréck', 'dran', 'hannescht'];
  const stems = ['blöck', 'fäerd', 'koss', 'séif', 'gräbb', 'tut', 'lamm', 'rënn', 'wéck', 'draw',
    'pëtz', 'schnëss', 'kraz', 'flüt', 'hiew', 'sabb', 'zopp', 'mäerz', 'boss', 'gëtt'];
  const endings = ['en', 'éieren', 'eren', 'elen', 'ien', 'nen', 'n', 'ëen', 'éien'];
  const requests = [];
  while (requests.length < count) {
    const kind = next(10);
    let text;
    if (kind === 0) {
      text = pick(listed).replace('-', '');
    } else if (kind <= 3) {
      text = pick(prefixes) + pick(bases);
    } else if (kind <= 5) {
      text = (next(3) === 0 ? pick(prefixes) : '') + pick(stems) + pick(endings);
    } else if (kind === 6) {
      text = 'sech ' + pick(prefixes) + pick(bases);
    } else if (kind === 7) {
      const word = pick(listed);
      text = word.charAt(0).toUpperCase() + word.slice(1);
    } else if (kind === 8) {
      text = pick(stems).slice(0, 1 + next(3));  // mostly shorter than 4 bytes
    } else {
      text = pick(stems) + pick(['éieren', 'ieren', 'éiere']);
    }
    requests.push(text);
  }
  return requests;
}
