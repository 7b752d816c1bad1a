'use strict';
// The page around the game: the 80x25 screen as styled text, the keyboard and
// the touch buttons, the tones on the audio clock, local storage, and the
// settings (sound, coach) kept there. The game calls in through zelvaroPage.
const zelvaroPage = (() => {
  const kRows = 25, kColumns = 80;
  const kMaxQueued = 16;  // a held key fills this and no more
  const kMuteKey = 'zelvaro:mute';  // settings are never short names: they hold a colon

  const screenEl = document.getElementById('screen');
  const frameEl = document.getElementById('frame');
  const typingEl = document.getElementById('typing');
  const muteEl = document.getElementById('mute');

  // Storage ------------------------------------------------------------------

  function storage() {
    try { return window.localStorage; } catch (e) { return null; }  // refused: no storage at all
  }
  function setting(key) {
    try { const s = storage(); return s ? s.getItem(key) : null; } catch (e) { return null; }
  }
  // A setting is kept as a credits file is (see storeFinal); `el` shows it
  // in data-kept once it is final.
  function keepSetting(key, value, el) {
    try { const s = storage(); if (s) s.setItem(key, value); } catch (e) { /* the setting lasts this visit */ }
    storeFinal(key, value, () => { if (el) el.dataset.kept = value; });
  }
  // The keys stored under the name in any letter case, the exact one first.
  function storedNames(s, name) {
    const names = [];
    const upper = name.toUpperCase();
    for (let i = 0; i < s.length; ++i) {
      const k = s.key(i);
      if (k !== name && k.toUpperCase() === upper) names.push(k);
    }
    return names;
  }
  function storageRead(name) {
    try {
      const s = storage();
      if (!s) return null;
      const exact = s.getItem(name);
      if (exact !== null) return exact;
      const others = storedNames(s, name);
      return others.length ? s.getItem(others[0]) : null;
    } catch (e) {
      return null;
    }
  }
  // One setItem stores the whole file or, when full or refused, nothing.
  function storageWrite(name, text) {
    try {
      const s = storage();
      if (!s) return false;
      s.setItem(name, text);
      for (const other of storedNames(s, name)) s.removeItem(other);
      return true;
    } catch (e) {
      return false;
    }
  }

  // Local storage reaches the disk some time after it is written: a browser
  // that ends before then loses the store. Each store is also committed to
  // IndexedDB, strictly durable, and the game hears that it is done only
  // then; at load, a credits file the local storage lost comes back from it.
  const kVault = 'zelvaro', kFiles = 'files';
  let vault = null;  // a promise of the open database, or of null without one
  function openVault() {
    if (!vault) {
      vault = new Promise((resolve) => {
        try {
          const request = indexedDB.open(kVault, 1);
          request.onupgradeneeded = () => request.result.createObjectStore(kFiles);
          request.onsuccess = () => resolve(request.result);
          request.onerror = () => resolve(null);
          request.onblocked = () => resolve(null);
        } catch (e) {
          resolve(null);
        }
      });
    }
    return vault;
  }
  const kVaultPatience = 3000;  // ms: a hung database holds up no store longer
  function storeFinal(name, text, done) {
    let called = false;
    const once = () => { if (!called) { called = true; done(); } };
    setTimeout(once, kVaultPatience);
    openVault().then((db) => {
      if (!db) { once(); return; }
      try {
        const t = db.transaction(kFiles, 'readwrite', { durability: 'strict' });
        t.objectStore(kFiles).put(text, name);
        t.oncomplete = once;
        t.onerror = t.onabort = once;
      } catch (e) {
        once();
      }
    });
  }
  // Settings (their keys hold a colon) as last made final; credits files
  // where the local storage has none. The game starts once this is done.
  function recoverFiles() {
    return openVault().then((db) => new Promise((done) => {
      if (!db) { done(); return; }
      try {
        const request = db.transaction(kFiles, 'readonly').objectStore(kFiles).openCursor();
        request.onerror = done;
        request.onsuccess = () => {
          const cursor = request.result;
          if (!cursor) { done(); return; }
          const name = String(cursor.key);
          if (name.includes(':')) {
            try { const s = storage(); if (s && s.getItem(name) !== cursor.value) s.setItem(name, cursor.value); } catch (e) { /* as it was */ }
          } else if (storageRead(name) === null) {
            storageWrite(name, cursor.value);
          }
          cursor.continue();
        };
      } catch (e) {
        done();
      }
    }));
  }
  const recovered = Promise.race([recoverFiles(), new Promise((done) => setTimeout(done, 3000))]);

  // Another tab may store under a name this one loaded: the player hears of
  // it before storing over it.
  const loadedNames = new Set();
  function storageLoad(name) {
    const text = storageRead(name);
    if (text !== null) loadedNames.add(name.toUpperCase());
    return text;
  }
  window.addEventListener('storage', (e) => {
    if (e.key === null || !loadedNames.has(e.key.toUpperCase())) return;
    const name = e.key.replace(/\.[^.]*$/, '');
    say(spanish() ? `Otra pesta\u00f1a ha cambiado los cr\u00e9ditos guardados como ${name}.`
                  : `Another tab has changed the credits stored as ${name}.`);
  });

  // Screen ---------------------------------------------------------------------

  // Each row is a grid of 80 cells of whole pixels, and the screen a grid of
  // 25 such rows: every run of one look fills its cells exactly, so no
  // hairline shows between runs or rows at any size or zoom.
  const rowEls = [];
  const shownGlyphs = new Uint16Array(kRows * kColumns);
  const shownAttributes = new Int16Array(kRows * kColumns).fill(-1);
  let shownCursor = -1, shownBorder = -1;
  for (let r = 0; r < kRows; ++r) {
    const row = document.createElement('span');
    row.className = 'row';
    screenEl.appendChild(row);
    if (r < kRows - 1) screenEl.appendChild(document.createTextNode('\n'));
    rowEls.push(row);
  }
  const hex = '0123456789abcdef';
  // A blank looks the same shown or hidden: it never blinks, so a screen of
  // blinking blanks (the loading screen's leftovers) costs nothing.
  function look(glyph, attribute) {
    return glyph === 0x20 ? attribute & 0x7f : attribute;
  }
  let blinking = 0;  // runs on the screen that blink
  const blinkRuns = new Int16Array(kRows);
  function runClass(attribute, cursor) {
    let c = 'f' + hex[attribute & 15] + ' b' + hex[(attribute >> 4) & 7];
    if (attribute & 0x80) c += ' k';
    if (cursor) c += ' c';
    return c;
  }
  // A row as runs of one look; the cursor's cell is a run of its own.
  function drawRow(r, glyphs, attributes, cursorColumn) {
    const row = rowEls[r];
    const runs = document.createDocumentFragment();
    const first = r * kColumns;
    let start = 0, blinks = 0;
    for (let c = 1; c <= kColumns; ++c) {
      const i = first + c;
      if (c < kColumns && look(glyphs[i], attributes[i]) === look(glyphs[i - 1], attributes[i - 1]) &&
          c !== cursorColumn && c - 1 !== cursorColumn) continue;
      const attribute = look(glyphs[first + start], attributes[first + start]);
      const span = document.createElement('span');
      span.className = runClass(attribute, start === cursorColumn);
      span.style.gridColumn = (start + 1) + ' / span ' + (c - start);
      span.textContent = String.fromCharCode.apply(null, glyphs.subarray(first + start, first + c));
      if (attribute & 0x80) ++blinks;
      runs.appendChild(span);
      start = c;
    }
    row.replaceChildren(runs);
    blinking += blinks - blinkRuns[r];
    blinkRuns[r] = blinks;
  }
  // What the game waits for and the balance it holds, as the last present
  // told them (see zv_present).
  const kWaitsForMenu = 1, kWaitsForLine = 2, kWaitsInSpanish = 4;
  let shownWaits = 0, shownCredits = 0;
  function present(glyphs, attributes, cursorRow, cursorColumn, cursorShown, border, waits, credits) {
    const cursor = cursorShown ? (cursorRow - 1) * kColumns + (cursorColumn - 1) : -1;
    for (let r = 0; r < kRows; ++r) {
      const first = r * kColumns, last = first + kColumns;
      let changed = (shownCursor >= first && shownCursor < last) !== (cursor >= first && cursor < last) ||
                    (cursor >= first && cursor < last && cursor !== shownCursor);
      for (let i = first; i < last && !changed; ++i) {
        changed = glyphs[i] !== shownGlyphs[i] || attributes[i] !== shownAttributes[i];
      }
      if (!changed) continue;
      shownGlyphs.set(glyphs.subarray(first, last), first);
      shownAttributes.set(attributes.subarray(first, last), first);
      drawRow(r, glyphs, attributes, cursor >= first && cursor < last ? cursor - first : -1);
    }
    shownCursor = cursor;
    if (border !== shownBorder) {
      frameEl.className = 'g' + hex[border & 15];
      shownBorder = border;
    }
    shownWaits = waits || 0;
    shownCredits = credits || 0;
    blink();
    shown();
  }

  function spanish() { return (shownWaits & kWaitsInSpanish) !== 0; }
  function screenText() {
    return rowEls.map((row) => row.textContent).join('\n');
  }
  // A machine holds a balance while its credits box is on the screen with
  // anything but nothing in it: leaving the page then loses it.
  function holdsBalance() {
    return !(shownWaits & kWaitsForMenu) && shownCredits !== 0 && /CREDITS|CREDITOS/.test(screenText());
  }
  window.addEventListener('beforeunload', (e) => {
    if (!holdsBalance()) return;
    e.preventDefault();
    e.returnValue = '';  // the browser's own question: leave, or stay and store
  });
  // What the page has to tell, under the screen, until the next key.
  const noticeEl = document.getElementById('notice');
  function say(text) {
    noticeEl.textContent = text;
    noticeEl.hidden = false;
  }
  function shown() { showPad(); }

  // Blinking text and the cursor change together twice a second, from one
  // timer that runs only while something on the screen blinks and the page
  // is seen; with reduced motion asked for, nothing changes at all.
  const reducedMotion = window.matchMedia ? window.matchMedia('(prefers-reduced-motion: reduce)') : null;
  let blinkTimer = 0;
  function blink() {
    const wanted = (blinking > 0 || shownCursor >= 0) && !document.hidden && !(reducedMotion && reducedMotion.matches);
    if (wanted && !blinkTimer) {
      blinkTimer = setInterval(() => screenEl.classList.toggle('off'), 500);
    } else if (!wanted && blinkTimer) {
      clearInterval(blinkTimer);
      blinkTimer = 0;
      screenEl.classList.remove('off');
    }
  }
  document.addEventListener('visibilitychange', blink);
  if (reducedMotion && reducedMotion.addEventListener) reducedMotion.addEventListener('change', blink);

  // The screen as large as the window allows, at its 80x25 shape, in whole
  // device pixels per cell and placed on whole device pixels: an edge
  // between pixels would blend into a hairline. The font's advance is the
  // cell's width; a row is a pixel less than the glyph box's height, which
  // its row clips, so box lines join wherever the glyph's baseline is rounded.
  let advance = 0, glyphHeight = 0;  // a cell's width and height per pixel of font size
  function fit() {
    if (!advance) {
      const probe = document.createElement('span');
      probe.className = 'probe';
      probe.textContent = '\u2502'.repeat(kColumns);
      screenEl.appendChild(probe);
      const box = probe.getBoundingClientRect();
      advance = box.width / kColumns / 100;
      glyphHeight = box.height / 100;
      probe.remove();
    }
    const dpr = window.devicePixelRatio || 1;
    const room = frameEl.getBoundingClientRect();
    const width = room.width * dpr, height = room.height * dpr;  // device pixels from here on
    const cell = Math.max(2, Math.floor(Math.min(width / kColumns, (height / kRows + dpr) * advance / glyphHeight)));
    const font = cell / advance;
    const row = Math.max(3, Math.floor(font * glyphHeight - dpr));
    // In CSS pixels as the layout keeps them, in 64ths.
    const css = (devicePixels) => Math.round(devicePixels / dpr * 64) / 64 + 'px';
    screenEl.style.setProperty('--cell', css(cell));
    screenEl.style.setProperty('--row', css(row));
    screenEl.style.fontSize = font / dpr + 'px';
    screenEl.style.left = css(Math.max(0, Math.floor((width - cell * kColumns) / 2)));
    screenEl.style.top = css(Math.max(0, Math.floor((height - row * kRows) / 2)));
  }

  // Sound ------------------------------------------------------------------------

  let audio = null, volume = null;
  let muted = setting(kMuteKey) === '1';
  let audioOffset = null, lastToneEnd = -1;  // audio clock minus page clock, in seconds; page clock in ms
  // Browsers allow sound only after the user has done something.
  function startAudio() {
    if (!audio) {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      try { audio = new Context(); } catch (e) { return; }
      volume = audio.createGain();
      volume.gain.value = muted ? 0 : 0.08;
      volume.connect(audio.destination);
    }
    if (audio.state === 'suspended') audio.resume().catch(() => {});
  }
  // A tone joined to the last one keeps the clocks' offset, so the two meet
  // exactly on the audio clock; a tone after a pause, or one the audio clock
  // has already passed, takes the offset anew, a little ahead of the audio
  // clock so that it is never cut.
  const kLead = 0.05;  // seconds: more than a late timer on a busy machine
  function tone(hertz, start, end) {
    if (!audio || audio.state !== 'running') return;
    if (audioOffset === null || start !== lastToneEnd || start / 1000 + audioOffset < audio.currentTime) {
      audioOffset = audio.currentTime + kLead - start / 1000;
    }
    lastToneEnd = end;
    const oscillator = audio.createOscillator();
    oscillator.type = 'square';
    oscillator.frequency.value = hertz;
    oscillator.connect(volume);
    oscillator.start(start / 1000 + audioOffset);
    oscillator.stop(end / 1000 + audioOffset);
  }
  function bell() {
    const now = performance.now();
    tone(800, now, now + 100);
  }
  function showMute() {
    muteEl.textContent = muted ? 'Sound off' : 'Sound on';
    muteEl.setAttribute('aria-pressed', muted ? 'true' : 'false');
    if (volume) volume.gain.value = muted ? 0 : 0.08;
  }
  muteEl.addEventListener('click', () => {
    muted = !muted;
    keepSetting(kMuteKey, muted ? '1' : '0', muteEl);
    startAudio();
    showMute();
  });

  // Time ---------------------------------------------------------------------------

  // Timers may fire a fraction of a millisecond early: never before the
  // deadline, or the next tone would not follow this one on the timeline.
  function sleepUntil(deadline, wake) {
    const left = deadline - performance.now();
    if (left <= 0) wake();
    else setTimeout(() => sleepUntil(deadline, wake), Math.ceil(left));
  }

  // Keys -------------------------------------------------------------------------

  const queue = [];
  let keyWaiter = null;
  // The screen tells when the game waits for a key, and how many such waits
  // there have been: what a script driving the page (or a test) waits for.
  let keyWaits = 0, keyWokeAt = -1;
  // With the times of the last key given and the last wait begun, and of the
  // first wait, at the menu: what the benchmark reads.
  function waiting(on) {
    const now = String(performance.now());
    if (on) {
      screenEl.dataset.keyWaits = String(++keyWaits);
      screenEl.dataset.waitAt = now;
      if (keyWaits === 1) screenEl.dataset.menuAt = now;
    } else {
      keyWokeAt = performance.now();
      screenEl.dataset.keyAt = String(keyWokeAt);
    }
    screenEl.dataset.waiting = on ? 'key' : '';
    if (on) announce();
  }
  function pushKey(code) {
    noticeEl.hidden = true;
    if (keyWaiter) {
      const wake = keyWaiter;
      keyWaiter = null;
      waiting(false);
      wake(code);
    } else if (queue.length < kMaxQueued) {
      queue.push(code);
    }
  }
  // Keys that go to the game one at each of its next waits, after every
  // key typed: what a tap stands for when the game drops keys typed ahead.
  const later = [];
  function whenKey(wake) {
    if (queue.length) {
      wake(queue.shift());
    } else if (later.length) {
      wake(later.shift());
    } else {
      keyWaiter = wake;
      waiting(true);
    }
  }
  // Extended keys by their scan codes, given as negative codes.
  const kScanCodes = {
    ArrowUp: 72, ArrowLeft: 75, ArrowRight: 77, ArrowDown: 80, Delete: 83,
    Home: 71, End: 79, PageUp: 73, PageDown: 81, Insert: 82,
  };
  const kControls = { Escape: 27, Enter: 13, Backspace: 8 };
  // The keypad by position: digits whatever NumLock says.
  const kKeypad = {
    NumpadDecimal: '.', NumpadMultiply: '*', NumpadAdd: '+', NumpadSubtract: '-', NumpadDivide: '/', NumpadEnter: '\r',
  };
  // The game's code for a key event, or 0 for one the browser keeps.
  function keyCode(e) {
    if (e.ctrlKey || e.metaKey || e.altKey) return 0;  // copying, zoom, the browser's own keys
    const f = /^F([1-9]|10)$/.exec(e.key);
    if (f) return -(58 + Number(f[1]));
    const pad = /^Numpad([0-9])$/.exec(e.code);
    if (pad) return 48 + Number(pad[1]);
    if (kKeypad[e.code]) return kKeypad[e.code].charCodeAt(0);
    if (kControls[e.key]) return kControls[e.key];
    if (kScanCodes[e.key]) return -kScanCodes[e.key];
    if ([...e.key].length === 1) return e.key.codePointAt(0);
    return 0;
  }
  // Keys belong to the game while the screen (or nothing in particular) has
  // the focus, and to a control while one has it; the function keys stay
  // the game's anywhere, so F5 reloads nothing, and Esc on a control gives
  // the focus back to the screen.
  function gameHasKeys() {
    const at = document.activeElement;
    return !at || at === document.body || at === screenEl || at === typingEl || at === frameEl;
  }
  window.addEventListener('keydown', (e) => {
    if (e.isComposing) return;
    const code = keyCode(e);
    if (!code) return;
    if (!gameHasKeys() && !(code <= -59 && code >= -68)) {
      if (code === 27) { e.preventDefault(); screenEl.focus({ preventScroll: true }); }
      return;
    }
    e.preventDefault();
    startAudio();
    pushKey(code);
  }, true);
  // Soft keyboards often give no key events, only the text typed; a
  // composition (a predictive keyboard's word, an input method's) is taken
  // once, when it is committed.
  let composing = false;
  function takeTyped() {
    if (composing) return;
    startAudio();
    for (const ch of typingEl.value) pushKey(ch.codePointAt(0));
    typingEl.value = '';
  }
  typingEl.addEventListener('compositionstart', () => { composing = true; });
  typingEl.addEventListener('compositionend', () => { composing = false; takeTyped(); });
  typingEl.addEventListener('input', (e) => { if (!e.isComposing) takeTyped(); });
  // A button's data-key: a key's name (F1, Esc, Enter, Del, Space,
  // Backspace) or the one character it types.
  const kButtonCodes = { Esc: 27, Enter: 13, Del: -83, Space: 32, Backspace: 8 };
  function buttonCode(name) {
    if (/^F\d$/.test(name)) return -(58 + Number(name.slice(1)));
    return kButtonCodes[name] || name.codePointAt(0);
  }
  function keyButton(button) {
    // A click or tap leaves the focus where it was (on the screen); a
    // button reached with Tab keeps it.
    button.addEventListener('mousedown', (e) => e.preventDefault());
    button.addEventListener('click', () => { startAudio(); pushKey(buttonCode(button.dataset.key)); });
  }
  for (const button of document.querySelectorAll('#keys button')) keyButton(button);

  // What the game waits for ---------------------------------------------------
  // Read from the screen and the wait the game told of: the large buttons
  // (the pad) offer what answers it, and a tap on the screen picks what it
  // shows (a card, a keno number, a machine on the menu).

  const padEl = document.getElementById('pad');
  const kWords = {
    yes: ['Yes', 'S\u00ed'], no: ['No', 'No'], leave: ['Leave', 'Salir'], draw: ['Draw', 'Completar'],
    cancel: ['Cancel', 'Cancelar'], hit: ['Hit', 'Pegar'], stand: ['Stand', 'Parar'], double: ['Double', 'Doblar'],
    split: ['Split', 'Dividir'], advice: ['Advice', 'Consejo'], enter: ['Enter', 'Entrar'], erase: ['Erase', 'Borrar'],
    play: ['Play', 'Jugar'], go: ['Continue', 'Seguir'], stop: ['Stop', 'Parar'], exit: ['Exit', 'Salir'],
    name: ['Your name', 'Su nombre'], number: ['Number', 'N\u00famero'],
  };
  const word = (w) => kWords[w][spanish() ? 1 : 0];
  const kCoins = ['1', '2', '3', '4', '5'].map((d) => [d, d]);
  // What a screen asks, the first that matches: [its name, what shows it].
  const kAsks = [
    ['ended', /The game has ended/],
    ['error', /\(C\)ont\. or \(S\)top\?/],
    ['yesno', /previous session\?|future session\?|Play again \?|Keep same spots \?|sesion anterior\?|sesion futura\?|Jugar otra vez\?|mismo lugar\?/],
    ['insurance', /INSURANCE \? \(Y\/N\)|SEGURO \? \(S\/N\)/],
    ['coins', /How many coins|Cuantas moned/],
    ['blackjack', /\u25c4 (PLAY|JUGAR)/],
    ['discard', /Press numbers of cards|Use cuantas cartas/],
    ['spots', /PICK YOUR SPOTS|ESCOJA SU LUGAR/],
    ['choose', /\[Enter\]/],
  ];
  function asked() {
    if (shownWaits & kWaitsForMenu) return 'menu';
    const text = screenText();
    if (shownWaits & kWaitsForLine) return /What is your name|Cual es su nombre/.test(text) ? 'name' : 'number';
    for (const [name, shows] of kAsks) if (shows.test(text)) return name;
    return /CREDITS|CREDITOS/.test(text) ? 'machine' : 'other';
  }
  // The pad's buttons for each question: [data-key, label].
  function padFor(ask) {
    switch (ask) {
      case 'menu': return [];
      case 'ended': return [['Space', word('go')]];
      case 'error': return [['C', word('go')], ['S', word('stop')]];
      case 'name': return [['Enter', word('enter')], ['Backspace', word('erase')]];
      case 'number': return [['Enter', word('enter')], ['Backspace', word('erase')]];
      case 'yesno': return [['y', word('yes')], ['n', word('no')], ['Esc', word('leave')]];
      case 'insurance': return [[spanish() ? 'S' : 'y', word('yes')], ['n', word('no')]];  // its own S/N
      case 'coins': return [...kCoins, ['Esc', word('leave')]];
      case 'blackjack':
        return [['*', word('hit')], ['Enter', word('stand')], ['D', word('double')], ['S', word('split')],
                ['Space', word('advice')], ['?', '?']];
      case 'discard': return [...kCoins, ['*', word('draw')], ['Del', word('cancel')], ['?', '?']];
      case 'spots': return [['*', word('play')], ['Esc', word('leave')]];
      case 'choose': return [['Enter', word('enter')], ['Esc', word('leave')]];
      default: return [['Space', word('go')], ['Esc', word('leave')]];
    }
  }
  let shownPad = '';
  function showPad() {
    const ask = asked();
    const buttons = padFor(ask);
    // The entry field for a line, and for a keno number before its first key.
    const entry = ask === 'name' || ask === 'number' || ask === 'spots';
    const look = ask + '|' + spanish() + '|' + buttons.map((b) => b.join('=')).join(',');
    if (look === shownPad) return;
    shownPad = look;
    padEl.dataset.asks = ask;
    const made = buttons.map(([key, label]) => {
      const b = document.createElement('button');
      b.type = 'button';
      b.dataset.key = key;
      b.textContent = label;
      keyButton(b);
      return b;
    });
    padEl.replaceChildren(...made);
    typingEl.classList.toggle('entry', entry);
    if (entry) {
      typingEl.inputMode = ask === 'name' ? 'text' : 'numeric';
      typingEl.placeholder = word(ask === 'name' ? 'name' : 'number');
      typingEl.setAttribute('aria-hidden', 'false');
      typingEl.tabIndex = 0;
      padEl.prepend(typingEl);
    } else {
      typingEl.setAttribute('aria-hidden', 'true');
      typingEl.tabIndex = -1;
    }
  }

  // The cell under a point of the screen: [row, column], 1-based, or null.
  function cellAt(x, y) {
    const first = rowEls[0].getBoundingClientRect(), last = rowEls[kRows - 1].getBoundingClientRect();
    const row = Math.floor((y - first.top) / ((last.bottom - first.top) / kRows)) + 1;
    const column = Math.floor((x - first.left) / (first.width / kColumns)) + 1;
    return row >= 1 && row <= kRows && column >= 1 && column <= kColumns ? [row, column] : null;
  }
  // The keys a tap on a cell stands for, or none.
  function tapKeys(ask, row, column) {
    const line = rowEls[row - 1].textContent;
    if (ask === 'menu') {
      const machine = [12, 14, 16, 18].indexOf(row);
      if (machine >= 0) return [-(59 + machine + (column > 40 ? 4 : 0))];
      return row === 20 ? [-67] : [];
    }
    if (ask === 'discard' && row <= 12 && column >= 5 && column <= 78 && (column - 5) % 15 < 14) {
      const card = Math.floor((column - 5) / 15);
      // A marked card's number blinks above it. The game unmarks only all
      // together (Del): the others are marked again once it waits anew.
      const marked = [0, 1, 2, 3, 4].filter((i) => shownAttributes[kColumns + 10 + 15 * i] & 0x80);
      if (!marked.includes(card)) return [49 + card];
      later.push(...marked.filter((i) => i !== card).map((i) => 49 + i));
      return [-83];
    }
    if (ask === 'spots' && row <= 18 && column <= 54 && line[column - 1] !== '\u2551') {
      // A keno number is the digits between the board's double bars; it is
      // typed and entered.
      let from = column - 1, to = column - 1;
      while (from > 0 && line[from - 1] !== '\u2551') --from;
      while (to < line.length && line[to] !== '\u2551') ++to;
      const number = /^\s*(\d{1,2})\s*$/.exec(line.slice(from, to));
      if (!number || from === 0) return [];
      return [...number[1]].map((d) => d.charCodeAt(0)).concat([13]);
    }
    return [];
  }
  let pointer = '';
  screenEl.addEventListener('pointerdown', (e) => { pointer = e.pointerType; });
  screenEl.addEventListener('click', (e) => {
    const cell = cellAt(e.clientX, e.clientY);
    const ask = asked();
    const keys = cell ? tapKeys(ask, cell[0], cell[1]) : [];
    if (keys.length) {
      startAudio();
      for (const code of keys) pushKey(code);
    } else if (pointer === 'touch' && typingEl.classList.contains('entry')) {
      // The field is focused at the click, after the tap's own focus
      // change, which would take it away again: the device's keyboard opens.
      typingEl.focus({ preventScroll: true });
    }
  });

  // In words ----------------------------------------------------------------
  // Whenever the game comes to wait for the player, a live region says what
  // changed since it last did, in the game's language: the cards as words,
  // the question, the pay, the coach's notice; box lines, card backs and
  // pips left out. "Read screen" says the whole screen so.

  const saidEl = document.getElementById('said');
  const kSuits = { '\u2660': [' of spades', ' de picas'], '\u2665': [' of hearts', ' de corazones'],
                   '\u2666': [' of diamonds', ' de diamantes'], '\u2663': [' of clubs', ' de tr\u00e9boles'] };
  const kRanks = { A: ['ace', 'as'], K: ['king', 'rey'], Q: ['queen', 'reina'], J: ['jack', 'jota'] };
  const kEnterKey = /\u25c4\u2500+\u2518/g;  // the Enter key as the screens picture it
  const kDrawing = /[\u2500-\u259f\u03a6\u25c4\u25ba\u25b2\u25bc\u2190-\u2193\u25a0]/g;
  function cardWords(rank, suit) {
    const lang = spanish() ? 1 : 0;
    return (kRanks[rank] ? kRanks[rank][lang] : rank) + kSuits[suit][lang];
  }
  // A row of the screen in words, or '' when it holds none.
  function rowWords(text) {
    const words = text.replace(kEnterKey, spanish() ? ' Entrar ' : ' Enter ')
      .replace(/(10|[2-9AKQJ])([\u2660\u2665\u2666\u2663])/g, (m, rank, suit) => ' ' + cardWords(rank, suit) + ', ')
      .replace(/[\u2660\u2665\u2666\u2663]/g, ' ').replace(kDrawing, ' ').replace(/\s+/g, ' ').trim();
    // A card's pips and corners alone are no words.
    return /[A-Za-z\u00c0-\u00ff?]{2}/.test(words) ? words.replace(/,\s*$/, '') : '';
  }
  // Video poker's cards: each corner's rank over its suit.
  function pokerCards(rows) {
    if (!/POKER/.test(rows[24])) return '';
    const cards = [];
    for (let i = 0; i < 5; ++i) {
      // The rank in the corner; the suit beside it, or the pips'.
      const rank = rows[4].substr(5 + 15 * i, 2).replace(/[^\dAKQJ]/g, '');
      const suit = (rows.slice(4, 11).map((row) => row.substr(5 + 15 * i, 13)).join('').match(/[\u2660-\u2666]/) ||
                    [''])[0];
      if (!kSuits[suit] || !/^(10|[2-9AKQJ])$/.test(rank)) return '';
      cards.push(cardWords(rank, suit));
    }
    return (spanish() ? 'Cartas: ' : 'Cards: ') + cards.join(', ') + '.';
  }
  let saidRows = [];
  function announce() {
    const rows = rowEls.map((row) => row.textContent);
    document.documentElement.lang = spanish() ? 'es' : 'en';
    labelSettings();
    const said = [];
    const cards = pokerCards(rows);
    if (cards && cards !== pokerCards(saidRows)) said.push(cards);
    rows.forEach((text, r) => {
      if (text === saidRows[r] || (cards && r >= 3 && r <= 11)) return;
      const words = rowWords(text);
      if (words) said.push(words);
    });
    saidRows = rows;
    if (said.length) saidEl.textContent = said.join('\n');
  }
  document.getElementById('read').addEventListener('click', () => {
    const rows = rowEls.map((row) => row.textContent);
    const cards = pokerCards(rows);
    const words = rows.map((text, r) => (cards && r >= 3 && r <= 11 ? '' : rowWords(text))).filter(Boolean);
    saidEl.textContent = (cards ? [cards] : []).concat(words).join('\n');
  });

  // Landscape on a phone: the whole screen for the game, when asked.
  const fullEl = document.getElementById('full');
  if (document.fullscreenEnabled) {
    fullEl.addEventListener('click', () => {
      if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
      else document.documentElement.requestFullscreen({ navigationUI: 'hide' }).catch(() => {});
    });
  } else {
    fullEl.hidden = true;
  }

  // The trainer's settings ----------------------------------------------------
  // Each is one of the command line's options, given to the game as its
  // words in this order (a later option, a game or a rule set, is one more
  // entry); each is remembered, and the address may ask for it ("?coach").

  // A setting with `choices` is a list: its option takes the one chosen
  // (none for `none`, the game's own default, listed first). Labels are in
  // English and Spanish, as the game's language is.
  const kSettings = [
    { id: 'coach', words: ['--coach'], label: ['Coach', 'Entrenador'] },
    { id: 'warn', words: ['--warn'], label: ['Warn', 'Avisar'] },
    { id: 'warn-above', words: ['--warn-above'], label: ['Warn from', 'Avisar desde'], none: '0.005',
      choices: () => ['0.005', '0', '0.01', '0.05', '0.25', '1'] },
    { id: 'lesson', words: ['--lesson'], label: ['Lesson', 'Lecci\u00f3n'] },
    { id: 'drill', words: ['--drill'], label: ['Drill', 'Pr\u00e1ctica'] },
    { id: 'count', words: ['--count'], label: ['Count', 'Cuenta'] },
    { id: 'count-drill', words: ['--count-drill'], label: ['Count drill', 'Pr\u00e1ctica de cuenta'] },
    { id: 'game', words: ['--game'], label: ['Game', 'Juego'], none: 'classic', choices: () => gameIds(), later: true },
    { id: 'rules', words: ['--rules'], label: ['Rules', 'Reglas'], none: 'classic', choices: () => rulesIds(), later: true },
  ];
  // The Video Poker games as --games lists them: "  ID  FAMILY:PAYS".
  function gameIds() {
    const listing = UTF8ToString(Module._zv_games_listing());
    return [...listing.split('\n\n')[0].matchAll(/^ {2}(\S+) +\S+:\S+$/gm)].map((m) => m[1]);
  }
  // The blackjack presets as --rules list shows them: "  NAME  WHAT", before the options.
  function rulesIds() {
    const listing = UTF8ToString(Module._zv_rules_listing());
    return [...listing.split('\nOptions')[0].matchAll(/^ {2}(\S+) {2,}/gm)].map((m) => m[1]);
  }
  function labelSettings() {
    for (const s of kSettings) s.text.textContent = s.choices ? s.label[+spanish()] + ' ' : ' ' + s.label[+spanish()];
  }
  const settingsEl = document.getElementById('settings');
  let optionsChanged = 0;
  function choiceSetting(s) {
    const label = document.createElement('label');
    const list = document.createElement('select');
    list.id = s.id;
    s.text = document.createTextNode('');
    label.append(s.text, list);
    settingsEl.append(label);
    s.box = list;
    // The game's exports are there once its runtime has started.
    const fill = () => {
      if (typeof Module === 'undefined' || !Module._zv_games_listing || !runtimeStarted()) {
        setTimeout(fill, 20);
        return;
      }
      const kept = setting('zelvaro:' + s.id);
      for (const id of s.choices()) list.append(new Option(id, id, false, id === kept));
      list.addEventListener('change', () => {
        keepSetting('zelvaro:' + s.id, list.value, list);
        ++optionsChanged;
        if (s.later) {
          say(spanish() ? 'Lo elegido se juega desde el pr\u00f3ximo comienzo (F9 en el men\u00fa).'
                        : 'The choice is played from the next start (F9 at the menu).');
        }
      });
    };
    fill();
  }
  // The first key wait comes once the game runs.
  function runtimeStarted() { return keyWaits > 0; }
  for (const s of kSettings) {
    if (s.choices) { choiceSetting(s); continue; }
    const label = document.createElement('label');
    const box = document.createElement('input');
    box.type = 'checkbox';
    box.id = s.id;
    const asked = new RegExp('(^|[?&])' + s.id + '(=|&|$)').test(window.location.search);
    box.checked = asked || setting('zelvaro:' + s.id) === '1';
    box.addEventListener('change', () => {
      keepSetting('zelvaro:' + s.id, box.checked ? '1' : '0', box);
      ++optionsChanged;
    });
    s.text = document.createTextNode('');
    label.append(box, s.text);
    settingsEl.append(label);
    s.box = box;
  }
  function options() {
    return kSettings.flatMap((s) => {
      if (!s.choices) return s.box.checked ? s.words : [];
      const chosen = s.box.value || setting('zelvaro:' + s.id);
      return chosen && chosen !== s.none ? s.words.concat([chosen]) : [];
    });
  }
  labelSettings();

  // Panels under the screen: the odds report, the record as --record prints
  // it, the coached session's summary.
  const summaryEl = document.getElementById('summary');
  function panel(button, el, fill) {
    button.addEventListener('click', () => {
      if (!el.hidden) { el.hidden = true; return; }
      el.hidden = false;
      fill(el);
    });
  }
  // The report follows the game and the rules chosen.
  let oddsFor = -1;
  panel(document.getElementById('odds-button'), document.getElementById('odds'), (el) => {
    if (oddsFor === optionsChanged) return;
    oddsFor = optionsChanged;
    el.textContent = 'Computing the odds\u2026';
    // After a frame, so the notice shows while the report is computed.
    setTimeout(() => { el.textContent = UTF8ToString(Module._zv_odds_report()); }, 20);
  });
  panel(document.getElementById('record-button'), document.getElementById('record'), (el) => {
    el.textContent = UTF8ToString(Module._zv_record_report());
  });
  // What a coached session played so far; empty before its first round.
  function sessionSummary() {
    try { return UTF8ToString(Module._zv_session_summary()); } catch (e) { return ''; }
  }
  // Before the page is left with a coached session played, its summary is
  // shown, and the browser asks first, so that it can be read.
  window.addEventListener('beforeunload', (e) => {
    const summary = sessionSummary();
    if (!summary) return;
    summaryEl.textContent = summary;
    summaryEl.hidden = false;
    e.preventDefault();
    e.returnValue = '';
  });

  // A click on a control leaves the keys with the screen; Tab still
  // reaches each control, which then has them.
  for (const control of document.querySelectorAll('#controls button, #settings label')) {
    control.addEventListener('mousedown', (e) => e.preventDefault());
  }

  // Served over http, the page is installable and opens offline: its
  // manifest and worker stand beside it, named after it. From disk it asks
  // for nothing.
  if (/^https?:$/.test(window.location.protocol) && 'serviceWorker' in navigator) {
    const stem = window.location.pathname.replace(/^.*\//, '').replace(/\.html?$/, '') || 'zelvaro';
    const manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = stem + '.webmanifest';
    document.head.append(manifest);
    navigator.serviceWorker.register(stem + '-worker.js').catch(() => { /* installable no more, playable still */ });
  }

  // The settings as stored, again once the recovered ones are in.
  function applySettings() {
    muted = setting(kMuteKey) === '1';
    showMute();
    for (const s of kSettings) {
      if (s.choices) continue;
      s.box.checked = new RegExp('(^|[?&])' + s.id + '(=|&|$)').test(window.location.search) ||
                      setting('zelvaro:' + s.id) === '1';
    }
    ++optionsChanged;
  }
  recovered.then(applySettings);
  // Run before the game's main (its runtime's preRun): it waits for them.
  function beforeStart() {
    if (typeof addRunDependency !== 'function') return;
    addRunDependency('zelvaro-storage');
    recovered.then(() => removeRunDependency('zelvaro-storage'));
  }

  showMute();
  screenEl.focus({ preventScroll: true });
  if (window.ResizeObserver) new ResizeObserver(fit).observe(frameEl);
  window.addEventListener('resize', fit);  // a zoom changes the device pixel's size too
  fit();

  return {
    present, bell, tone, sleepUntil, storageLoad, storageWrite, storeFinal, beforeStart,
    keyWaiting: () => queue.length > 0,
    takeKey: () => (queue.length ? queue.shift() : 0),
    whenKey,
    keyWokeAt: () => keyWokeAt,
    options,
    optionsChanged: () => optionsChanged,
  };
})();
