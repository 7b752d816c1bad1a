#pragma once
// What the page's script (page/page.js, through page_bridge.js) does for the
// game: the only calls from the browser edition into the browser. Three of
// them wait: the game's stack is put aside (Asyncify) while the page runs on.
#include <cstdint>

extern "C" {
// The whole screen, one UTF-16 glyph and one attribute per cell, row by row;
// what the game's next wait is for (kWaits... bits) and the balance the
// session holds, for the page's buttons and its leave prompt.
void zv_present(const std::uint16_t* glyphs, const std::uint8_t* attributes, int cursorRow, int cursorColumn,
                int cursorShown, int border, int waits, int credits);
void zv_bell();

// Keys as the page queues them: 0 none, a positive Unicode code point for a
// character, minus the scan code for an extended key.
int zv_key_waiting();
int zv_take_key();
int zv_wait_key();  // waits
// The trainer's settings as option words, one a line (the length, the
// content cut to `capacity` bytes), and a count that moves when they change.
int zv_options(char* words, int capacity);
int zv_options_changed();
// When a key last ended a wait for one (see zv_now); -1 before the first.
double zv_key_woke_at();

// Milliseconds on the page's monotonic clock.
double zv_now();
void zv_sleep_until(double deadline);  // waits
void zv_tone(int hertz, double start, double end);
// Seconds since local midnight, with the fraction.
double zv_time_of_day();
// The local date as YYYY-MM-DD, or with `stamp` as YYYYMMDD-HHMMSS, in `out`.
void zv_date_text(char* out, int capacity, int stamp);

// Local storage: the length read (-1 when absent or refused; the content is
// cut to `capacity` bytes), and 0 when written whole, -1 when not at all.
int zv_storage_read(const char* name, char* content, int capacity);
int zv_storage_write(const char* name, const char* content, int length);  // waits until it is final
}
