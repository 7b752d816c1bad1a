// The game's calls into the page (page_bridge.h), handed on to the page's
// script (page/page.js), which holds the screen, the keys, the sound and the
// storage. The three that wait suspend the game's stack until the page wakes it.
mergeInto(LibraryManager.library, {
  zv_present: function (glyphs, attributes, cursorRow, cursorColumn, cursorShown, border, waits, credits) {
    const cells = 25 * 80;
    zelvaroPage.present(HEAPU16.subarray(glyphs >> 1, (glyphs >> 1) + cells),
                        HEAPU8.subarray(attributes, attributes + cells),
                        cursorRow, cursorColumn, cursorShown !== 0, border, waits, credits);
  },
  zv_bell: function () { zelvaroPage.bell(); },
  zv_key_waiting: function () { return zelvaroPage.keyWaiting() ? 1 : 0; },
  zv_take_key: function () { return zelvaroPage.takeKey(); },
  zv_wait_key: function () {
    return Asyncify.handleSleep(function (wakeUp) { zelvaroPage.whenKey(wakeUp); });
  },
  zv_options: function (words, capacity) {
    const text = zelvaroPage.options().join('\n');
    stringToUTF8(text, words, capacity);
    return lengthBytesUTF8(text);
  },
  zv_options_changed: function () { return zelvaroPage.optionsChanged(); },
  zv_key_woke_at: function () { return zelvaroPage.keyWokeAt(); },
  zv_now: function () { return performance.now(); },
  zv_sleep_until: function (deadline) {
    return Asyncify.handleSleep(function (wakeUp) { zelvaroPage.sleepUntil(deadline, wakeUp); });
  },
  zv_tone: function (hertz, start, end) { zelvaroPage.tone(hertz, start, end); },
  zv_time_of_day: function () {
    const d = new Date();
    return d.getHours() * 3600 + d.getMinutes() * 60 + d.getSeconds() + d.getMilliseconds() / 1000;
  },
  zv_date_text: function (out, capacity, stamp) {
    const d = new Date(), two = (n) => String(n).padStart(2, '0');
    const day = d.getFullYear() + (stamp ? '' : '-') + two(d.getMonth() + 1) + (stamp ? '' : '-') + two(d.getDate());
    stringToUTF8(stamp ? day + '-' + two(d.getHours()) + two(d.getMinutes()) + two(d.getSeconds()) : day,
                 out, capacity);
  },
  zv_storage_read: function (name, content, capacity) {
    const text = zelvaroPage.storageLoad(UTF8ToString(name));
    if (text === null) return -1;
    const n = Math.min(text.length, capacity);
    for (let i = 0; i < n; ++i) HEAPU8[content + i] = text.charCodeAt(i) & 0xFF;
    return text.length;
  },
  // Done once the store is final (see zelvaroPage.storeFinal).
  zv_storage_write: function (name, content, length) {
    let text = '';
    for (let i = 0; i < length; ++i) text += String.fromCharCode(HEAPU8[content + i]);
    const file = UTF8ToString(name);
    return Asyncify.handleSleep(function (wakeUp) {
      if (!zelvaroPage.storageWrite(file, text)) wakeUp(-1);
      else zelvaroPage.storeFinal(file, text, function () { wakeUp(0); });
    });
  },
});
