// Serves the web build on localhost: the page must come over http (wasm streaming, IndexedDB).
//   node serve.mjs DIR [PORT]    (PORT 0 picks a free one)
// A file with a .br or .gz copy beside it is sent as that copy when the browser takes it, with its
// Content-Encoding. Content-named files (name.<12 hex>.ext) may be kept for a year; the others must be
// checked each time. Every answer has a strong validator made from the bytes sent.
import crypto from 'node:crypto';
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};
const contentNamed = /\.[0-9a-f]{12}\.\w+$/;

// The tag of a file's bytes, kept while its size and time stay the same.
const tags = new Map();
function tagOf(file, st) {
  const key = `${file}:${st.size}:${st.mtimeMs}`;
  let tag = tags.get(key);
  if (!tag) {
    tag = '"' + crypto.createHash('sha256').update(fs.readFileSync(file)).digest('base64url').slice(0, 27) + '"';
    tags.set(key, tag);
  }
  return tag;
}

function accepts(req, coding) {
  return (req.headers['accept-encoding'] || '').split(',').some((part) => {
    const [name, ...params] = part.trim().split(';');
    const q = params.find((p) => p.trim().startsWith('q='));
    return name.trim() === coding && !(q && Number(q.trim().slice(2)) === 0);
  });
}

// Files below dir only: a request never leaves it. routes maps a path to a handler of its own (tests
// answer the game's own requests there, from the page's origin).
export function serve(dir, port = 0, routes = {}) {
  const root = path.resolve(dir);
  const server = http.createServer((req, res) => {
    let file;
    try {
      const url = new URL(req.url, 'http://localhost');
      if (Object.hasOwn(routes, url.pathname)) {
        routes[url.pathname](req, res);
        return;
      }
      file = path.resolve(root, '.' + decodeURIComponent(url.pathname === '/' ? '/index.html' : url.pathname));
    } catch {
      res.writeHead(400);
      res.end();
      return;
    }
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      res.writeHead(405);
      res.end();
      return;
    }
    if (!file.startsWith(root + path.sep)) {
      res.writeHead(404);
      res.end();
      return;
    }
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) {
        res.writeHead(404);
        res.end();
        return;
      }
      let sent = file;
      let sentSt = st;
      const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                        'Cache-Control': contentNamed.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache' };
      for (const [coding, ext] of [['br', '.br'], ['gzip', '.gz']]) {
        let pst;
        try { pst = fs.statSync(file + ext); } catch { continue; }
        headers.Vary = 'Accept-Encoding';
        if (!accepts(req, coding) || !pst.isFile()) continue;
        sent = file + ext;
        sentSt = pst;
        headers['Content-Encoding'] = coding;
        break;
      }
      headers.ETag = tagOf(sent, sentSt);
      const match = (req.headers['if-none-match'] || '').split(',').map((t) => t.trim().replace(/^W\//, ''));
      if (match.includes(headers.ETag) || match.includes('*')) {
        delete headers['Content-Type'];
        res.writeHead(304, headers);
        res.end();
        return;
      }
      headers['Content-Length'] = sentSt.size;
      res.writeHead(200, headers);
      if (req.method === 'HEAD') res.end();
      else fs.createReadStream(sent).pipe(res);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [dir, port] = process.argv.slice(2);
  if (!dir) {
    console.error('usage: node serve.mjs DIR [PORT]');
    process.exit(2);
  }
  const server = await serve(dir, Number(port || 8080));
  console.log(`Number Merge in the browser: http://localhost:${server.address().port}/  (Ctrl+C stops it)`);
}
