// Makes the page folder from the linked game (index.js, index.wasm, index.data):
//   node make_page.mjs RAW_DIR OUT_DIR
// The big files are named by their content (index.<hash>.wasm), so a server may let browsers keep them
// for a year; index.html, sw.js and the manifest keep their names and are checked on every visit. Each
// file gets a brotli and a gzip copy beside it for servers that send precompressed files.
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { promisify } from 'node:util';
import { fileURLToPath } from 'node:url';

const brotli = promisify(zlib.brotliCompress);
const gzip = promisify(zlib.gzip);
const here = path.dirname(fileURLToPath(import.meta.url));
const [rawDir, outDir] = process.argv.slice(2);
if (!rawDir || !outDir) {
  console.error('usage: node make_page.mjs RAW_DIR OUT_DIR');
  process.exit(2);
}

const hashOf = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex').slice(0, 12);

// The icon: the loading screen's colours, a ball with "2048" on it, drawn here so no picture file is kept.
function iconPng(size) {
  const px = Buffer.alloc(size * size * 4);
  const digits = {  // 3 x 5 cells
    '2': ['111', '001', '111', '100', '111'], '0': ['111', '101', '101', '101', '111'],
    '4': ['101', '101', '111', '001', '001'], '8': ['111', '101', '111', '101', '111'],
  };
  const cell = size / 22;
  const textW = 15 * cell;
  const x0 = (size - textW) / 2;
  const y0 = size * 0.5 - 2.5 * cell;
  const inText = (x, y) => {
    const cx = Math.floor((x - x0) / cell);
    const cy = Math.floor((y - y0) / cell);
    if (cx < 0 || cy < 0 || cy >= 5 || cx >= 15) return false;
    const d = Math.floor(cx / 4);
    const col = cx % 4;
    if (col === 3 || d > 3) return false;
    return digits['2048'[d]][cy][col] === '1';
  };
  const r = size * 0.4;
  for (let y = 0; y < size; ++y) {
    for (let x = 0; x < size; ++x) {
      const dx = x + 0.5 - size / 2;
      const dy = y + 0.5 - size / 2;
      const d = Math.hypot(dx, dy);
      let c = [255, 200, 96];
      if (d < r + 0.5 * size / 48) c = [150, 86, 40];
      if (d < r - size / 48) c = [92, 214, 120];
      if (d < r - size / 48 && Math.hypot(dx + r * 0.35, dy + r * 0.45) < r * 0.22) c = [150, 234, 170];
      if (inText(x, y)) c = [255, 255, 255];
      px.set([...c, 255], (y * size + x) * 4);
    }
  }
  const rows = Buffer.alloc(size * (size * 4 + 1));
  for (let y = 0; y < size; ++y) px.copy(rows, y * (size * 4 + 1) + 1, y * size * 4, (y + 1) * size * 4);
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (buf) => {
    let c = 0xffffffff;
    for (const b of buf) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (type, data) => {
    const len = Buffer.alloc(4);
    len.writeUInt32BE(data.length);
    const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
    const sum = Buffer.alloc(4);
    sum.writeUInt32BE(crc(body));
    return Buffer.concat([len, body, sum]);
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(size, 0);
  ihdr.writeUInt32BE(size, 4);
  ihdr.set([8, 6, 0, 0, 0], 8);
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', ihdr),
                        chunk('IDAT', zlib.deflateSync(rows, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

const packOf = async (bytes) => {
  const [br, gz] = await Promise.all([
    brotli(bytes, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_LGWIN]: 24,
                              [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } }),
    gzip(bytes, { level: 9 }),
  ]);
  return { br, gz };
};

const files = new Map();   // name in the page folder -> bytes
const packed = new Map();  // name -> its brotli and gzip copies
// What the page loads: its URL, its size, and the size of each copy a server may send instead (the
// loading bar counts the bytes that travel).
const named = {};
await Promise.all([['js', 'index.js'], ['wasm', 'index.wasm'], ['data', 'index.data']].map(async ([key, file]) => {
  const bytes = fs.readFileSync(path.join(rawDir, file));
  const name = file.replace(/\.(\w+)$/, `.${hashOf(bytes)}.$1`);
  files.set(name, bytes);
  const copies = await packOf(bytes);
  packed.set(name, copies);
  named[key] = { url: name, size: bytes.length, br: copies.br.length, gzip: copies.gz.length };
}));
const icons = [];
for (const size of [192, 512]) {
  const bytes = iconPng(size);
  const name = `icon-${size}.${hashOf(bytes)}.png`;
  files.set(name, bytes);
  icons.push({ src: name, sizes: `${size}x${size}`, type: 'image/png', purpose: 'any maskable' });
}
const manifest = {
  name: '2048 球球合成 Number Merge', short_name: '2048 球球合成', start_url: './', scope: './',
  display: 'standalone', orientation: 'portrait', background_color: '#ffc860', theme_color: '#ffc860', icons,
};
files.set('manifest.webmanifest', Buffer.from(JSON.stringify(manifest, null, 1)));

const html = fs.readFileSync(path.join(here, 'shell.html'), 'utf8')
  .replace('{{{ NM_FILES }}}', JSON.stringify(named))
  .replace('{{{ NM_ICON }}}', icons[0].src);
// A page whose script does not parse would show its loading screen for ever: that stops the build.
for (const [, script] of html.matchAll(/<script>([\s\S]*?)<\/script>/g)) new Function(script);
files.set('index.html', Buffer.from(html));
// The worker's own text names every file it keeps, so a new build is a new worker.
const kept = ['./', ...[...files.keys()].filter((n) => n !== 'manifest.webmanifest')];
const version = hashOf(Buffer.from(kept.join('\n') + html));
files.set('sw.js', Buffer.from(fs.readFileSync(path.join(here, 'sw.js'), 'utf8')
  .replace('{{{ NM_VERSION }}}', version).replace('{{{ NM_KEPT }}}', JSON.stringify(kept))));

fs.rmSync(outDir, { recursive: true, force: true });
fs.mkdirSync(outDir, { recursive: true });
await Promise.all([...files].map(async ([name, bytes]) => {
  const file = path.join(outDir, name);
  fs.writeFileSync(file, bytes);
  if (name.endsWith('.png')) return;
  const { br, gz } = packed.get(name) || await packOf(bytes);
  fs.writeFileSync(file + '.br', br);
  fs.writeFileSync(file + '.gz', gz);
}));
let plain = 0;
let withBrotli = 0;
for (const [name, bytes] of files) {
  plain += bytes.length;
  withBrotli += name.endsWith('.png') ? bytes.length : fs.statSync(path.join(outDir, name + '.br')).size;
}
console.log(`make_page: ${files.size} files, ${plain} bytes, ${withBrotli} with brotli, in ${outDir}`);
