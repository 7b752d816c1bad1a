#pragma once
// The exact odds of the keno machine: 20 of the 80 numbers are drawn, so the
// hits of a set of spots follow the hypergeometric law.
#include <cstdint>

#include "keno/keno_pay_table.h"

namespace zelvaro {

// The number of the C(80, 20) possible draws that hit exactly `hits` of
// `distinctSpots` different numbers.
std::uint64_t DrawsWithHits(int distinctSpots, int hits);
std::uint64_t AllDraws();

// The chance that `distinctSpots` different numbers get exactly `hits` hits.
double HitChance(int distinctSpots, int hits);

// What a round pays back per coin bet, on average, when `spotCount` spots
// are picked and `distinctSpots` of them are different numbers (a number
// picked twice counts twice for the pay row but hits once). 1.0 gives back
// exactly what it takes.
double KenoReturn(const KenoPayTable& pays, int spotCount, int distinctSpots);
inline double KenoReturn(const KenoPayTable& pays, int spots) { return KenoReturn(pays, spots, spots); }

}  // namespace zelvaro
