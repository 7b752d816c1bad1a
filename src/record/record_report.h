#pragma once
// The record as printed, within 78 columns and in the language last played:
// by `zelvaro --record`, and beside the session's figures at the end of a
// coached session.
#include <ostream>

#include "record/record.h"
#include "record/record_keeper.h"

namespace zelvaro {

inline constexpr int kCostliestShown = 10;

// The whole printout: the lifetime table, mistakes and cost per 100
// decisions in the last session against the lifetime, the costliest
// mistakes with the best play named.
void WriteRecordReport(std::ostream& out, const Record& record);

// What the end of a session adds to its summary: the lifetime table with
// the session counted, and the session against the lifetime per 100
// decisions.
void WriteLifetimeBeside(std::ostream& out, const Record& current);

// How many drill situations were played right, for the session summary.
void WriteDrillSummary(std::ostream& out, int language, int played, int right);

// What the session summary gains from the record: the drill's line in a
// drill, else the lifetime figures beside the session's.
void WriteRecordSummary(std::ostream& out, const RecordKeeper& keeper, const Session& session);

}  // namespace zelvaro
