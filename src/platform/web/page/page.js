'use strict';
// The page around the game: the 80x25 screen as styled text, the keyboard and
// the touch buttons, the tones on the audio clock, local storage, and the
// settings (sound, coach) kept there. The game calls in through zelvaroPage.
const zelvaroPage = (() => {
  const kRows = 25, kColumns = 80;
  const kMaxQueued = 16;  // a held key fills this and no more
  const kMuteKey = 'zelvaro:mute', kCoachKey = 'zelvaro:coach';  // never short names: they hold a colon

  const screenEl = document.getElementById('screen');
  const frameEl = document.getElementById('frame');
  const typingEl = document.getElementById('typing');
  const muteEl = document.getElementById('mute');
  const coachEl = document.getElementById('coach');
  const oddsButton = document.getElementById('odds-button');
  const oddsEl = document.getElementById('odds');

  // Storage ------------------------------------------------------------------

  function storage() {
    try { return window.localStorage; } catch (e) { return null; }  // refused: no storage at all
  }
  function setting(key) {
    try { const s = storage(); return s ? s.getItem(key) : null; } catch (e) { return null; }
  }
  function keepSetting(key, value) {
    try { const s = storage(); if (s) s.setItem(key, value); } catch (e) { /* the setting lasts this visit */ }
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

  // Screen ---------------------------------------------------------------------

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
    let start = 0;
    for (let c = 1; c <= kColumns; ++c) {
      const i = first + c;
      if (c < kColumns && attributes[i] === attributes[i - 1] && c !== cursorColumn && c - 1 !== cursorColumn) continue;
      const span = document.createElement('span');
      span.className = runClass(attributes[first + start], start === cursorColumn);
      span.textContent = String.fromCharCode.apply(null, glyphs.subarray(first + start, first + c));
      runs.appendChild(span);
      start = c;
    }
    row.replaceChildren(runs);
  }
  function present(glyphs, attributes, cursorRow, cursorColumn, cursorShown, border) {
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
  }

  // The screen as large as the window allows, at its 80x25 shape. A row is
  // exactly as tall as the font's glyph box, so box lines join and no letter
  // is cut, and a whole number of pixels, so no seam shows between rows.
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
    const controls = document.getElementById('controls').getBoundingClientRect().height;
    const width = window.innerWidth * 0.98, height = (window.innerHeight - controls) * 0.98;
    const row = Math.max(4, Math.floor(Math.min(height / kRows, width * glyphHeight / (kColumns * advance))));
    screenEl.style.setProperty('--row', row + 'px');
    screenEl.style.fontSize = row / glyphHeight + 'px';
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
    keepSetting(kMuteKey, muted ? '1' : '0');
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
  }
  function pushKey(code) {
    if (keyWaiter) {
      const wake = keyWaiter;
      keyWaiter = null;
      waiting(false);
      wake(code);
    } else if (queue.length < kMaxQueued) {
      queue.push(code);
    }
  }
  function whenKey(wake) {
    if (queue.length) {
      wake(queue.shift());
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
  window.addEventListener('keydown', (e) => {
    if (e.isComposing) return;
    const code = keyCode(e);
    if (!code) return;
    e.preventDefault();
    startAudio();
    pushKey(code);
  }, true);
  // Soft keyboards often give no key events, only the text typed.
  typingEl.addEventListener('input', () => {
    startAudio();
    for (const ch of typingEl.value) pushKey(ch.codePointAt(0));
    typingEl.value = '';
  });
  // A tap opens the device's keyboard: the field is focused at the click,
  // after the tap's own focus change, which would take it away again.
  let pointer = '';
  screenEl.addEventListener('pointerdown', (e) => { pointer = e.pointerType; });
  screenEl.addEventListener('click', () => {
    if (pointer === 'touch') typingEl.focus({ preventScroll: true });
  });
  const kButtonCodes = { Esc: 27, Enter: 13, Del: -83, '*': 42, Space: 32 };
  for (const button of document.querySelectorAll('#keys button')) {
    const name = button.dataset.key;
    const code = /^F\d$/.test(name) ? -(58 + Number(name.slice(1))) : kButtonCodes[name];
    button.addEventListener('click', () => { startAudio(); pushKey(code); });
  }

  // Coach and odds -------------------------------------------------------------

  const coachAsked = /(^|[?&])coach(=|&|$)/.test(window.location.search);
  coachEl.checked = coachAsked || setting(kCoachKey) === '1';
  coachEl.addEventListener('change', () => keepSetting(kCoachKey, coachEl.checked ? '1' : '0'));
  oddsButton.addEventListener('click', () => {
    if (!oddsEl.hidden) { oddsEl.hidden = true; return; }
    oddsEl.hidden = false;
    if (oddsEl.textContent) return;
    oddsEl.textContent = 'Computing the odds\u2026';
    // After a frame, so the notice shows while the report is computed.
    setTimeout(() => { oddsEl.textContent = UTF8ToString(Module._zv_odds_report()); }, 20);
  });

  showMute();
  window.addEventListener('resize', fit);
  fit();

  return {
    present, bell, tone, sleepUntil, storageRead, storageWrite,
    keyWaiting: () => queue.length > 0,
    takeKey: () => (queue.length ? queue.shift() : 0),
    whenKey,
    keyWokeAt: () => keyWokeAt,
    coachOn: () => coachEl.checked,
  };
})();
