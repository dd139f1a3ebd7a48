// The web page's benchmark (scripts/bench-web.sh; not a test): the bytes the page loads, the time
// from navigation to the first question drawn beside a bare page that loads the same bytes, and
// "Konjugatioun" of 10,000 requests in the page's WebAssembly beside the native build, all in one
// run. Prints the figures and the targets, each "met" or "MISSED"; exits with 2 when one is missed.
import {spawnSync} from 'node:child_process';
import {mkdtempSync, rmSync, statSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

import {config, generatedRequests, launchBrowser, startServer} from './support.mjs';

const repetitions = Number(process.env.TARVELON_BENCH_REPETITIONS || 25);
const here = dirname(fileURLToPath(import.meta.url));
const server = await startServer(config.site, {
  '/bare.html': join(here, 'bench', 'bare.html'),
  '/bare.js': join(here, 'bench', 'bare.js'),
});
const browser = await launchBrowser();

const sizeOf = (path) => statSync(join(config.site, path === '/' ? 'index.html' : path)).size;

// Loads `path` in a new context (nothing cached) and gives the milliseconds from navigation to
// the moment the page is ready; on the page itself, ready is once the first question is drawn: an
// init script presses "Fro" the moment the page says it is ready.
async function timeLoad(path, drawFirst) {
  const context = await browser.newContext({serviceWorkers: 'block'});
  const page = await context.newPage();
  if (drawFirst) {
    await page.addInitScript(() => {
      new MutationObserver((_, observer) => {
        if (document.documentElement.dataset.ready !== 'true') return;
        observer.disconnect();
        document.getElementById('btQuestion').click();
        if (/^Fro 1 \//.test(document.getElementById('laQuestion').textContent)) {
          window.drawnAt = performance.now();
        }
      }).observe(document, {subtree: true, attributes: true, attributeFilter: ['data-ready']});
    });
  } else {
    await page.addInitScript(() => {
      new MutationObserver((_, observer) => {
        if (document.documentElement.dataset.ready !== 'true') return;
        observer.disconnect();
        window.drawnAt = performance.now();
      }).observe(document, {subtree: true, attributes: true, attributeFilter: ['data-ready']});
    });
  }
  await page.goto(server.url + path);
  await page.waitForFunction(() => window.drawnAt !== undefined);
  const took = await page.evaluate(() => window.drawnAt);
  await context.close();
  return took;
}

const stats = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return {min: sorted[0], median: sorted[Math.floor(sorted.length / 2)]};
};

// Bytes: what the page asks for when it opens, draws a question and conjugates a verb.
const context = await browser.newContext({serviceWorkers: 'block'});
const page = await context.newPage();
server.requests.length = 0;
await page.goto(server.url);
await page.waitForSelector('html[data-ready="true"]');
await page.click('#btQuestion');
await page.fill('#conj-verb', 'halen');
await page.press('#conj-verb', 'Enter');
const loaded = [...new Set(server.requests)];
const bytes = loaded.reduce((sum, path) => sum + sizeOf(path), 0);

// Start-up, interleaved so that both sides meet the same load of the machine.
const pageTimes = [];
const bareTimes = [];
for (let i = 0; i < repetitions; ++i) {
  pageTimes.push(await timeLoad('', true));
  bareTimes.push(await timeLoad('bare.html', false));
}

// 10,000 requests conjugated through the page's session, and natively, one repetition of each
// in turn, so that both sides meet the same load of the machine.
const requests = generatedRequests(10000);
await page.evaluate(async () => {
  const {openSession} = await import('./bridge.js');
  const fetchBytes = async (name) => new Uint8Array(await (await fetch(name)).arrayBuffer());
  window.benchSession = await openSession(await fetchBytes('verbes.txt'),
      await fetchBytes('irreguliers.txt'), 0, 0);
});
// One pass first, not counted: chromium compiles the WebAssembly quickly at first and optimises
// the functions that run often while they run.
await page.evaluate((requests) => {
  for (const request of requests) window.benchSession.conjugate(request);
}, requests);
const folder = mkdtempSync(join(tmpdir(), 'tarvelon-bench-'));
writeFileSync(join(folder, 'requests.txt'), requests.join('\n') + '\n');
const wasmTimes = [];
const nativeTimes = [];
for (let r = 0; r < 7; ++r) {
  wasmTimes.push(await page.evaluate((requests) => {
    const start = performance.now();
    for (const request of requests) window.benchSession.conjugate(request);
    return performance.now() - start;
  }, requests));
  const native = spawnSync(config.reference, [config.data, '0', '0'],
      {input: `time-conjugate ${join(folder, 'requests.txt')} 1\n`, encoding: 'utf8'});
  if (native.status !== 0) throw new Error(native.stderr);
  nativeTimes.push(Number(native.stdout.trim()));
}
rmSync(folder, {recursive: true, force: true});
await context.close();

await browser.close();
await server.close();

const pageStats = stats(pageTimes);
const bareStats = stats(bareTimes);
const wasmStats = stats(wasmTimes);
const nativeStats = stats(nativeTimes);
console.log(`Bytes loaded: ${bytes} (${loaded.map((p) => `${p} ${sizeOf(p)}`).join(', ')})`);
console.log(`Navigation to the first question: fastest ${pageStats.min.toFixed(1)} ms, median ` +
    `${pageStats.median.toFixed(1)} ms; bare page ${bareStats.min.toFixed(1)} ms, median ` +
    `${bareStats.median.toFixed(1)} ms (${repetitions} loads each)`);
console.log(`Konjugatioun of 10,000 requests: WebAssembly through the page's bridge fastest ` +
    `${wasmStats.min.toFixed(1)} ms (median ${wasmStats.median.toFixed(1)}), natively fastest ` +
    `${nativeStats.min.toFixed(1)} ms (median ${nativeStats.median.toFixed(1)}), 7 each`);

// The limits were set from the figures measured on the development machine (README).
const targets = [
  {what: 'Bytes the page loads', value: bytes / 1024, limit: 400, unit: ' KB'},
  {what: 'Navigation to the first question vs the bare page',
    value: pageStats.min / bareStats.min, limit: 2.5, unit: 'x'},
  {what: 'Konjugatioun of 10,000 requests, WebAssembly vs native',
    value: wasmStats.min / nativeStats.min, limit: 8.0, unit: 'x'},
];
console.log('\nTargets (the fastest of each side, measured in this run)');
let missed = false;
for (const target of targets) {
  const met = target.value <= target.limit;
  missed ||= !met;
  console.log(`  ${target.what.padEnd(58)} ${target.value.toFixed(2).padStart(8)}${target.unit}` +
      ` (at most ${target.limit}${target.unit})  ${met ? 'met' : 'MISSED'}`);
}
process.exit(missed ? 2 : 0);
