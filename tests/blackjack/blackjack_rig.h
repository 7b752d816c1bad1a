#pragma once
// Video Blackjack on the scripted console: a stacked shoe, a key script, and
// readers for the cards and texts on the table.
#include <string>
#include <vector>

#include "blackjack/advice_tables.h"
#include "blackjack/play_blackjack.h"
#include "support/test_rig.h"

namespace zelvaro::testing {

// Screen cells that a UTF-8 text takes.
inline int Cells(const std::string& utf8) {
  int n = 0;
  for (unsigned char ch : utf8) n += (ch & 0xC0) != 0x80;
  return n;
}

// Card numbers by suit and rank (1 ace .. 13 king).
inline int Hearts(int rank) { return rank; }
inline int Diamonds(int rank) { return 13 + rank; }
inline int Clubs(int rank) { return 26 + rank; }
inline int Spades(int rank) { return 39 + rank; }

struct BlackjackRig {
  TestRig rig;
  AdviceTables advice = LoadAdviceTables();

  // Enters the game, answers "N" to the load question, then presses the
  // keys; the game is left where the script ends.
  void Play(const std::vector<int>& shoe, const std::vector<Key>& keys) {
    rig.random.StackDeal(shoe);
    rig.keys.Press('N');
    for (const Key& k : keys) rig.keys.Press(k);
    Run();
  }
  void Run() {
    try {
      PlayBlackjack(rig.con, rig.session, advice);
    } catch (const ScriptExhausted&) {
    }
  }

  // The rank text in a small card's top-left corner ("" where no card is).
  std::string RankAt(int row, int column) const {
    if (rig.Text(row + 1, column + 1, 2) == "10") return "10";
    std::string r = rig.Text(row + 1, column + 1, 1);
    return r == " " ? "" : r;
  }
  // The credits box's value, blanks around it dropped.
  std::string Balance() const {
    std::string t = rig.Text(22, 71, 9);
    t.erase(0, t.find_first_not_of(' '));
    t.erase(t.find_last_not_of(' ') + 1);
    return t;
  }
  int Tones660() const {
    int n = 0;
    for (auto [hz, ms] : rig.clock.ToneList()) n += hz == 660 && ms == 100;
    return n;
  }
};

}  // namespace zelvaro::testing
