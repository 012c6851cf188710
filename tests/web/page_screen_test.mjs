// The canvas follows the view: a phone in portrait, turned to landscape and a short window each show the
// whole 9:16 game with bars, from the next frame on; the drawing buffer is at most twice the CSS size;
// a name with characters outside the page's font shows them as the font's box; and the frame time at a
// device pixel ratio of 3 against the same scene at 1.
//   node page_screen_test.mjs WEB_DIR SHOT_DIR
import fs from 'node:fs';
import path from 'node:path';

import { center, fail, hud, inPixels, launch, openTab, servePage, sleep, waitForGame } from './page_kit.mjs';

const [webDir, shotDir] = process.argv.slice(2);
if (!webDir || !shotDir) {
  console.error('usage: node page_screen_test.mjs WEB_DIR SHOT_DIR');
  process.exit(2);
}
fs.mkdirSync(shotDir, { recursive: true });

const nextFrames = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
const frameMs = (page, frames = 120) => page.evaluate((n) => new Promise((resolve) => {
  const times = [];
  const tick = (t) => {
    times.push(t);
    if (times.length <= n) requestAnimationFrame(tick);
    else {
      const d = times.slice(1).map((v, i) => v - times[i]).sort((a, b) => a - b);
      resolve({ mean: (times[n] - times[0]) / n, median: d[Math.floor(d.length / 2)] });
    }
  };
  requestAnimationFrame(tick);
}), frames);

// Resolves once the drawing buffer has kept one size for `frames` frames (at most 15 s).
const settled = (page, frames = 65) => page.evaluate((n) => new Promise((resolve) => {
  const canvas = document.getElementById('canvas');
  const until = performance.now() + 15000;
  let size = '';
  let same = 0;
  const tick = (t) => {
    const now = canvas.width + 'x' + canvas.height;
    same = now === size ? same + 1 : 0;
    size = now;
    if (same >= n || t > until) resolve(size);
    else requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
}), frames);

// The canvas against the view, and where the HUD's control sits in CSS pixels.
async function fit(page) {
  const c = await page.evaluate(() => {
    const el = document.getElementById('canvas');
    const r = el.getBoundingClientRect();
    return { w: el.width, h: el.height, cssW: r.width, cssH: r.height, viewW: innerWidth, viewH: innerHeight,
             dpr: devicePixelRatio };
  });
  const at = await center(page, hud);
  const [x, y] = at ? at.split(' ').map(Number) : [NaN, NaN];
  return { ...c, hudX: x * c.cssW / c.w, hudY: y * c.cssH / c.h };
}

function checkFit(f, what) {
  if (Math.abs(f.cssW - f.viewW) > 1 || Math.abs(f.cssH - f.viewH) > 1) fail(`${what}: the canvas is ${f.cssW}x${f.cssH} in a ${f.viewW}x${f.viewH} view`);
  const ratio = Math.min(f.dpr, 2);
  if (f.w > Math.round(f.cssW * 2) || f.h > Math.round(f.cssH * 2) || f.w < f.cssW - 1 || f.h < f.cssH - 1 ||
      Math.abs(f.w / f.cssW - f.h / f.cssH) > 0.02) {
    fail(`${what}: a ${f.w}x${f.h} drawing buffer for ${f.cssW}x${f.cssH} CSS pixels (ratio up to ${ratio})`);
  }
  // The 9:16 game area inside the view: its width and where the HUD's button must then lie.
  const gameW = Math.min(f.viewW, f.viewH * 9 / 16);
  const gameH = gameW * 16 / 9;
  const left = (f.viewW - gameW) / 2;
  const top = (f.viewH - gameH) / 2;
  if (!(f.hudX > left && f.hudX < left + gameW && f.hudY > top && f.hudY < top + gameH)) {
    fail(`${what}: the HUD's button is at ${f.hudX},${f.hudY}, outside the game area ${left},${top} ${gameW}x${gameH}`);
  }
  console.log(`${what}: view ${f.viewW}x${f.viewH} at DPR ${f.dpr}, buffer ${f.w}x${f.h}, ` +
              `game area ${gameW.toFixed(0)}x${gameH.toFixed(0)} at ${left.toFixed(0)},${top.toFixed(0)}, HUD button inside`);
  return { left, top, gameW, gameH };
}

// Bars are the clear colour; the game area is the game's picture.
async function checkBars(page, area, file, what) {
  await page.screenshot({ path: file });
  const view = await page.evaluate(() => [innerWidth, innerHeight]);
  const probe = await inPixels(page, fs.readFileSync(file), ({ d, width }, pts) => {
    const s = width / innerWidth;
    return pts.map(([x, y]) => {
      const i = (Math.floor(y * s) * width + Math.floor(x * s)) * 4;
      return [d[i], d[i + 1], d[i + 2]];
    });
  }, [
    [area.left / 2, view[1] / 2], [area.left + area.gameW / 2, area.top + area.gameH * 0.6],
  ]);
  const [bar, inside] = probe;
  const dark = (p) => p[0] + p[1] + p[2] < 30;
  if (area.left >= 2 && !dark(bar)) fail(`${what}: the side bar is ${bar}`);
  if (dark(inside)) fail(`${what}: the game area is black at its middle`);
  console.log(`${what}: bars ${area.left >= 2 ? bar.join(',') : '(none)'}, game ${inside.join(',')}; ${file}`);
}

// The ink of one glyph on the HUD's top panel (the Text beside the grade badge), clipped to the Text's
// rectangle: whatever differs from the panel's colour at its corner. Its bounding box,
// whether it is a box outline (inked edges, empty middle), and the mask itself to compare pictures.
const label = 'GamePanel/upPanel/experienceText';
async function inkOf(page, text, file) {
  const show = () => page.evaluate((p, t) => Module.ccall('nm_probe_show_text', 'string', ['string', 'string'],
                                                          [p, t]), label, text);
  if (!(await show())) fail(`no shown Text ${label} for "${text}"; page said:\n${page.nmLog.join('\n')}`);
  await nextFrames(page);
  await nextFrames(page);
  // Where it is now that it is drawn (the same text again changes nothing).
  const at = await show();
  const [x, y, w, h] = at.split(' ').map(Number);
  const scale = await page.evaluate(() => document.getElementById('canvas').width /
                                          document.getElementById('canvas').getBoundingClientRect().width);
  const png = await page.screenshot({ path: file, clip: { x: x / scale, y: y / scale, width: w / scale, height: h / scale } });
  return inPixels(page, png, ({ d, width, height }) => {
    const ink = (i, j) => Math.abs(d[(j * width + i) * 4] - d[0]) + Math.abs(d[(j * width + i) * 4 + 1] - d[1]) +
                          Math.abs(d[(j * width + i) * 4 + 2] - d[2]) > 150;
    // The one centred glyph: a square around the middle.
    const left = Math.max(0, Math.floor(width / 2 - height / 2));
    const right = Math.min(width, Math.ceil(width / 2 + height / 2));
    let x0 = width, y0 = height, x1 = -1, y1 = -1;
    let mask = '';
    for (let j = 0; j < height; ++j) {
      for (let i = left; i < right; ++i) {
        const on = ink(i, j);
        mask += on ? '1' : '0';
        if (on) {
          x0 = Math.min(x0, i); x1 = Math.max(x1, i); y0 = Math.min(y0, j); y1 = Math.max(y1, j);
        }
      }
    }
    if (x1 < 0) return { w: 0, h: 0, box: false, mask };
    const share = (pts) => pts.filter(([i, j]) => ink(i, j)).length / pts.length;
    const col = (i) => Array.from({ length: y1 - y0 + 1 }, (_, k) => [i, y0 + k]);
    const row = (j) => Array.from({ length: x1 - x0 + 1 }, (_, k) => [x0 + k, j]);
    const edge = (pts) => Math.max(...pts.map(share));
    const middle = [];
    const bw = x1 - x0 + 1, bh = y1 - y0 + 1;
    for (let j = y0 + Math.ceil(bh * 0.25); j <= y1 - Math.ceil(bh * 0.25); ++j) {
      for (let i = x0 + Math.ceil(bw * 0.25); i <= x1 - Math.ceil(bw * 0.25); ++i) middle.push([i, j]);
    }
    // Each edge of the box: the best of the three outermost lines (the outline is anti-aliased and scaled).
    const sides = [edge([col(x0), col(x0 + 1), col(x0 + 2)]), edge([col(x1), col(x1 - 1), col(x1 - 2)]),
                   edge([row(y0), row(y0 + 1), row(y0 + 2)]), edge([row(y1), row(y1 - 1), row(y1 - 2)])];
    return { w: bw, h: bh, box: Math.min(...sides) > 0.7 && share(middle) < 0.05, mask, sides, middle: share(middle) };
  });
}

const site = await servePage(webDir);
const { browser, close } = await launch({ width: 390, height: 844 });
try {
  const page = await openTab(browser, { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await page.goto(`${site.origin}/index.html`, { waitUntil: 'load' });
  await waitForGame(page);
  await sleep(1000);
  await settled(page);

  // A name arriving at run time (an account or ranking name) with characters outside the page's font
  // subset: each is drawn as the font's missing-glyph box, one and the same picture; a character of the
  // subset is drawn as itself.
  const glyphs = [
    // text, outside the subset, what it is
    ['\u4dae', true, 'U+4DAE, a name character (CJK extension A)'],
    ['\u{20000}', true, 'U+20000 (CJK extension B)'],
    ['\u73a9', false, 'U+73A9 玩, in the subset'],
  ];
  let box = null;
  for (const [text, outside, what] of glyphs) {
    const ink = await inkOf(page, text, path.join(shotDir, `glyph-${text.codePointAt(0).toString(16)}.png`));
    if (ink.w < 8 || ink.h < 8) fail(`${what}: nothing drawn (${ink.w}x${ink.h})`);
    if (ink.box !== outside) fail(`${what}: ${outside ? 'not' : ''} drawn as a box (${JSON.stringify(ink.sides)}, middle ${ink.middle})`);
    if (outside && box && box !== ink.mask) fail(`${what}: another picture than the first missing character's box`);
    if (!outside && box === ink.mask) fail(`${what}: drawn as the missing-glyph box`);
    if (outside) box = ink.mask;
    console.log(`${what}: ${outside ? 'the missing-glyph box' : 'its own glyph'}, ${ink.w}x${ink.h} pixels`);
  }
  await page.evaluate((p) => Module.ccall('nm_probe_show_text', 'string', ['string', 'string'],
                                          [p, '玩家\u4dae \u{20000}A']), label);
  await nextFrames(page);
  await page.screenshot({ path: path.join(shotDir, 'name-fallback.png') });
  console.log(`a name with characters outside the font: ${path.join(shotDir, 'name-fallback.png')}`);

  const views = [
    ['portrait 390x844', { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: false }],
    ['landscape 844x390', { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true }],
    ['short 390x600', { width: 390, height: 600, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: false }],
    // (Puppeteer reloads the page when the touch and mobile settings change: they stay.)
    ['wide 1280x720', { width: 1280, height: 720, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true }],
  ];
  for (const [what, vp] of views) {
    await page.setViewport(vp);
    await nextFrames(page);
    const area = checkFit(await fit(page), what);
    await checkBars(page, area, path.join(shotDir, `fit-${what.split(' ')[0]}.png`), what);
  }

  // Frame time: the same scene at DPR 1 and at DPR 3 (where the buffer stops at twice the CSS size, less
  // while frames are slow), in turns so that both see the same load on a shared machine; each turn starts
  // once the drawing buffer has kept its size for 65 frames (past one of its checks). The medians of the
  // turns' means are compared.
  const phone = { width: 390, height: 844, isMobile: true, hasTouch: true };
  const turns = { 1: [], 3: [] };
  let f3 = null;
  for (let turn = 0; turn < 3; ++turn) {
    for (const dpr of [1, 3]) {
      await page.setViewport({ ...phone, deviceScaleFactor: dpr });
      await settled(page);
      turns[dpr].push((await frameMs(page, 60)).mean);
      if (dpr === 3) f3 = await fit(page);
    }
  }
  checkFit(f3, 'DPR 3 after settling');
  const median = (v) => v.slice().sort((a, b) => a - b)[v.length >> 1];
  const one = median(turns[1]);
  const three = median(turns[3]);
  const show = (v) => v.map((t) => t.toFixed(1)).join(', ');
  // A time on a shared CI machine is a measurement, not a verdict: it is printed against its goal.
  console.log(`frame time: DPR 1 ${one.toFixed(1)} ms (turns ${show(turns[1])}), DPR 3 ${three.toFixed(1)} ms ` +
              `(turns ${show(turns[3])}), ratio ${(three / one).toFixed(2)} (goal <= 1.2: ` +
              `${three / one <= 1.2 ? 'met' : 'missed'}); DPR 3 buffer ${f3.w}x${f3.h} ` +
              `(${(f3.w / f3.cssW).toFixed(2)} per CSS pixel)`);
} finally {
  await close();
  await site.stop();
}
