#!/usr/bin/env python3
"""Puts the page together as one file: the shell, its style and script, the
game's script and its WebAssembly (base64) inlined, and a Content-Security-
Policy that lets only these very scripts and style run and asks no host for
anything.

Usage: assemble_page.py TEMPLATE STYLE PAGE_JS GAME_JS GAME_WASM OUTPUT
"""
import base64
import hashlib
import sys

# Decodes the WebAssembly for the game's script, which then needs no fetch.
LOADER = ("var Module = { wasmBinary: Uint8Array.from(atob(document.getElementById('wasm').textContent),"
          " function (c) { return c.charCodeAt(0); }) };")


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
           "img-src data:; base-uri 'none'; form-action 'none'")
    html = read(template)
    for key, value in (("@CSP@", csp), ("@STYLE@", css), ("@PAGE@", page), ("@WASM@", wasm),
                       ("@LOADER@", LOADER), ("@GAME@", game)):
        html = html.replace(key, value, 1)
    with open(output, "w", encoding="utf-8") as out:
        out.write(html)


if __name__ == "__main__":
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    main(*sys.argv[1:])
