// The game's sound through a real sound server: a private PulseAudio daemon
// whose sink is recorded sample by sample, while the built game plays in a
// pseudo-terminal. The recording is cut into tones and checked against what
// the machines sound: pitches, lengths, joins, latency, no dropouts; and the
// game keeps its pace and its keys when the server dies or freezes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "e2e/pty_session.h"
#include "e2e/pulse_server.h"
#include "support/process_cpu.h"
#include "e2e/tone_capture.h"
#include "platform/sound/tone_queue.h"
#include "support/screen_places.h"

namespace zelvaro::e2e {
namespace {

using zelvaro::places::KenoColumn;
using zelvaro::places::KenoRow;
using zelvaro::support::CpuTicks;

using Clock = std::chrono::steady_clock;
constexpr int kRate = PulseServer::kRate;
constexpr double kSampleMs = 1000.0 / kRate;
// The game's schedule-to-speaker latency, and what the sink's block may add
// (it plays each block it took a block later).
constexpr double kMostLatencyMs = 30 + 2;

// What the server says, waited for: the game's stream connected (corked
// until its first tone); the recording grown by a stretch of the server's
// own time, which is how long a silence lasts or a tone takes to come
// through.
void WaitForGameStream(const PulseServer& server) {
  ASSERT_TRUE(server.WaitUntil([&] { return server.Streams() >= 1; }, 10000ms)) << "the game's stream never came";
}

void Recorded(const PulseServer& server, std::chrono::milliseconds more) {
  const std::size_t want = server.RecordedSamples() + static_cast<std::size_t>(more.count()) * kRate / 1000;
  ASSERT_TRUE(server.WaitRecorded(want, more + 10000ms)) << "the recording stopped";
}

const std::string kKenoCoins = "  How many coins (1-5) ?";
const std::string kCoins = " How many coins ? (1-5)";

double Ms(double samples) { return samples * kSampleMs; }

struct SoundSession {
  explicit SoundSession(PulseServer& server) : game(Options(server)) {}
  static PtyOptions Options(PulseServer& server) {
    PtyOptions options;
    options.env = server.GameEnvironment();
    return options;
  }
  PtySession game;
};

// The runs recorded from sample `from` on.
std::vector<CapturedRun> RunsFrom(const PulseServer& server, std::size_t from) {
  std::vector<float> all = server.Recorded();
  std::vector<float> part(all.begin() + static_cast<long>(std::min(from, all.size())), all.end());
  std::vector<CapturedRun> runs = FindRuns(part, kRate, {660, 880});
  for (CapturedRun& run : runs) {
    run.start += static_cast<double>(from);
    run.end += static_cast<double>(from);
    for (CapturedTone& t : run.tones) {
      t.start += static_cast<double>(from);
      t.end += static_cast<double>(from);
    }
  }
  return runs;
}

void ExpectTone(const CapturedTone& tone, int hertz, double ms, const std::string& seen) {
  EXPECT_EQ(tone.nominal, hertz) << seen;
  EXPECT_NEAR(tone.hertz, hertz, 0.01 * hertz) << seen;
  EXPECT_NEAR(Ms(tone.end - tone.start), ms, 1.0) << seen;
}

void ExpectWhole(const CapturedRun& run, const std::string& seen) {
  EXPECT_GT(run.lowestLevel, 0.9) << "a dropout inside a run\n" << seen;
}

// Enters keno with one coin; the spot picking is then on the screen.
void EnterKeno(PtySession& game) {
  ASSERT_TRUE(game.WaitForText("[F2]")) << game.Dump();
  game.Send(keys::F(2));
  ASSERT_TRUE(game.WaitForText("Do you have credits from a previous session?")) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForTextAt(20, 23, kKenoCoins)) << game.Dump();
  game.Send("1");
  ASSERT_TRUE(game.WaitForTextAt(20, 18, "PICK YOUR SPOTS (1-10)")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
}

// A pick's key sent, and its mark seen: the game draws the mark just before
// it starts the spot's tone, so the tone is scheduled between the two.
struct PickTimes {
  Clock::time_point sent, shown;
};

PickTimes Pick(PtySession& game, int n) {
  PickTimes t;
  t.sent = Clock::now();
  game.Send(std::to_string(n) + keys::kEnter);
  EXPECT_TRUE(game.WaitFor([&] { return game.Attr(KenoRow(n), KenoColumn(n)) == 0x24; })) << game.Dump();
  t.shown = Clock::now();
  return t;
}

int KenoHits(const PtySession& game) {
  int hits = 0;
  for (int n = 1; n <= 80; ++n) hits += game.Attr(KenoRow(n), KenoColumn(n)) == 0x6e;
  return hits;
}

// A reveal: one run, 20 draws of 880 Hz each, a hit's 660 Hz before its
// 880 Hz; tones of one pitch that meet sound as one. Kept spots marked again
// first sound `keptMs` of 660 Hz just before.
void ExpectReveal(const CapturedRun& run, int hits, const std::string& seen, double keptMs = 0) {
  ExpectWhole(run, seen);
  EXPECT_NEAR(Ms(run.end - run.start), keptMs + 2000 + 100 * hits, 1.0) << seen;
  int low = 0;
  for (std::size_t i = 0; i < run.tones.size(); ++i) {
    const CapturedTone& t = run.tones[i];
    double ms = Ms(t.end - t.start);
    if (t.nominal == 660) {
      double kept = i == 0 ? keptMs : 0;
      bool hit = std::fabs(ms - kept - 100) <= 1.0;
      low += hit;
      ExpectTone(t, 660, hit ? kept + 100 : kept, seen);
    } else {
      EXPECT_NEAR(t.hertz, 880, 8.8) << seen;
      EXPECT_NEAR(ms, 100 * std::round(ms / 100), 1.0) << seen;
    }
  }
  EXPECT_EQ(low, hits) << seen;
}

// From the game's schedule to the speaker, by the sink's own clock: at most
// the game's 30 ms (a tone is heard no sooner after its key than that), and
// the same for every tone. A tone is scheduled after its key was sent and
// before its mark was seen, so each pick bounds its tone's latency from both
// sides; the test's own delays under load only widen the bounds, and every
// tone's lower bound must lie below every other's upper one.
void ExpectLatency(const PulseServer& server, const std::vector<PickTimes>& picks,
                   const std::vector<double>& onsetSamples, const std::string& seen,
                   double mostMs = kMostLatencyMs, double leastMs = kMostLatencyMs - 10, double spreadMs = 5) {
  ASSERT_EQ(picks.size(), onsetSamples.size()) << seen;
  double upper = 1e9, lower = -1e9;
  std::string bounds;
  for (std::size_t i = 0; i < picks.size(); ++i) {
    const Clock::time_point heard = server.HeardAt(onsetSamples[i]);
    const double atMost = std::chrono::duration<double, std::milli>(heard - picks[i].sent).count();
    const double atLeast = std::chrono::duration<double, std::milli>(heard - picks[i].shown).count();
    upper = std::min(upper, atMost);
    lower = std::max(lower, atLeast);
    bounds += " [" + std::to_string(atLeast) + ", " + std::to_string(atMost) + "]";
  }
  const std::string told = "latency bounds of each tone (ms):" + bounds + "\n" + seen;
  EXPECT_LE(upper, mostMs) << told;
  EXPECT_GT(upper, leastMs) << told;
  EXPECT_LT(lower - upper, spreadMs) << "one tone later than another\n" << told;
}

TEST(SoundEndToEnd, KenoTonesFirstOfSessionAfterSilenceAndReveal) {
  PulseServer server;
  SoundSession session(server);
  PtySession& game = session.game;
  ASSERT_TRUE(game.WaitForText("[F2]", 5000ms)) << game.Dump();
  WaitForGameStream(server);
  EnterKeno(game);
  const std::size_t from = server.RecordedSamples();

  std::vector<PickTimes> picks;
  picks.push_back(Pick(game, 7));  // the first tone of the session
  Recorded(server, 1000ms);        // a long silence
  picks.push_back(Pick(game, 23));
  Recorded(server, 300ms);
  picks.push_back(Pick(game, 40));
  Recorded(server, 150ms);
  picks.push_back(Pick(game, 41));
  Recorded(server, 600ms);
  picks.push_back(Pick(game, 80));
  // Called just after the last one ended: it carries on from that end, so
  // the two sound as one of twice the length, whole. (Timed on the test's
  // clock: the tone's end is the game's, not the server's.)
  std::this_thread::sleep_until(picks.back().shown + 112ms);
  Pick(game, 12);
  Recorded(server, 400ms);
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  game.Send("*");
  ASSERT_TRUE(game.WaitForTextAt(20, 30, "Play again ?", 10000ms)) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  const int hits = KenoHits(game);
  Recorded(server, 300ms);  // the last tone through the server

  std::vector<CapturedRun> runs = RunsFrom(server, from);
  const std::string seen = Describe(runs, kRate);
  ASSERT_EQ(runs.size(), 6u) << seen;
  std::vector<double> onsets;
  for (int i = 0; i < 5; ++i) {
    ExpectWhole(runs[i], seen);
    ASSERT_EQ(runs[i].tones.size(), 1u) << seen;
    ExpectTone(runs[i].tones[0], 880, i == 4 ? 200 : 100, seen);
    onsets.push_back(runs[i].start);
  }
  ExpectReveal(runs[5], hits, seen);
  ExpectLatency(server, picks, onsets, seen);

  game.Send("N");
  ASSERT_TRUE(game.WaitForText("Store credits for a future session?")) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForText("[F2]")) << game.Dump();
  game.Send(keys::F(9));
  EXPECT_EQ(game.WaitExit(), 0);
}

// Picks spots after silences from 0.1 s to 30 s, the stream paused (corked)
// in the longer ones, while the recorder (a second client at 5 ms latency)
// shares the output: each tone is heard whole, and each after the same time
// from its mark.
TEST(SoundEndToEnd, AfterAnySilenceToneIsWholeAndAsLateAsEveryOther) {
  PulseServer server;
  SoundSession session(server);
  PtySession& game = session.game;
  ASSERT_TRUE(game.WaitForText("[F2]", 5000ms)) << game.Dump();
  WaitForGameStream(server);
  EnterKeno(game);
  const std::size_t from = server.RecordedSamples();
  const std::vector<int> spots = {7, 23, 40, 41, 80, 12, 55};
  const std::vector<std::chrono::milliseconds> silences = {100ms, 500ms, 1500ms, 4000ms, 10000ms, 30000ms};
  std::vector<PickTimes> picks;
  for (std::size_t i = 0; i < spots.size(); ++i) {
    picks.push_back(Pick(game, spots[i]));
    Recorded(server, 100ms + (i < silences.size() ? silences[i] : 300ms));
  }
  std::vector<CapturedRun> runs = RunsFrom(server, from);
  const std::string seen = Describe(runs, kRate);
  ASSERT_EQ(runs.size(), spots.size()) << seen;
  std::vector<double> onsets;
  for (const CapturedRun& run : runs) {
    ExpectWhole(run, seen);
    ASSERT_EQ(run.tones.size(), 1u) << seen;
    ExpectTone(run.tones[0], 880, 100, seen);
    onsets.push_back(run.start);
  }
  ExpectLatency(server, picks, onsets, seen);
  game.Send(keys::kEsc);
  ASSERT_TRUE(game.WaitForText("Store credits for a future session?")) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForText("[F2]")) << game.Dump();
  game.Send(keys::F(9));
  EXPECT_EQ(game.WaitExit(), 0);
}

// An output that holds 200 ms of sound (a wireless headset): the game
// follows the latency it reports, so every tone is whole and as long as
// asked, a reveal keeps its pace, and every tone is as late as the others.
// The test's tunnel reports more than it really delays: the sink hears the
// tones sooner than the game allows for.
TEST(SoundEndToEnd, ThroughASlowOutputTonesAreWholeAndEquallyLate) {
  constexpr int kSlowMs = 200;
  PulseServer server;
  server.AddSlowOutput(kSlowMs);
  SoundSession session(server);
  PtySession& game = session.game;
  ASSERT_TRUE(game.WaitForText("[F2]", 5000ms)) << game.Dump();
  ASSERT_TRUE(server.WaitUntil(
      [&] {
        const std::vector<std::string> clients = server.StreamClients();
        return std::any_of(clients.begin(), clients.end(), [](const std::string& c) { return c.ends_with(" Zelvaro"); });
      },
      10000ms))
      << "the game's stream never came";
  EnterKeno(game);
  const std::size_t from = server.RecordedSamples();
  std::vector<PickTimes> picks;
  for (int n : {7, 23, 40, 41}) {
    picks.push_back(Pick(game, n));
    Recorded(server, n == 23 ? 4500ms : 500ms);  // paused in the longer silence
  }
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  game.Send("*");
  ASSERT_TRUE(game.WaitForTextAt(20, 30, "Play again ?", 10000ms)) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  const int hits = KenoHits(game);
  Recorded(server, 600ms);

  std::vector<CapturedRun> runs = RunsFrom(server, from);
  const std::string seen = Describe(runs, kRate);
  ASSERT_EQ(runs.size(), picks.size() + 1) << seen;
  std::vector<double> onsets;
  for (std::size_t i = 0; i < picks.size(); ++i) {
    ExpectWhole(runs[i], seen);
    ASSERT_EQ(runs[i].tones.size(), 1u) << seen;
    ExpectTone(runs[i].tones[0], 880, 100, seen);
    onsets.push_back(runs[i].start);
  }
  ExpectReveal(runs.back(), hits, seen);
  // Later than through a quick output, and as late as each other: within
  // half a millisecond on an idle machine, but a busy one can make the
  // tunnel's own figure grow by 40 ms, which the tones then follow.
  ExpectLatency(server, picks, onsets, seen, 2 * kSlowMs, kMostLatencyMs, 50);

  game.Send("N");
  ASSERT_TRUE(game.WaitForText("Store credits for a future session?")) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForText("[F2]")) << game.Dump();
  game.Send(keys::F(9));
  EXPECT_EQ(game.WaitExit(), 0);
}

// A player quick off the mark: the first tone, 200 ms after start-up, is
// heard whole (the device is ready by then).
TEST(SoundEndToEnd, AToneSoonAfterStartUpIsHeardWhole) {
  PulseServer server;
  const Clock::time_point started = Clock::now();
  SoundSession session(server);
  PtySession& game = session.game;
  ASSERT_TRUE(game.WaitForText("[F2]", 5000ms)) << game.Dump();
  game.Send(keys::F(2));
  ASSERT_TRUE(game.WaitForText("Do you have credits from a previous session?")) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForTextAt(20, 23, kKenoCoins)) << game.Dump();
  game.Send("1");
  ASSERT_TRUE(game.WaitForTextAt(20, 18, "PICK YOUR SPOTS (1-10)")) << game.Dump();
  const std::size_t from = server.RecordedSamples();
  std::this_thread::sleep_until(started + 200ms);  // the player's pace, on the test's clock
  const double afterMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
  Pick(game, 7);
  Recorded(server, 400ms);
  std::vector<CapturedRun> runs = RunsFrom(server, from);
  const std::string seen = "picked " + std::to_string(afterMs) + " ms after start-up\n" + Describe(runs, kRate);
  ASSERT_EQ(runs.size(), 1u) << seen;
  ExpectWhole(runs[0], seen);
  ASSERT_EQ(runs[0].tones.size(), 1u) << seen;
  ExpectTone(runs[0].tones[0], 880, 100, seen);
  game.Send(keys::kEsc);
  ASSERT_TRUE(game.WaitForText("Store credits for a future session?")) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForText("[F2]")) << game.Dump();
  game.Send(keys::F(9));
  EXPECT_EQ(game.WaitExit(), 0);
}

// Where no sound server is asked for, ALSA's own library plays: here its
// device "pulse" (no server output has that name), which ALSA's plugin sends
// to the same server.
TEST(SoundEndToEnd, ThroughAlsaTonesAreWholeAfterSilences) {
  PulseServer server;
  PtyOptions options;
  options.env = server.GameEnvironment();
  options.env.push_back("ZELVARO_SOUND=pulse");
  PtySession game(options);
  ASSERT_TRUE(game.WaitForText("[F2]", 5000ms)) << game.Dump();
  EnterKeno(game);
  const std::size_t from = server.RecordedSamples();
  std::vector<PickTimes> picks;
  for (int n : {7, 23, 40}) {
    picks.push_back(Pick(game, n));
    Recorded(server, n == 23 ? 4000ms : 300ms);  // the device stopped in the longer silence
  }
  std::vector<CapturedRun> runs = RunsFrom(server, from);
  const std::string seen = Describe(runs, kRate);
  ASSERT_EQ(runs.size(), 3u) << seen;
  std::vector<double> onsets;
  for (const CapturedRun& run : runs) {
    ExpectWhole(run, seen);
    ASSERT_EQ(run.tones.size(), 1u) << seen;
    ExpectTone(run.tones[0], 880, 100, seen);
    onsets.push_back(run.start);
  }
  ExpectLatency(server, picks, onsets, seen);
  game.Send(keys::kEsc);
  ASSERT_TRUE(game.WaitForText("Store credits for a future session?")) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForText("[F2]")) << game.Dump();
  game.Send(keys::F(9));
  EXPECT_EQ(game.WaitExit(), 0);
}

// Back at the menu after a tone, the stream is paused: the server's output
// suspends (nothing else plays: no recorder here) and the game uses no CPU.
TEST(SoundEndToEnd, AtTheMenuTheStreamPausesAndTheOutputSuspends) {
  PulseServer server(false);
  SoundSession session(server);
  PtySession& game = session.game;
  ASSERT_TRUE(game.WaitForText("[F2]", 5000ms)) << game.Dump();
  WaitForGameStream(server);
  EnterKeno(game);
  Pick(game, 7);
  ASSERT_TRUE(server.WaitUntil([&] { return server.SinkState() == "RUNNING"; }, 5000ms)) << server.SinkState();
  game.Send(keys::kEsc);
  ASSERT_TRUE(game.WaitForText("Store credits for a future session?")) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForText("[F2]")) << game.Dump();
  ASSERT_TRUE(server.WaitUntil([&] { return server.SinkState() == "SUSPENDED"; }, 10000ms)) << server.SinkState();
  EXPECT_EQ(server.Streams(), 1) << "the stream stays connected, paused";
  const long before = CpuTicks(game.Pid());
  ASSERT_TRUE(server.WaitUntil([&] { return false; }, 2000ms) == false);  // two seconds of the menu
  EXPECT_EQ(CpuTicks(game.Pid()) - before, 0) << "CPU ticks of the game at its menu";
  game.Send(keys::F(9));
  EXPECT_EQ(game.WaitExit(), 0);
}

struct Reveal {
  double ms = 0;  // from the key that starts it to "Play again ?"
  int hits = 0;
  double expectedMs() const { return 2000 + 100 * hits; }
};

// Sends `key` (which starts a reveal) and waits for "Play again ?".
Reveal TimedReveal(PtySession& game, const std::string& key,
                   const std::function<void()>& meanwhile = [] {}) {
  Reveal r;
  const Clock::time_point start = Clock::now();
  game.Send(key);
  meanwhile();
  EXPECT_TRUE(game.WaitForTextAt(20, 30, "Play again ?", 10000ms)) << game.Dump();
  r.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  EXPECT_TRUE(game.WaitIdle()) << game.Dump();
  r.hits = KenoHits(game);
  return r;
}

// The reveal kept its pace: never shorter than the sum of its tones, and
// not held up by the sound (the bound is loose enough for a loaded machine;
// the bench has the figures).
void ExpectPaced(const Reveal& r, double extraToneMs = 0) {
  // A sequence called just after the last one ended carries on from its end,
  // which may lie that much before the key.
  const double carried = std::chrono::duration<double, std::milli>(kToneCarry).count();
  EXPECT_GT(r.ms, r.expectedMs() + extraToneMs - carried - 5);
  EXPECT_LT(r.ms, r.expectedMs() + extraToneMs + 1000);
}

// "Play again ?", one coin, the same spots: they are marked again with a
// 10 ms tone each, then the draw.
Reveal PlayAgainSameSpots(PtySession& game, const std::function<void()>& beforeReveal = [] {}) {
  game.Send("Y");
  EXPECT_TRUE(game.WaitForTextAt(20, 23, kKenoCoins)) << game.Dump();
  game.Send("1");
  EXPECT_TRUE(game.WaitIdle()) << game.Dump();
  beforeReveal();
  return TimedReveal(game, "Y");
}

void LeaveAndExit(PtySession& game, std::chrono::milliseconds exitWithin = 3000ms) {
  game.Send("N");
  ASSERT_TRUE(game.WaitForText("Store credits for a future session?", 1000ms)) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForText("[F2]", 1000ms)) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  const Clock::time_point start = Clock::now();
  game.Send(keys::F(9));
  EXPECT_EQ(game.WaitExit(exitWithin), 0);
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  EXPECT_LT(ms, static_cast<double>(exitWithin.count()));
}

// After a new server has come up: the game finds it again within a few
// seconds (it looks every few seconds) and sounds once more.
void ExpectSoundBack(PulseServer& server, PtySession& game) {
  WaitForGameStream(server);
  const std::size_t from = server.RecordedSamples();
  // Whatever sounded before is out, so the reveal is a run of its own.
  Reveal r = PlayAgainSameSpots(game, [&] { Recorded(server, 200ms); });
  ExpectPaced(r, 30);
  Recorded(server, 300ms);
  std::vector<CapturedRun> runs = RunsFrom(server, from);
  ASSERT_FALSE(runs.empty()) << "no sound after the server came back";
  ExpectReveal(runs.back(), r.hits, Describe(runs, kRate), 30);
}

// Plays rounds with `play` until one sounds; the runs it sounded.
std::vector<CapturedRun> RoundsUntilSound(PulseServer& server, int rounds, const std::function<void()>& play) {
  for (int round = 0; round < rounds; ++round) {
    const std::size_t from = server.RecordedSamples();
    play();
    Recorded(server, 300ms);
    std::vector<CapturedRun> runs = RunsFrom(server, from);
    if (!runs.empty()) return runs;
  }
  return {};
}

TEST(SoundEndToEnd, PokerPayOutAndBlackjackPayTones) {
  PulseServer server;
  SoundSession session(server);
  PtySession& game = session.game;
  ASSERT_TRUE(game.WaitForText("[F1]", 5000ms)) << game.Dump();
  WaitForGameStream(server);

  // Video Poker, five coins, the hand as dealt: a win counts coin by coin,
  // 880 Hz then 660 Hz for 50 ms each, all joined.
  game.Send(keys::F(1));
  ASSERT_TRUE(game.WaitForText("Do you have credits from a previous session?")) << game.Dump();
  game.Send("N");
  std::vector<CapturedRun> runs = RoundsUntilSound(server, 40, [&] {
    ASSERT_TRUE(game.WaitForTextAt(14, 30, kCoins, 60000ms)) << game.Dump();
    ASSERT_TRUE(game.WaitIdle()) << game.Dump();
    game.Send("5");
    ASSERT_TRUE(game.WaitForTextAt(14, 19, "  Press numbers of cards you wish to discard")) << game.Dump();
    ASSERT_TRUE(game.WaitIdle()) << game.Dump();
    game.Send("*");
    ASSERT_TRUE(game.WaitForTextAt(14, 30, kCoins, 60000ms)) << game.Dump();
  });
  std::string seen = Describe(runs, kRate);
  ASSERT_EQ(runs.size(), 1u) << "no win in 40 hands, or the count broke up\n" << seen;
  const std::size_t coins = runs[0].tones.size() / 2;
  ExpectWhole(runs[0], seen);
  EXPECT_EQ(coins % 5, 0u) << seen;  // pays are per coin bet
  ASSERT_EQ(runs[0].tones.size(), 2 * coins) << seen;
  for (std::size_t i = 0; i < runs[0].tones.size(); ++i) ExpectTone(runs[0].tones[i], i % 2 ? 660 : 880, 50, seen);
  EXPECT_NEAR(Ms(runs[0].end - runs[0].start), 100.0 * coins, 1.0) << seen;
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  game.Send(keys::kEsc);
  ASSERT_TRUE(game.WaitForText("Store credits for a future session?")) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForText("[F3]")) << game.Dump();

  // Video Blackjack, two coins, standing: a win sounds 660 Hz for 100 ms a
  // coin, one straight after the other.
  game.Send(keys::F(3));
  ASSERT_TRUE(game.WaitForText("Do you have credits from a previous session?")) << game.Dump();
  game.Send("N");
  runs = RoundsUntilSound(server, 20, [&] {
    ASSERT_TRUE(game.WaitForTextAt(20, 28, kCoins, 10000ms)) << game.Dump();
    ASSERT_TRUE(game.WaitIdle()) << game.Dump();
    game.Send("2");
    // The play marker, or a natural settled at once (its result text shown
    // and the question back).
    ASSERT_TRUE(game.WaitFor([&] {
      return game.Text(12, 21, 6) == "◄ PLAY" ||
             (game.Text(13, 21, 2) != "  " && game.Text(20, 28, 23) == kCoins);
    })) << game.Dump();
    ASSERT_TRUE(game.WaitIdle()) << game.Dump();
    if (game.Text(12, 21, 6) == "◄ PLAY") game.Send(keys::kEnter);
    ASSERT_TRUE(game.WaitForTextAt(20, 28, kCoins, 10000ms)) << game.Dump();
  });
  seen = Describe(runs, kRate);
  ASSERT_EQ(runs.size(), 1u) << "no win in 20 hands\n" << seen;
  ExpectWhole(runs[0], seen);
  ASSERT_EQ(runs[0].tones.size(), 1u) << seen;
  ExpectTone(runs[0].tones[0], 660, 200, seen);
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  game.Send(keys::kEsc);
  ASSERT_TRUE(game.WaitForText("Store credits for a future session?")) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForText("[F3]")) << game.Dump();
  game.Send(keys::F(9));
  EXPECT_EQ(game.WaitExit(), 0);
}

TEST(SoundEndToEnd, ServerKilledInASequenceOrWhileIdleTheGameKeepsItsPaceAndKeys) {
  PulseServer server;
  SoundSession session(server);
  PtySession& game = session.game;
  ASSERT_TRUE(game.WaitForText("[F2]", 5000ms)) << game.Dump();
  WaitForGameStream(server);
  EnterKeno(game);
  for (int n : {7, 23, 40}) Pick(game, n);

  ExpectPaced(TimedReveal(game, "*", [&] {
    Recorded(server, 1000ms);
    server.Kill();
  }));
  server.Start();
  ExpectSoundBack(server, game);

  server.Kill();  // while the game waits for a key
  ExpectPaced(PlayAgainSameSpots(game), 30);
  LeaveAndExit(game);
}

TEST(SoundEndToEnd, ServerFrozenForThreeSecondsTheGameKeepsItsPaceKeysAndEnd) {
  PulseServer server;
  SoundSession session(server);
  PtySession& game = session.game;
  ASSERT_TRUE(game.WaitForText("[F2]", 5000ms)) << game.Dump();
  WaitForGameStream(server);
  EnterKeno(game);
  for (int n : {7, 23, 40}) Pick(game, n);

  Clock::time_point frozen;
  ExpectPaced(TimedReveal(game, "*", [&] {
    Recorded(server, 500ms);
    server.Freeze();
    frozen = Clock::now();
  }));
  // Still frozen: the keys are answered at once.
  game.Send("N");
  EXPECT_TRUE(game.WaitForText("Store credits for a future session?", 500ms)) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForText("[F2]", 500ms)) << game.Dump();
  // The freeze itself lasts 3 s of the test's clock: a frozen server tells
  // nothing.
  std::this_thread::sleep_until(frozen + 3000ms);
  server.Thaw();
  EnterKeno(game);
  for (int n : {7, 23, 40}) Pick(game, n);
  TimedReveal(game, "*");
  ExpectSoundBack(server, game);

  // Whatever the device is doing, the game ends at once (the bound is loose
  // enough for a loaded machine; the bench has the figure).
  server.Freeze();
  LeaveAndExit(game, 1000ms);
  server.Thaw();
}

// Frozen long enough that the game turned to ALSA (whose default device on
// a desktop is its way to the same server) and its open waited on the
// frozen server: once the server answers again and the game rests, its
// sound goes back to its own client of the server.
TEST(SoundEndToEnd, AfterALongFreezeTheSoundReturnsToTheGamesOwnClient) {
  PulseServer server;
  PtyOptions options;
  options.env = server.GameEnvironment();
  options.env.push_back("ALSA_CONFIG_PATH=" ZELVARO_PULSE_ALSA_CONF);
  PtySession game(options);
  ASSERT_TRUE(game.WaitForText("[F2]", 5000ms)) << game.Dump();
  WaitForGameStream(server);
  EnterKeno(game);
  Pick(game, 7);
  Recorded(server, 300ms);
  const std::vector<std::string> before = server.StreamClients();
  ASSERT_EQ(before.size(), 1u);
  server.Freeze();
  // Lost after 2.5 s without a request, looked for again 3 s later, the
  // server's connection given up after 2 s: ALSA's turn.
  std::this_thread::sleep_for(9000ms);
  server.Thaw();
  // One stream, a new one, the game's own client's.
  auto ownAgain = [&] {
    const std::vector<std::string> now = server.StreamClients();
    return now.size() == 1 && now[0] != before[0] && now[0].ends_with(" Zelvaro");
  };
  ASSERT_TRUE(server.WaitUntil(ownAgain, 20000ms)) << "the streams' clients:" << [&] {
           std::string names;
           for (const std::string& n : server.StreamClients()) names += " " + n;
           return names;
         }();
  // The sink makes up for the frozen time at once: the recording is current
  // again once its last sample was heard just now.
  ASSERT_TRUE(server.WaitUntil(
      [&] { return server.HeardAt(static_cast<double>(server.RecordedSamples())) > Clock::now() - 100ms; }, 5000ms));
  const std::size_t from = server.RecordedSamples();
  Pick(game, 23);
  Recorded(server, 300ms);
  std::vector<CapturedRun> runs = RunsFrom(server, from);
  ASSERT_EQ(runs.size(), 1u) << Describe(runs, kRate);
  ExpectTone(runs[0].tones[0], 880, 100, Describe(runs, kRate));
  game.Send(keys::kEsc);
  ASSERT_TRUE(game.WaitForText("Store credits for a future session?")) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForText("[F2]")) << game.Dump();
  game.Send(keys::F(9));
  EXPECT_EQ(game.WaitExit(), 0);
}

}  // namespace
}  // namespace zelvaro::e2e
