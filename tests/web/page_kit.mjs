// What the page tests share: the page served from WEB_DIR with every byte sent counted, headless
// Chromium with a fresh profile, and waiting for the game's own controls through the page's probe.
// puppeteer-core comes from scripts/setup-web (NODE_PATH); chromium from PATH or NM_CHROMIUM.
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';

import { serve } from '../../src/app/web/serve.mjs';

const require = createRequire(import.meta.url);
const puppeteer = require('puppeteer-core');

export function fail(why) {
  console.error('page test failed: ' + why);
  process.exitCode = 1;
  throw new Error(why);
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export function findChromium() {
  if (process.env.NM_CHROMIUM) return process.env.NM_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  }
  fail('no chromium on PATH (set NM_CHROMIUM)');
}

// The page's server on a free port; sent() is every byte written to the browser so far, headers too.
export async function servePage(webDir, routes = {}) {
  const sockets = new Set();
  let closedBytes = 0;
  const server = await serve(webDir, 0, routes);
  server.on('connection', (sock) => {
    sockets.add(sock);
    sock.on('close', () => {
      closedBytes += sock.bytesWritten;
      sockets.delete(sock);
    });
  });
  const origin = `http://127.0.0.1:${server.address().port}`;
  const sent = () => closedBytes + [...sockets].reduce((n, s) => n + s.bytesWritten, 0);
  const stop = () => new Promise((resolve) => {
    for (const s of sockets) s.destroy();
    server.close(() => resolve());
  });
  return { server, origin, sent, stop };
}

export async function launch(viewport = { width: 540, height: 960 }, lang = '') {
  const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic',
                '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
                `--window-size=${viewport.width},${viewport.height}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const userDataDir = fs.mkdtempSync(path.join(process.env.TMPDIR || '/tmp', 'nm-chromium-'));
  const browser = await puppeteer.launch({ executablePath: findChromium(), args, userDataDir, headless: true,
                                           defaultViewport: viewport });
  // The language the browser's tabs say they speak (headless Chromium says en-US whatever it is told).
  browser.nmLang = lang;
  const close = async () => {
    await browser.close();
    fs.rmSync(userDataDir, { recursive: true, force: true });
  };
  return { browser, close };
}

// A tab that keeps what the page says, for failure messages.
export async function openTab(browser, viewport) {
  const page = await browser.newPage();
  if (viewport) await page.setViewport(viewport);
  if (browser.nmLang) {
    await page.evaluateOnNewDocument((l) => {
      Object.defineProperty(Navigator.prototype, 'language', { get: () => l });
      Object.defineProperty(Navigator.prototype, 'languages', { get: () => [l] });
    }, browser.nmLang);
  }
  const log = [];
  page.on('console', (m) => log.push(m.text()));
  page.on('pageerror', (e) => log.push('page error: ' + e.message));
  page.nmLog = log;
  return page;
}

// "x y" of a control a player could see and press, in canvas pixels; '' while there is none.
// A screenshot's pixels, decoded by the browser itself: runs fn({ d, width, height }, ...args) in the
// page, d being the RGBA bytes row by row, and returns what it returns.
export async function inPixels(page, png, fn, ...args) {
  const pixels = await page.evaluateHandle(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    return { d: g.getImageData(0, 0, c.width, c.height).data, width: c.width, height: c.height };
  }, Buffer.from(png).toString('base64'));
  try {
    return await page.evaluate(fn, pixels, ...args);
  } finally {
    await pixels.dispose();
  }
}

export const center = (page, p) => page.evaluate((q) => {
  if (typeof Module === 'undefined' || !Module.calledRun || !Module.ccall) return '';
  return Module.ccall('nm_probe_center', 'string', ['string'], [q]);
}, p).catch(() => '');

export async function waitFor(what, test, ms, page) {
  const until = Date.now() + ms;
  for (;;) {
    const v = await test();
    if (v) return v;
    if (Date.now() > until) fail(`${what} not after ${ms} ms` + (page ? '; page said:\n' + page.nmLog.join('\n') : ''));
    await sleep(100);
  }
}

// The main scene is up when its HUD answers the probe.
export const hud = 'GamePanel//setBtn';
export const waitForGame = (page, ms = 90000) => waitFor('the main scene', () => center(page, hud), ms, page);

// Which of the page's own screens shows: loading, game, second-tab, bad-argument, download-error, error.
export const screenOf = (page) => page.evaluate(() => document.body.dataset.screen || '').catch(() => '');

export async function tapControl(page, p) {
  const at = await waitFor(p, () => center(page, p), 10000, page);
  const box = await (await page.$('#canvas')).boundingBox();
  const scale = await page.evaluate(() => document.getElementById('canvas').width /
                                            document.getElementById('canvas').getBoundingClientRect().width);
  const [x, y] = at.split(' ').map(Number);
  await page.mouse.click(box.x + x / scale, box.y + y / scale);
}

export const saveFile = '/libsdl/NumberMerge/NumberMerge/persistentInfo.json';
export const readSave = (page) => page.evaluate((f) => {
  try { return JSON.parse(new TextDecoder().decode(Module.FS.readFile(f))); } catch (e) { return null; }
}, saveFile);

// What IndexedDB holds of the save, read without the game (its own copy may be ahead).
export const storedSave = (page) => page.evaluate((f) => indexedDB.databases().then((all) => new Promise((resolve) => {
  // Opening a database that is not there would make an empty one.
  if (!all.some((d) => d.name === '/libsdl')) {
    resolve(null);
    return;
  }
  const req = indexedDB.open('/libsdl');
  req.onerror = () => resolve(null);
  req.onsuccess = () => {
    const db = req.result;
    if (!db.objectStoreNames.contains('FILE_DATA')) {
      db.close();
      resolve(null);
      return;
    }
    const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(f);
    get.onsuccess = () => {
      db.close();
      const v = get.result;
      resolve(v && v.contents ? JSON.parse(new TextDecoder().decode(v.contents)) : null);
    };
    get.onerror = () => resolve(null);
  };
})), saveFile);

// Turns the music switch in the settings over and waits until the choice is in the browser's storage.
export async function toggleMusic(page, want) {
  await tapControl(page, hud);
  await sleep(1500);  // the panel's opening tween
  const before = await page.evaluate(() => Module.nmFlushes || 0);
  await tapControl(page, 'SetPanel/Box/music/soundToggle');
  await waitFor(`the music switch (from ${before} copies) saved`, async () => {
    const save = await readSave(page);
    const flushes = await page.evaluate(() => Module.nmFlushes || 0);
    return save && save.IsMucis === want && flushes > before;
  }, 20000, page);
}
