#pragma once
// The record on disk: a small versioned text, one line a fact, ended by a
// line "end" so that a file cut short is told from a whole one.
//
//   zelvaro record 1
//   language 0
//   lifetime poker rounds=12 bet=40 won=38 judged=12 best=10 cost=1.250000
//   lifetime poker:jacks-9-6 rounds=...            (a table of its own)
//   session poker rounds=...                       (the last session's)
//   mistake poker date=2026-12-25 cost=0.312500 right=0 coins=5
//       dealt=1,14,27,40,52 taken=3 best=28        (one line on disk)
//   mistake blackjack table=blackjack:six-deck date=... cost=... right=0
//       coins=1 up=13 player=2,15 seen=4,17 taken=S best=H split=0
//   count-drill-times last=24.50 best=21.75        (seconds a deck)
//   end
//
// The version grows only by addition: figures of any table id, fields after
// the known ones, new kinds of line. A reader keeps what it does not know
// and writes it back as it was, so that a record passed between an older
// and a newer game loses nothing: figure fields it does not know stay on
// their table's line, other lines (a mistake of a machine or with a field
// it does not know, a line of another kind) go before "end" as they were.
// The classic tables are written first in the machines' order; a record of
// nothing else reads and writes back byte for byte as it always has.
#include <optional>
#include <string>
#include <string_view>

#include "record/record.h"

namespace zelvaro {

inline constexpr std::string_view kRecordHeader = "zelvaro record 1";

std::string FormatRecord(const Record& record);
// Nothing for a text that is not a whole record of this version: cut short,
// damaged, foreign, or holding a value no game could have written.
std::optional<Record> ParseRecord(std::string_view text);

}  // namespace zelvaro
