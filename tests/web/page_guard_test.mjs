// The page's guards: one tab at a time (Web Locks, and a BroadcastChannel where there are none), the
// save when the site's storage is cleared while playing or refused from the start, a bad page argument,
// a failed download, and a control on a panel hidden by transparency. Pictures of the page's own
// screens go to SHOT_DIR at 390x844 (DPR 3) and 540x960.
//   node page_guard_test.mjs WEB_DIR SHOT_DIR
import fs from 'node:fs';
import path from 'node:path';

import {
  center, fail, launch, openTab, readSave, screenOf, servePage, sleep, storedSave, toggleMusic, waitFor, waitForGame,
} from './page_kit.mjs';

const [webDir, shotDir] = process.argv.slice(2);
if (!webDir || !shotDir) {
  console.error('usage: node page_guard_test.mjs WEB_DIR SHOT_DIR');
  process.exit(2);
}
fs.mkdirSync(shotDir, { recursive: true });
// The phone in English, the window in Chinese: the page speaks the browser's language.
const sizes = [['390x844', { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true }, 'en-GB'],
               ['540x960', { width: 540, height: 960, deviceScaleFactor: 1 }, 'zh-CN']];
const messageOf = (page) => page.evaluate(() => ({
  title: document.getElementById('message-title').textContent,
  text: document.getElementById('message-text').textContent,
  detail: document.getElementById('message-detail').textContent,
  action: document.getElementById('message-action').textContent,
}));
const waitScreen = (page, want, ms = 30000) =>
  waitFor(`the ${want} screen`, async () => (await screenOf(page)) === want, ms, page);

const site = await servePage(webDir);
const { origin } = site;

const noLocks = (page) => page.evaluateOnNewDocument(() => { delete Navigator.prototype.locks; });

// A new tab on the page's origin once prev is closed and has let go of the game.
async function nextTab(browser, vp, prev) {
  const tab = await openTab(browser, vp);
  await tab.goto(`${origin}/manifest.webmanifest`);
  if (prev) await prev.close();
  await waitFor('the last tab let go', () => tab.evaluate(() => navigator.locks.query().then((q) => q.held.length === 0)), 10000);
  return tab;
}

async function twoTabs(browser, how) {
  const first = await openTab(browser);
  if (how === 'BroadcastChannel') await noLocks(first);
  await first.goto(`${origin}/index.html`, { waitUntil: 'load' });
  await waitForGame(first);
  await toggleMusic(first, false);
  const second = await openTab(browser);
  if (how === 'BroadcastChannel') await noLocks(second);
  await second.goto(`${origin}/index.html?seed=5`, { waitUntil: 'load' });
  await waitScreen(second, 'second-tab');
  await sleep(3000);
  const m = await messageOf(second);
  if (!/already open in another tab|已在另一个标签页中打开/.test(m.title)) fail(`the second tab says ${JSON.stringify(m)}`);
  // It never started the game, so it can never write the save.
  if (await second.evaluate(() => typeof Module !== 'undefined')) fail('the second tab started the game');
  const kept = await storedSave(first);
  if (!kept || kept.IsMucis !== false) fail(`the first tab's save was touched: ${JSON.stringify(kept)}`);
  console.log(`two tabs (${how}): the second says "${m.title}", loads nothing, the first tab's save stays`);
  return { first, second };
}

try {
  // Two tabs with Web Locks; the second takes over when the first is closed and its button is pressed.
  {
    const { browser, close } = await launch();
    try {
      const { first, second } = await twoTabs(browser, 'Web Locks');
      await first.close();
      await waitFor('the lock let go', () => second.evaluate(() => navigator.locks.query().then((q) => q.held.length === 0)), 10000);
      await second.click('#message-action');
      await waitForGame(second);
      const save = await readSave(second);
      if (!save || save.IsMucis !== false) fail('the tab that took over does not have the save');
      console.log('after the first tab closed, the second plays on the same save');
    } finally {
      await close();
    }
  }
  // Without Web Locks: the tabs ask each other on a BroadcastChannel.
  {
    const { browser, close } = await launch();
    try {
      await twoTabs(browser, 'BroadcastChannel');
    } finally {
      await close();
    }
  }

  // The site's data cleared while playing: the next save opens a new connection and stores everything.
  {
    const { browser, close } = await launch();
    try {
      const page = await openTab(browser);
      await page.goto(`${origin}/index.html`, { waitUntil: 'load' });
      await waitForGame(page);
      // A hidden panel's switch is not reported as shown: a player cannot see or press it.
      if (await center(page, 'SetPanel/Box/music/soundToggle')) fail('the closed settings panel\'s switch is reported as shown');
      console.log('the closed settings panel\'s switch is not reported as shown');
      await page.evaluate(() => Module.nmFlush());
      await waitFor('a first copy', () => page.evaluate(() => (Module.nmStored || 0) > 0), 10000, page);
      const cdp = await page.target().createCDPSession();
      await cdp.send('Storage.clearDataForOrigin', { origin, storageTypes: 'indexeddb' });
      if (await storedSave(page)) fail('the storage was not cleared');
      console.log('the site\'s storage cleared while playing');
      await toggleMusic(page, false);
      await waitFor('the save stored again', async () => (await storedSave(page))?.IsMucis === false, 10000, page);
      await page.reload({ waitUntil: 'load' });
      await waitForGame(page);
      const kept = await readSave(page);
      if (!kept || kept.IsMucis !== false) fail(`after clearing and a reload the save is ${JSON.stringify(kept)}`);
      console.log('storage cleared while playing: the next save reopened it, and a reload keeps the game');
    } finally {
      await close();
    }
  }

  // Storage refused from the start: the player is told, the game plays on.
  {
    const { browser, close } = await launch();
    try {
      const page = await openTab(browser);
      await page.evaluateOnNewDocument(() => {
        IDBFactory.prototype.open = function () { throw new DOMException('The user denied permission to access the database.', 'SecurityError'); };
      });
      await page.goto(`${origin}/index.html`, { waitUntil: 'load' });
      await waitForGame(page);
      const shown = await waitFor('the notice', () => page.evaluate(() => {
        const n = document.getElementById('notice');
        return !n.hidden && n.getBoundingClientRect().height > 0 ? n.textContent : '';
      }), 10000, page);
      if (!/cannot be saved|无法保存/.test(shown)) fail(`the notice says ${shown}`);
      await toggleMusic(page, false);
      console.log(`storage refused: the page says "${shown}" and the game plays on`);
      for (const [name, vp] of sizes) {
        await page.setViewport(vp);
        await sleep(500);
        await page.screenshot({ path: path.join(shotDir, `save-failed-${name}.png`) });
      }
    } finally {
      await close();
    }
  }

  // The page's own screens, in both sizes: loading (held at its start), bad arguments, a failed
  // download, the second tab.
  for (const [name, vp, lang] of sizes) {
    const { browser, close } = await launch({ width: vp.width, height: vp.height }, lang);
    try {
      const page = await openTab(browser, vp);
      const cdp = await page.target().createCDPSession();
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8,
                                                           uploadThroughput: 1.6e6 / 8 });
      await page.goto(`${origin}/index.html`, { waitUntil: 'load' });
      const spoken = await page.evaluate(() => [navigator.language, document.documentElement.lang, document.getElementById('tip').textContent]);
      if (!spoken[1].startsWith(lang.slice(0, 2)) || (lang.startsWith('zh') ? !/正在加载/.test(spoken[2]) : !/Loading/.test(spoken[2]))) {
        fail(`with the browser in ${lang} the page speaks ${JSON.stringify(spoken)}`);
      }
      console.log(`${name}: the browser in ${spoken[0]}, the page says "${spoken[2]}"`);
      await waitFor('a third of the bytes', () => page.evaluate(() => {
        const [n, t] = (document.body.dataset.bytes || '0/1').split('/').map(Number);
        return n > t / 3;
      }), 30000, page);
      await page.screenshot({ path: path.join(shotDir, `loading-${name}.png`) });
      await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
      await waitForGame(page);

      let last = page;
      for (const [query, why] of [['?seed=abc', '--seed needs a whole number'], ['?bogus', 'unknown option --bogus']]) {
        const bad = await nextTab(browser, vp, last);
        last = bad;
        await bad.goto(`${origin}/index.html${query}`, { waitUntil: 'load' });
        await waitScreen(bad, 'bad-argument');
        const m = await messageOf(bad);
        if (!m.detail.includes(why) || !m.detail.includes('usage: numbermerge')) fail(`${query}: the page says ${JSON.stringify(m)}`);
        console.log(`${name} ${query}: "${m.title}" with the usage text`);
        await bad.screenshot({ path: path.join(shotDir, `bad-argument-${name}-${query.slice(1).replace(/\W/g, '_')}.png`) });
      }

      // The wasm's download fails; the button tries again.
      const broken = await nextTab(browser, vp, last);
      let refuse = true;
      // Past the service worker's copy, which the tab before has made.
      await broken.setBypassServiceWorker(true);
      await broken.setRequestInterception(true);
      broken.on('request', (req) => {
        if (refuse && req.url().endsWith('.wasm')) req.abort('connectionreset');
        else req.continue();
      });
      await broken.goto(`${origin}/index.html`, { waitUntil: 'load' });
      await waitScreen(broken, 'download-error');
      const m = await messageOf(broken);
      console.log(`${name} a failed download: "${m.title}" (${m.detail}), button "${m.action}"`);
      await broken.screenshot({ path: path.join(shotDir, `download-error-${name}.png`) });
      refuse = false;
      await broken.click('#message-action');
      await waitForGame(broken);
      console.log(`${name} "${m.action}" once the network is back: the game runs`);

      const second = await openTab(browser, vp);
      await second.goto(`${origin}/index.html`, { waitUntil: 'load' });
      await waitScreen(second, 'second-tab');
      const m2 = await messageOf(second);
      if (!/already open in another tab|已在另一个标签页中打开/.test(m2.title)) fail(`the second tab says ${JSON.stringify(m2)}`);
      await second.screenshot({ path: path.join(shotDir, `second-tab-${name}.png`) });
      console.log(`${name}: the second tab says "${m2.title}"`);
    } finally {
      await close();
    }
  }
} finally {
  await site.stop();
}
