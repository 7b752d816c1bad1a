#!/usr/bin/env python3
"""Puts the page together as one file: the shell, its style and script, the
game's script and its WebAssembly (base64) inlined, and a Content-Security-
Policy that lets only these very scripts and style run and asks no host for
anything. Beside it go what makes it installable when it is served: a web
app manifest, its icon, and a service worker that keeps the page for use
offline (the page from disk uses none of them).

Usage: assemble_page.py TEMPLATE STYLE PAGE_JS GAME_JS GAME_WASM OUTPUT
"""
import base64
import hashlib
import json
import os
import sys

# Decodes the WebAssembly for the game's script, which then needs no fetch;
# the game starts once the page has its storage back.
LOADER = ("var Module = { wasmBinary: Uint8Array.from(atob(document.getElementById('wasm').textContent),"
          " function (c) { return c.charCodeAt(0); }), preRun: [function () { zelvaroPage.beforeStart(); }] };")


def digest(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def main(template, style, page_js, game_js, game_wasm, output):
    read = lambda path: open(path, encoding="utf-8").read()
    css, page, game = read(style), read(page_js), read(game_js)
    for name, text in (("page script", page), ("game script", game), ("style", css)):
        if "</script" in text.lower() or "</style" in text.lower():
            sys.exit(f"assemble_page: the {name} would end its element early")
    wasm = base64.b64encode(open(game_wasm, "rb").read()).decode()
    scripts = " ".join(digest(s) for s in (page, LOADER, game))
    csp = (f"default-src 'none'; script-src {scripts} 'wasm-unsafe-eval'; style-src {digest(css)}; "
           "img-src data: 'self'; manifest-src 'self'; worker-src 'self'; base-uri 'none'; form-action 'none'")
    html = read(template)
    for key, value in (("@CSP@", csp), ("@STYLE@", css), ("@PAGE@", page), ("@WASM@", wasm),
                       ("@LOADER@", LOADER), ("@GAME@", game)):
        html = html.replace(key, value, 1)
    with open(output, "w", encoding="utf-8") as out:
        out.write(html)
    write_installable(output, html)


ICON = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">
<rect width="64" height="64" rx="8" fill="#0000aa"/>
<rect x="14" y="8" width="36" height="48" rx="4" fill="#aaaaaa"/>
<path d="M32 20 C26 12 16 20 24 30 L32 40 L40 30 C48 20 38 12 32 20 Z" fill="#aa0000"/>
</svg>
"""

# Served from the worker's cache first, so that the page opens offline; a
# new build is a new cache, and the old one goes once the new worker runs.
WORKER = """'use strict';
const cache = 'zelvaro-@VERSION@';
const files = @FILES@;
self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(cache).then((c) => c.addAll(files)).then(() => self.skipWaiting()));
});
self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('zelvaro-') && k !== cache).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});
self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET') return;
  e.respondWith(caches.match(e.request, { ignoreSearch: true }).then((hit) => hit || fetch(e.request)));
});
"""


def installable_names(output):
    """The manifest, icon and worker beside the page, named after it."""
    stem = os.path.splitext(os.path.basename(output))[0]
    return stem + ".webmanifest", stem + "-icon.svg", stem + "-worker.js"


def write_installable(output, html):
    folder, page = os.path.dirname(output), os.path.basename(output)
    manifest, icon, worker = installable_names(output)
    app = {"name": "Zelvaro", "short_name": "Zelvaro", "start_url": "./" + page, "scope": "./",
           "display": "fullscreen", "orientation": "any", "background_color": "#000000",
           "theme_color": "#0000aa", "icons": [{"src": icon, "sizes": "any", "type": "image/svg+xml"}]}
    version = hashlib.sha256(html.encode()).hexdigest()[:16]
    script = WORKER.replace("@VERSION@", version).replace("@FILES@", json.dumps(["./" + page, manifest, icon]))
    for name, text in ((manifest, json.dumps(app, indent=1) + "\n"), (icon, ICON), (worker, script)):
        with open(os.path.join(folder, name), "w", encoding="utf-8") as out:
            out.write(text)


if __name__ == "__main__":
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    main(*sys.argv[1:])
