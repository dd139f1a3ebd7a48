// What the web page's tests share: a static server on 127.0.0.1 for the built folder, Debian's
// chromium started headless through playwright-core, a page opened with everything that goes
// wrong on it recorded, and the native conjugator's answers.
import {spawnSync} from 'node:child_process';
import {readFileSync, statSync} from 'node:fs';
import {createServer} from 'node:http';
import {extname, join, normalize} from 'node:path';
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

// Serves `root` on 127.0.0.1 at a free port; `requests` lists every path asked for.
export async function startServer(root = config.site) {
  const requests = [];
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    requests.push(path);
    let file = normalize(join(root, path));
    if (!file.startsWith(normalize(root))) {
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
