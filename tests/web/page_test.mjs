// Opens the web build in headless Chromium: waits for the main scene, clicks a HUD control with the
// mouse, checks the canvas shows a real picture with text, then reloads and finds the save kept.
//   node page_test.mjs WEB_DIR SHOT.png
// puppeteer-core comes from scripts/setup-web (NODE_PATH); chromium from PATH or NM_CHROMIUM.
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';

import { serve } from '../../src/app/web/serve.mjs';
import { fail, findChromium, inPixels } from './page_kit.mjs';

const require = createRequire(import.meta.url);
const puppeteer = require('puppeteer-core');

const [webDir, shotFile] = process.argv.slice(2);
if (!webDir || !shotFile) {
  console.error('usage: node page_test.mjs WEB_DIR SHOT.png');
  process.exit(2);
}

// The game asks the page's origin for the time stamp: a good one first, then one over the size cap.
const stampPath = '/api/apps/game/timestamp.action';
const stamp = '1766448000000';
let stampCalls = 0;
const server = await serve(webDir, 0, {
  [stampPath]: (req, res) => {
    ++stampCalls;
    res.writeHead(200, { 'Content-Type': 'text/plain' });
    res.end(stampCalls === 1 ? stamp : '1'.repeat(70 * 1024));
  },
});
const origin = `http://127.0.0.1:${server.address().port}`;
const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic',
              '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
              '--window-size=540,960'];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const userDataDir = fs.mkdtempSync(path.join(process.env.TMPDIR || '/tmp', 'nm-chromium-'));
const browser = await puppeteer.launch({ executablePath: findChromium(), args, userDataDir, headless: true,
                                         defaultViewport: { width: 540, height: 960 } });
const log = [];
try {
  const page = await browser.newPage();
  page.on('console', (m) => log.push(m.text()));
  page.on('pageerror', (e) => log.push('page error: ' + e.message));

  const started = Date.now();
  await page.goto(`${origin}/index.html?time-endpoint=${encodeURIComponent(origin)}`, { waitUntil: 'load' });
  // The main scene is up when its HUD answers the probe.
  const hud = 'GamePanel//setBtn';
  const center = async (p) => page.evaluate((q) => {
    if (typeof Module === 'undefined' || !Module.calledRun) return '';
    return Module.ccall('nm_probe_center', 'string', ['string'], [q]);
  }, p);
  let where = '';
  while (!(where = await center(hud))) {
    if (Date.now() - started > 90000) fail('no main scene after 90 s; page said:\n' + log.join('\n'));
    await new Promise((r) => setTimeout(r, 100));
  }
  const firstFrameMs = Date.now() - started;
  console.log(`main scene after ${firstFrameMs} ms`);

  // Frame time over two seconds of the running scene, measured by the page's own animation frames.
  const frameMs = await page.evaluate(() => new Promise((resolve) => {
    const times = [];
    const tick = (t) => {
      times.push(t);
      if (times.length < 121) requestAnimationFrame(tick);
      else resolve((times[times.length - 1] - times[0]) / (times.length - 1));
    };
    requestAnimationFrame(tick);
  }));
  console.log(`frame time ${frameMs.toFixed(2)} ms`);

  // The picture: many colours (art, not a blank or a clear colour) and text strokes on the HUD.
  const canvas = await page.$('#canvas');
  const png = await canvas.screenshot({ path: shotFile });
  const textAt = (await center('GamePanel//setBtn')).split(' ').map((v) => Math.round(Number(v)));
  const stats = await inPixels(page, png, ({ d, width, height }, tx, ty) => {
    const colours = new Set();
    for (let i = 0; i < d.length; i += 4) colours.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
    // Glyph strokes: around the settings button's label, many pixels far darker than its plain face.
    let dark = 0;
    let light = 0;
    for (let y = Math.max(0, ty - 14); y < Math.min(height, ty + 14); ++y) {
      for (let x = Math.max(0, tx - 24); x < Math.min(width, tx + 24); ++x) {
        const i = (y * width + x) * 4;
        const lum = 0.299 * d[i] + 0.587 * d[i + 1] + 0.114 * d[i + 2];
        if (lum < 150) ++dark;
        if (lum > 220) ++light;
      }
    }
    return { colours: colours.size, width, height, dark, light };
  }, textAt[0], textAt[1]);
  console.log(`canvas ${stats.width}x${stats.height}, ${stats.colours} colours; ` +
              `the settings label: ${stats.dark} stroke and ${stats.light} face pixels`);
  if (stats.colours < 40) fail(`only ${stats.colours} colours on the canvas`);
  if (stats.dark < 40 || stats.light < 200) fail('no readable text on the settings button');

  // A real mouse click on the HUD's settings button, then on the music switch; the choice is saved.
  const box = await canvas.boundingBox();
  const scale = box.width / stats.width;
  const clickAt = async (p) => {
    let at = '';
    const until = Date.now() + 10000;
    while (!(at = await center(p))) {
      if (Date.now() > until) fail(`${p} never showed; page said:\n` + log.join('\n'));
      await new Promise((r) => setTimeout(r, 100));
    }
    const [x, y] = at.split(' ').map(Number);
    await page.mouse.click(box.x + x * scale, box.y + y * scale);
  };
  const saveFile = '/libsdl/NumberMerge/NumberMerge/persistentInfo.json';
  const readSave = () => page.evaluate((f) => {
    try { return JSON.parse(new TextDecoder().decode(Module.FS.readFile(f))); } catch (e) { return null; }
  }, saveFile);
  await clickAt(hud);
  await new Promise((r) => setTimeout(r, 1500));  // the panel's opening tween
  const flushesBefore = await page.evaluate(() => Module.nmFlushes || 0);
  await clickAt('SetPanel/Box/music/soundToggle');
  const until = Date.now() + 10000;
  for (;;) {
    const save = await readSave();
    const flushes = await page.evaluate(() => Module.nmFlushes || 0);
    if (save && save.IsMucis === false && flushes > flushesBefore) break;
    if (Date.now() > until) fail('the music switch was not saved and stored; page said:\n' + log.join('\n'));
    await new Promise((r) => setTimeout(r, 100));
  }
  console.log('clicked the settings button and the music switch: saved');
  // The sound starts with the first gesture, as browsers require.
  const audio = await page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
  if (audio !== 'running') fail(`the sound is ${audio} after a click`);
  // The game shows the clock it set from the stamp (the console shows warnings and above).
  if (!log.some((l) => l.includes('2025/12/23 0:00:00'))) fail('the time stamp was not fetched; page said:\n' + log.join('\n'));
  console.log('the sound runs and the time stamp came through the browser fetch');

  // A reload starts the game again from the browser's storage.
  await page.reload({ waitUntil: 'load' });
  const again = Date.now();
  while (!(await center(hud))) {
    if (Date.now() - again > 90000) fail('no main scene after the reload');
    await new Promise((r) => setTimeout(r, 100));
  }
  const kept = await readSave();
  if (!kept || kept.IsMucis !== false) fail('the save did not survive the reload: ' + JSON.stringify(kept));
  console.log('after the reload the save is still there (music off)');
  const capped = Date.now() + 10000;
  while (!log.some((l) => l.includes('reply larger than'))) {
    if (Date.now() > capped) fail(`a 70 KB time stamp was not refused (${stampCalls} requests); page said:\n` + log.join('\n'));
    await new Promise((r) => setTimeout(r, 100));
  }
  console.log('a reply over the size cap is refused');
} finally {
  await browser.close();
  server.close();
  fs.rmSync(userDataDir, { recursive: true, force: true });
}
