import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { serve } from '../../src/app/web/serve.mjs';
const require = createRequire(import.meta.url);
const puppeteer = require('puppeteer-core');
const [W, H] = process.argv.slice(2).map(Number);
const server = await serve('/work/main/build/web', 0);
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
  args: ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox', `--window-size=${W},${H}`,
         '--disable-background-networking', '--no-first-run'],
  userDataDir: fs.mkdtempSync('/tmp/nmshot-'), defaultViewport: { width: W, height: H } });
const page = await browser.newPage();
const log = [];
page.on('console', (m) => log.push(m.text()));
await page.goto(origin + '/index.html', { waitUntil: 'load' });
const center = (p) => page.evaluate((q) => (typeof Module !== 'undefined' && Module.calledRun) ? Module.ccall('nm_probe_center', 'string', ['string'], [q]) : '', p);
const wait = (ms) => new Promise((r) => setTimeout(r, ms));
while (!(await center('GamePanel//setBtn'))) await wait(200);
await wait(2500);
const canvas = await page.$('#canvas');
const box = await canvas.boundingBox();
const cw = await page.evaluate(() => document.getElementById('canvas').width);
const click = async (p) => { const at = await center(p); if (!at) { console.log('missing ' + p); return false; } const [x, y] = at.split(' ').map(Number); await page.mouse.click(box.x + x * box.width / cw, box.y + y * box.width / cw); await wait(1500); return true; };
const shot = async (n) => { await page.screenshot({ path: `/work/shots/web/${n}_${W}x${H}.png` }); };
await shot('hud');
await click('GamePanel//setBtn'); await shot('settings'); await click('SetPanel/Box/back');
await click('GamePanel//shopBtn'); await shot('shop'); await click('ShopPanel/closeBtn');
await click('GamePanel/homeBtn'); await click('BackHomePanel/Box/sureBtn'); await shot('home');
await click('HomePanel/classicBtn'); await shot('home_classic');
console.log(log.filter((l) => /error|fail/i.test(l)).join('\n'));
await browser.close(); server.close();
