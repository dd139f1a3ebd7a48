// Keeps the page's files so that it opens without a network once it has been opened: each answer
// comes from the cache at once, and the cache is refreshed from the host in the background, so a
// new release shows from the next visit on.
const CACHE = 'tarvelon';
const FILES = ['./', 'index.html', 'style.css', 'app.js', 'bridge.js', 'tarvelon.js',
  'tarvelon.wasm', 'verbes.txt', 'irreguliers.txt', 'manifest.webmanifest', 'icon.svg'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
  self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const cached = await cache.match(request, {ignoreSearch: true});
    const refreshed = fetch(request).then((response) => {
      if (response.ok) cache.put(request, response.clone());
      return response;
    });
    if (cached) {
      event.waitUntil(refreshed.catch(() => {}));
      return cached;
    }
    return refreshed;
  }));
});
