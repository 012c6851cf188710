// Keeps the page's files so the game opens and plays with the network gone. The content-named files
// never change, so they come from the cache; the page itself is asked of the network first (a new build
// is seen at once) and comes from the cache when the network does not answer.
const version = '{{{ NM_VERSION }}}';
const kept = {{{ NM_KEPT }}};
const cacheName = 'numbermerge-' + version;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(kept)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('numbermerge-') && n !== cacheName)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

const scope = new URL(self.registration.scope);
const keptUrls = new Set(kept.map((n) => new URL(n, scope).href));

self.addEventListener('fetch', (event) => {
  const req = event.request;
  if (req.method !== 'GET') return;
  const url = new URL(req.url);
  if (url.origin !== scope.origin) return;
  url.search = '';
  url.hash = '';
  const page = url.href === scope.href || url.href === new URL('index.html', scope).href;
  if (page) {
    // The page with its arguments: the same file, whatever the query says.
    event.respondWith(fetch(req).then((res) => {
      if (res.ok) {
        const copy = res.clone();
        caches.open(cacheName).then((cache) => cache.put(new URL('./', scope).href, copy));
      }
      return res;
    }).catch(() => caches.match(new URL('./', scope).href, { cacheName })));
    return;
  }
  if (!keptUrls.has(url.href)) return;
  event.respondWith(caches.match(url.href, { cacheName }).then((hit) => hit || fetch(req)));
});
