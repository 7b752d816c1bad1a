#include "e2e/tone_capture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zelvaro::e2e {
namespace {

constexpr int kReach = 8;  // samples each side of the level window: past a wave edge

// The level at each sample: the largest magnitude within kReach of it.
std::vector<float> Levels(const std::vector<float>& x) {
  std::vector<float> level(x.size(), 0.0f);
  for (std::size_t i = 0; i < x.size(); ++i) {
    std::size_t from = i >= kReach ? i - kReach : 0, to = std::min(x.size(), i + kReach + 1);
    float m = 0;
    for (std::size_t j = from; j < to; ++j) m = std::max(m, std::fabs(x[j]));
    level[i] = m;
  }
  return level;
}

// Sign changes of the wave in [from, to), each placed between its samples.
std::vector<double> Crossings(const std::vector<float>& x, std::size_t from, std::size_t to) {
  std::vector<double> at;
  for (std::size_t i = from + 1; i < to; ++i) {
    float a = x[i - 1], b = x[i];
    if ((a < 0) != (b < 0) && a != b) at.push_back(static_cast<double>(i - 1) + a / (a - b));
  }
  return at;
}

int Nearest(double hertz, const std::vector<int>& pitches) {
  for (int p : pitches) {
    if (std::fabs(hertz - p) <= 0.03 * p) return p;
  }
  return 0;
}

// Splits one run at its changes of pitch.
std::vector<CapturedTone> SplitByPitch(const std::vector<float>& x, int rate, double start, double end,
                                       const std::vector<int>& pitches) {
  std::vector<double> c = Crossings(x, static_cast<std::size_t>(start), static_cast<std::size_t>(end) + 1);
  std::vector<CapturedTone> tones;
  std::size_t k = 0;
  while (k + 1 < c.size()) {
    int nominal = Nearest(rate / (2 * (c[k + 1] - c[k])), pitches);
    if (nominal == 0) {  // a half-cycle holding a change of pitch, or noise
      ++k;
      continue;
    }
    std::size_t first = k;
    while (k + 1 < c.size() && Nearest(rate / (2 * (c[k + 1] - c[k])), pitches) == nominal) ++k;
    CapturedTone tone;
    tone.nominal = nominal;
    tone.hertz = (k - first) * rate / (2 * (c[k] - c[first]));
    tone.start = c[first];
    tone.end = c[k];
    tones.push_back(tone);
  }
  // Edges: the run's own at each end; between two tones, where the
  // half-cycle that holds the change has used up half a cycle.
  for (std::size_t t = 0; t < tones.size(); ++t) {
    if (t == 0) tones[t].start = start;
    if (t + 1 == tones.size()) {
      tones[t].end = end;
      continue;
    }
    CapturedTone& a = tones[t];
    CapturedTone& b = tones[t + 1];
    double f1 = a.hertz / rate, f2 = b.hertz / rate;
    // Between a's last edge and b's first there are n half-cycles, shared
    // out over the two pitches: 0.5 n = f1 (m - a.end) + f2 (b.start - m).
    double n = std::round((b.start - a.end) * 2 * (f1 + f2) / 2);
    double m = (0.5 * n - f2 * b.start + f1 * a.end) / (f1 - f2);
    if (!(m > a.end && m < b.start)) m = (a.end + b.start) / 2;
    a.end = m;
    b.start = m;
  }
  return tones;
}

}  // namespace

std::vector<CapturedRun> FindRuns(const std::vector<float>& samples, int rate, const std::vector<int>& pitches) {
  std::vector<float> level = Levels(samples);
  float full = 0;
  for (float v : level) full = std::max(full, v);
  std::vector<CapturedRun> runs;
  if (full <= 0) return runs;
  const float half = full / 2;
  const std::size_t fade = static_cast<std::size_t>(rate / 500);  // well past a fade
  std::size_t i = 0;
  while (i < level.size()) {
    if (level[i] <= half) {
      ++i;
      continue;
    }
    std::size_t on = i;
    while (i < level.size() && level[i] > half) ++i;
    CapturedRun run;
    run.start = static_cast<double>(on + kReach);
    run.end = static_cast<double>(i - kReach);
    float lowest = full;
    for (std::size_t j = on + fade; j + fade < i; ++j) lowest = std::min(lowest, level[j]);
    run.lowestLevel = lowest / full;
    if (run.end > run.start) {
      run.tones = SplitByPitch(samples, rate, run.start, run.end, pitches);
      runs.push_back(run);
    }
  }
  return runs;
}

std::string Describe(const std::vector<CapturedRun>& runs, int rate) {
  std::string out;
  char line[160];
  for (const CapturedRun& run : runs) {
    std::snprintf(line, sizeof line, "run at %.3f ms, %.3f ms long, lowest level %.2f:\n", 1000 * run.start / rate,
                  1000 * (run.end - run.start) / rate, run.lowestLevel);
    out += line;
    for (const CapturedTone& t : run.tones) {
      std::snprintf(line, sizeof line, "  %d Hz (%.2f) at %.3f ms for %.3f ms\n", t.nominal, t.hertz,
                    1000 * t.start / rate, 1000 * (t.end - t.start) / rate);
      out += line;
    }
  }
  return out;
}

}  // namespace zelvaro::e2e
