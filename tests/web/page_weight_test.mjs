// What the page costs to get: the files as sent (precompressed, content-named, validated), the bytes of
// a first and of a repeat visit, the first frame of the game over a slow phone link, the loading
// screen's first paint, a reload with the server gone (the service worker's copy), and the loading bar
// counting the bytes that travel, whichever copy a server sends.
//   node page_weight_test.mjs WEB_DIR
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

import { fail, launch, openTab, screenOf, servePage, sleep, waitFor, waitForGame } from './page_kit.mjs';

const [webDir] = process.argv.slice(2);
if (!webDir) {
  console.error('usage: node page_weight_test.mjs WEB_DIR');
  process.exit(2);
}
const MB = 1e6;

function get(origin, file, headers = {}) {
  return new Promise((resolve, reject) => {
    http.get(origin + file, { headers }, (res) => {
      let n = 0;
      res.on('data', (c) => { n += c.length; });
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, bytes: n }));
    }).on('error', reject);
  });
}

// The bodies of the game's three files as the server said it sent them (Content-Length), by path.
function bodiesSent(tab) {
  const sent = {};
  tab.on('response', (r) => {
    const file = new URL(r.url()).pathname.slice(1);
    if (/^index\.[0-9a-f]{12}\.(js|wasm|data)$/.test(file)) sent[file] = Number(r.headers()['content-length'] ?? NaN);
  });
  return sent;
}

// The loading bar ends at 100 % of the bytes that travelled: what the server's answers said, else the size
// of the copy it sent.
function checkBar(shown, sent, expected, what) {
  const [n, total] = (shown || '').split('/').map(Number);
  const said = Object.values(sent);
  const told = said.length === 3 && said.every(Number.isFinite) ? said.reduce((a, b) => a + b, 0) : expected;
  if (n !== total || total !== expected || told !== expected) {
    fail(`${what}: the bar counted ${shown}, the copies sent are ${expected} bytes (answers said ${JSON.stringify(sent)})`);
  }
  console.log(`${what}: the bar counted ${shown} bytes, the bytes sent`);
}

const site = await servePage(webDir);
const { origin } = site;
try {
  // The files as a server sends them.
  const page = await get(origin, '/index.html', { 'accept-encoding': 'gzip, deflate, br' });
  const html = await new Promise((resolve) => {
    http.get(origin + '/index.html', (res) => {
      let s = '';
      res.on('data', (c) => { s += c; });
      res.on('end', () => resolve(s));
    });
  });
  const named = JSON.parse(html.match(/var files = (\{.*?\});/)[1]);
  if (page.headers['content-encoding'] !== 'br' || page.headers['cache-control'] !== 'no-cache' || !page.headers.etag) {
    fail('index.html as sent: ' + JSON.stringify(page.headers));
  }
  const cases = [
    // file, Accept-Encoding, the coding expected
    [named.wasm.url, 'gzip, deflate, br', 'br'],
    [named.wasm.url, 'gzip', 'gzip'],
    [named.wasm.url, '', undefined],
    [named.js.url, 'br;q=0, gzip', 'gzip'],
    [named.data.url, 'br', 'br'],
  ];
  for (const [file, accept, coding] of cases) {
    const r = await get(origin, '/' + file, accept ? { 'accept-encoding': accept } : {});
    const cache = r.headers['cache-control'] || '';
    if (r.status !== 200 || r.headers['content-encoding'] !== coding || !/max-age=31536000/.test(cache) ||
        !/immutable/.test(cache) || !/^"[^"]+"$/.test(r.headers.etag || '') || r.headers.vary !== 'Accept-Encoding') {
      fail(`${file} with "${accept}": ${r.status} ${JSON.stringify(r.headers)}`);
    }
    const again = await get(origin, '/' + file, { 'accept-encoding': accept, 'if-none-match': r.headers.etag });
    if (again.status !== 304 || again.bytes !== 0) fail(`${file} again: ${again.status}, ${again.bytes} bytes`);
    console.log(`${file} (${accept || 'no coding'}): ${coding || 'identity'}, ${r.bytes} bytes, ${cache}, 304 with its ETag`);
  }

  // The loading screen's first paint, in a browser past its own start-up (its first page pays for that),
  // the best of five navigations (a loaded machine delays any page's paint).
  {
    const { browser, close } = await launch();
    try {
      const tab = await openTab(browser);
      await tab.goto(`${origin}/manifest.webmanifest`);
      let best = Infinity;
      for (let i = 0; i < 5; ++i) {
        await tab.goto(`${origin}/index.html`, { waitUntil: 'load' });
        best = Math.min(best, await tab.evaluate(() => new Promise((resolve) => {
          new PerformanceObserver((list) => {
            const p = list.getEntries().find((e) => e.name === 'first-contentful-paint');
            if (p) resolve(p.startTime);
          }).observe({ type: 'paint', buffered: true });
          setTimeout(() => resolve(Infinity), 10000);
        })));
        await tab.goto(`${origin}/manifest.webmanifest`);
      }
      // A time on a shared CI machine is a measurement, not a verdict: it is printed against its goal.
      console.log(`loading screen first painted ${best.toFixed(0)} ms after navigation (goal <= 300 ms: ${best <= 300 ? 'met' : 'missed'})`);
    } finally {
      await close();
    }
  }

  // First visit, then a repeat visit in the same browser.
  const { browser, close } = await launch();
  try {
    const tab = await openTab(browser);
    const start = site.sent();
    const t0 = Date.now();
    await tab.goto(`${origin}/index.html`, { waitUntil: 'load' });
    await waitForGame(tab);
    console.log(`first visit: main scene after ${Date.now() - t0} ms`);
    // The worker is asked for once the game runs; its copies come from the browser's cache.
    await waitFor('the service worker', () => tab.evaluate(() => navigator.serviceWorker.ready.then((r) => !!r.active)), 20000, tab);
    await sleep(1000);
    // Installable: the manifest, its icons and the worker pass the browser's own checks.
    const cdp = await tab.target().createCDPSession();
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    if (installabilityErrors.length) fail('not installable: ' + JSON.stringify(installabilityErrors));
    const { url: manifestUrl, errors } = await cdp.send('Page.getAppManifest');
    if (!manifestUrl || errors.length) fail(`the manifest ${manifestUrl}: ${JSON.stringify(errors)}`);
    console.log(`installable: ${manifestUrl}, no errors`);
    const first = site.sent() - start;
    console.log(`first visit: ${(first / MB).toFixed(3)} MB sent`);
    if (first > 2.0 * MB) fail(`a first visit took ${first} bytes`);

    const before = site.sent();
    const tab2 = await openTab(browser);
    await tab2.goto(`${origin}/manifest.webmanifest`);
    await tab.close();
    // The closed tab's hold on the game goes a moment later.
    await waitFor('the first tab let go', () => tab2.evaluate(() => navigator.locks.query().then((q) => q.held.length === 0)), 10000);
    await tab2.goto(`${origin}/index.html`, { waitUntil: 'load' });
    await waitForGame(tab2);
    await sleep(1500);
    const repeat = site.sent() - before;
    console.log(`repeat visit: ${(repeat / 1000).toFixed(1)} KB sent`);
    if (repeat >= 100 * 1000) fail(`a repeat visit took ${repeat} bytes`);

    // The network gone: the page, its files and the game come from the worker's cache.
    await site.stop();
    await tab2.reload({ waitUntil: 'load' });
    await waitForGame(tab2);
    const screen = await screenOf(tab2);
    if (screen !== 'game') fail(`offline, the page shows ${screen}`);
    console.log('with the server stopped, a reload opens and runs the game');
  } finally {
    await close();
  }

  // A first visit on a phone's slow link: 1.6 Mbps down, 150 ms each way.
  const slow = await servePage(webDir);
  const { browser: b2, close: close2 } = await launch({ width: 390, height: 844 });
  try {
    const tab = await openTab(b2);
    const cdp = await tab.target().createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 150,
      downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 });
    const sent = bodiesSent(tab);
    const t0 = Date.now();
    await tab.goto(`${slow.origin}/index.html`, { waitUntil: 'load' });
    await waitForGame(tab, 60000);
    const ms = Date.now() - t0;
    const shownBytes = await tab.evaluate(() => document.body.dataset.bytes);
    console.log(`1.6 Mbps / 150 ms: main scene after ${(ms / 1000).toFixed(1)} s (loading screen counted ${shownBytes} bytes)`);
    checkBar(shownBytes, sent, named.js.br + named.wasm.br + named.data.br, 'brotli on the slow link');
    console.log(`1.6 Mbps / 150 ms goal <= 12 s: ${ms <= 12000 ? 'met' : 'missed'}`);
  } finally {
    await close2();
    await slow.stop();
  }

  // Servers that send other copies: gzip only, and the plain files without a Content-Length (chunked).
  const answer = (file, coding) => (req, res) => {
    const headers = { 'Content-Type': 'application/octet-stream', 'Cache-Control': 'no-store' };
    if (coding) {
      headers['Content-Encoding'] = coding;
      headers['Content-Length'] = fs.statSync(path.join(webDir, file + '.gz')).size;
    }
    res.writeHead(200, headers);
    fs.createReadStream(path.join(webDir, coding ? file + '.gz' : file)).pipe(res);
  };
  const all = [named.js, named.wasm, named.data];
  const servers = [
    ['gzip with Content-Length', 'gzip', all.reduce((n, f) => n + f.gzip, 0)],
    ['plain, chunked', '', all.reduce((n, f) => n + f.size, 0)],
  ];
  const { browser: b3, close: close3 } = await launch();
  try {
    for (const [what, coding, expected] of servers) {
      const other = await servePage(webDir, Object.fromEntries(all.map((f) => ['/' + f.url, answer(f.url, coding)])));
      try {
        const tab = await openTab(b3);
        const sent = bodiesSent(tab);
        await tab.goto(`${other.origin}/index.html`, { waitUntil: 'load' });
        await waitFor(`the ${what} download`, async () => (await screenOf(tab)) !== 'loading', 60000, tab);
        checkBar(await tab.evaluate(() => document.body.dataset.bytes), coding ? sent : {}, expected, what);
        await tab.close();
      } finally {
        await other.stop();
      }
    }
  } finally {
    await close3();
  }
} finally {
  await site.stop().catch(() => {});
}
