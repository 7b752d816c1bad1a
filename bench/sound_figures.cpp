/*
 * Drives the game through a pseudo-terminal against a private sound server and takes its figures
 * from what that server recorded. Both measurements start the server first, give the game its
 * environment, enter keno through the prompts, note the sample count, make picks, then cut the
 * recording at that count and split it into runs of 660 and 880 Hz. The screen tells when a pick
 * has landed, and the sample count tells how much sound has arrived. A missed prompt or stalled
 * recording throws, but the closing keystrokes go unchecked because the figures are complete by
 * then.
 */
#include "sound_figures.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "e2e/pty_session.h"
#include "e2e/pulse_server.h"
#include <unistd.h>
#include "e2e/tone_capture.h"
#include "support/process_cpu.h"
#include "support/screen_places.h"

namespace zelvaro::bench {
namespace {

using zelvaro::places::KenoColumn;
using zelvaro::places::KenoRow;
using zelvaro::support::CpuTicks;

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using e2e::CapturedRun;
using e2e::PtySession;
namespace keys = e2e::keys;
constexpr int kRate = e2e::PulseServer::kRate;

void Need(bool ok, const std::string& what, const PtySession& game) {
  if (!ok) throw std::runtime_error(what + "\n" + game.Dump());
}

double Ms(double samples) { return samples * 1000.0 / kRate; }

// Waits by recorded samples instead of the clock, so the sound itself has arrived when this
// returns: 500 ms means half of kRate further samples. The extra 10 s is the limit for a stalled
// recorder.
void WaitRecorded(const e2e::PulseServer& server, std::chrono::milliseconds more) {
  if (!server.WaitRecorded(server.RecordedSamples() + static_cast<std::size_t>(more.count()) * kRate / 1000,
                           more + 10000ms)) {
    throw std::runtime_error("the recording stopped");
  }
}

// The game must be at its menu. Each key is sent only once its prompt is on the screen; on return
// one coin is bet and the game waits for spots.
void EnterKeno(PtySession& game) {
  game.Send(keys::F(2));
  Need(game.WaitForText("Do you have credits from a previous session?"), "no load question", game);
  game.Send("N");
  Need(game.WaitForTextAt(20, 23, "  How many coins (1-5) ?"), "no coins question", game);
  game.Send("1");
  Need(game.WaitForTextAt(20, 18, "PICK YOUR SPOTS (1-10)"), "no spot picking", game);
  game.WaitIdle();
}

}  // namespace

IdleSoundFigure MeasureIdleSound(const std::string& gamePath, int seconds) {
  e2e::PulseServer server(false);  // a recording would keep the output awake
  e2e::PtyOptions options;
  options.argv = {gamePath};
  options.env = server.GameEnvironment();
  PtySession game(options);
  Need(game.WaitForText("[F2]", 5000ms), "no menu", game);
  game.WaitIdle();
  const long hz = sysconf(_SC_CLK_TCK);
  // Tick counts are running totals, so they are taken before the sleep and subtracted after it.
  // For example, 50 ticks at 100 a second over 10 s of wall time give 100 * 50 / 100 / 10 = 5
  // percent.
  const long game0 = CpuTicks(game.Pid()), server0 = CpuTicks(server.DaemonPid());
  const Clock::time_point t0 = Clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
  IdleSoundFigure f;
  f.gameCpuPercent = 100.0 * static_cast<double>(CpuTicks(game.Pid()) - game0) / hz / wall;
  f.serverCpuPercent = 100.0 * static_cast<double>(CpuTicks(server.DaemonPid()) - server0) / hz / wall;
  // Has to be read before Record(), because a recording keeps the output awake and would hide its
  // idle state.
  f.sinkState = server.SinkState();
  server.Record();
  EnterKeno(game);
  const std::size_t from = server.RecordedSamples();
  game.Send("7" + std::string(keys::kEnter));
  Need(game.WaitFor([&] { return game.Attr(KenoRow(7), KenoColumn(7)) == 0x24; }), "spot not marked", game);
  WaitRecorded(server, 500ms);
  std::vector<float> all = server.Recorded();
  // The clamp keeps the start within the recording if it holds fewer samples than were counted;
  // the part is then empty.
  std::vector<float> part(all.begin() + static_cast<long>(std::min(from, all.size())), all.end());
  std::vector<CapturedRun> runs = e2e::FindRuns(part, kRate, {660, 880});
  f.heard = e2e::Describe(runs, kRate);
  // One run of one tone lasting 99 to 101 ms, its level staying above 0.9. A beginning lost while
  // the output woke would shorten it, and a gap would split it into two runs.
  f.wholeAfter = runs.size() == 1 && runs[0].tones.size() == 1 && runs[0].lowestLevel > 0.9 &&
                 std::fabs(Ms(runs[0].end - runs[0].start) - 100) <= 1.0;
  game.Send(keys::kEsc);
  game.WaitForText("Store credits for a future session?");
  game.Send("N");
  game.WaitForText("[F2]");
  game.Send(keys::F(9));
  game.WaitExit(3000ms);
  return f;
}

SoundFigure MeasureSound(const std::string& gamePath, int recorderMs) {
  e2e::PulseServer server(true, recorderMs);
  e2e::PtyOptions options;
  options.argv = {gamePath};
  options.env = server.GameEnvironment();
  // Taken before the session is constructed, so readyMs includes starting the process.
  const Clock::time_point spawned = Clock::now();
  PtySession game(options);
  if (!server.WaitUntil([&] { return server.Streams() >= 1; }, 10000ms)) throw std::runtime_error("no stream");
  const double readyMs = std::chrono::duration<double, std::milli>(Clock::now() - spawned).count();
  Need(game.WaitForText("[F2]", 5000ms), "no menu", game);
  EnterKeno(game);
  const std::size_t from = server.RecordedSamples();
  const Clock::time_point t0 = Clock::now();

  // Picks after silences of 1 s, 0.3 s, 0.15 s, 0.6 s, 2 s, and one just
  // after the last tone ended, which carries on from its end.
  const std::vector<int> spots = {7, 23, 40, 41, 80, 55, 12};
  // pauses[i] follows spots[i], so six pauses separate seven picks and the last pick has none
  // here.
  const std::vector<std::chrono::milliseconds> pauses = {1000ms, 300ms, 150ms, 600ms, 2000ms, 112ms};
  std::vector<double> shown;
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const int n = spots[i];
    game.Send(std::to_string(n) + keys::kEnter);
    Need(game.WaitFor([&] { return game.Attr(KenoRow(n), KenoColumn(n)) == 0x24; }), "spot not marked", game);
    // The time at which the mark was seen, not when the key was sent, so the start offsets compare
    // sound with picture.
    shown.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
    if (i + 1 == pauses.size()) std::this_thread::sleep_until(Clock::now() + pauses[i]);  // a carried start
    else if (i < pauses.size()) WaitRecorded(server, pauses[i]);
  }
  // Silence must separate the last pick from the reveal, or the two would join into one run and
  // the count below would not match.
  WaitRecorded(server, 400ms);
  game.WaitIdle();
  game.Send("*");
  Need(game.WaitForTextAt(20, 30, "Play again ?", 10000ms), "no Play again ?", game);
  game.WaitIdle();
  int hits = 0;
  // The hits are counted from the board's colours because the draw is random and each hit
  // lengthens the reveal.
  for (int n = 1; n <= 80; ++n) hits += game.Attr(KenoRow(n), KenoColumn(n)) == 0x6e;
  WaitRecorded(server, 500ms);

  std::vector<float> all = server.Recorded();
  std::vector<float> part(all.begin() + static_cast<long>(std::min(from, all.size())), all.end());
  std::vector<CapturedRun> runs = e2e::FindRuns(part, kRate, {660, 880});
  // The last pick carries on from the end of the one before: one run.
  if (runs.size() != spots.size()) {
    throw std::runtime_error("expected " + std::to_string(spots.size()) + " runs of sound, heard\n" +
                             e2e::Describe(runs, kRate));
  }
  SoundFigure f;
  f.readyMs = readyMs;
  std::vector<double> errors;
  for (std::size_t i = 0; i + 1 < spots.size(); ++i) {
    // The joined run is at i = 5, where i + 2 == 7, and should last 200 ms; the five before it
    // should last 100 ms.
    errors.push_back(Ms(runs[i].end - runs[i].start) - (i + 2 == spots.size() ? 200 : 100));
  }
  const CapturedRun& reveal = runs.back();
  // Twenty numbers take 100 ms each and a hit adds another 100 ms, so 3 hits should last 2300 ms.
  errors.push_back(Ms(reveal.end - reveal.start) - (2000 + 100 * hits));
  for (const e2e::CapturedTone& t : reveal.tones) {
    const double ms = Ms(t.end - t.start);
    // Neighbouring tones of one pitch merge, so the expected length is the nearest multiple of 100
    // ms: 301.5 ms counts as an error of 1.5 ms.
    errors.push_back(ms - 100 * std::round(ms / 100));
  }
  f.tones = static_cast<int>(errors.size());
  for (double e : errors) {
    f.maxErrorMs = std::max(f.maxErrorMs, std::fabs(e));
    f.meanErrorMs += std::fabs(e) / static_cast<double>(errors.size());
  }

  // Start offsets, the recording's own clock rate fitted out.
  shown.pop_back();  // sounds as part of the run before
  const std::size_t n = shown.size();
  f.picks = static_cast<int>(n);
  std::vector<double> onsets;
  for (std::size_t i = 0; i < n; ++i) onsets.push_back(runs[i].start);
  const double mx = std::accumulate(shown.begin(), shown.end(), 0.0) / static_cast<double>(n);
  const double my = std::accumulate(onsets.begin(), onsets.end(), 0.0) / static_cast<double>(n);
  double sxy = 0, sxx = 0;
  for (std::size_t i = 0; i < n; ++i) {
    sxy += (shown[i] - mx) * (onsets[i] - my);
    sxx += (shown[i] - mx) * (shown[i] - mx);
  }
  // Least-squares slope in samples per second of the steady clock. Fitting it, instead of assuming
  // kRate, keeps drift between the two clocks out of the residuals.
  const double slope = sxy / sxx;
  double lo = 1e9, hi = -1e9;
  for (std::size_t i = 0; i < n; ++i) {
    // The line passes through both means, so a constant delay cancels and only its variation is
    // left. Residuals from -1.2 to 0.8 ms give a spread of 2.0 ms.
    const double r = Ms(onsets[i] - (my + slope * (shown[i] - mx)));
    lo = std::min(lo, r);
    hi = std::max(hi, r);
  }
  f.latencySpreadMs = hi - lo;

  game.Send("N");
  game.WaitForText("Store credits for a future session?");
  game.Send("N");
  game.WaitForText("[F2]");
  game.Send(keys::F(9));
  game.WaitExit(3000ms);
  return f;
}

}  // namespace zelvaro::bench
