// The coach at the blackjack table: the notice after a play worse than the
// best for the cards left, in both languages, taken down by the next key;
// nothing after the best play or without the coach; what the session
// summary counts.
#include "blackjack/blackjack_coach.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <vector>

#include "blackjack/blackjack_machine.h"
#include "blackjack_rig.h"
#include "shell/session_summary.h"
#include "zelvaro.h"

namespace zelvaro::testing {
namespace {

// The coach's values for the player's hand of these values against the
// up-card, with no card seen but those three.
PlayValues ValuesFromFullDeck(std::initializer_list<int> player, int upRank) {
  Decision d;
  d.unseen = CardCounts::FullDeck();
  d.unseen.Remove(ValueOfRank(upRank));
  for (int v : player) {
    d.unseen.Remove(v);
    d.hand = d.hand.With(v);
  }
  d.upRank = upRank;
  return ValuePlays(ClassicRules(), d);
}

bool NoticeBlank(const BlackjackRig& b) {
  return b.rig.Text(5, 50, 31) == std::string(31, ' ') && b.rig.Text(6, 50, 31) == std::string(31, ' ');
}

// Player 5 and 6 against a 6, the hole card a 10; the dealer draws a 5.
const std::vector<int> kElevenAgainstSix = {Hearts(5), Spades(10), Hearts(6), Clubs(6), Diamonds(5)};

TEST(BlackjackCoach, AWorsePlayShowsTheBestOneUntilTheNextKey) {
  const PlayValues v = ValuesFromFullDeck({5, 6}, 6);
  ASSERT_EQ(v.Best(), Play::Double);
  BlackjackRig b;
  b.rig.session.coach.on = true;
  b.Play(kElevenAgainstSix, {'2', keys::Enter});
  // The round is over and the coins question waits: the notice stays.
  const std::string best = BestPlayText(b.rig.session, Play::Double, *v.Of(Play::Double));
  const std::string yours = YourPlayText(b.rig.session, Play::Stand, *v.Of(Play::Stand));
  EXPECT_EQ(best.rfind("Best: Double Down +0.", 0), 0u) << best;
  EXPECT_EQ(yours.rfind("Yours: Stand -0.", 0), 0u) << yours;
  EXPECT_EQ(b.rig.Text(5, 50, Cells(best)), best);
  EXPECT_EQ(b.rig.Text(6, 50, Cells(yours)), yours);
  EXPECT_TRUE(b.rig.AttrRun(5, 50, Cells(best), 0x1f));
  EXPECT_EQ(b.rig.Text(13, 21, 8), "YOU LOSE");

  const DecisionTally& t = b.rig.session.coach.TallyOf(kBlackjackId).decisions;
  EXPECT_EQ(t.judged, 1);
  EXPECT_EQ(t.best, 0);
  EXPECT_NEAR(t.coinsCost, 2 * (*v.Of(Play::Double) - *v.Of(Play::Stand)), 1e-12);  // two coins bet

  // A key that is no answer takes the notice down; the question stays.
  BlackjackRig next;
  next.rig.session.coach.on = true;
  next.Play(kElevenAgainstSix, {'2', keys::Enter, 'x'});
  EXPECT_TRUE(NoticeBlank(next));
  EXPECT_TRUE(next.rig.AttrRun(5, 50, Cells(best), 0x1f));  // given back as the table was
  EXPECT_TRUE(next.rig.AttrRun(6, 50, Cells(yours), 0x1f));
  EXPECT_EQ(next.rig.Text(20, 28, 23), " How many coins ? (1-5)");
}

TEST(BlackjackCoach, SpanishNoticeAfterAHitAndTheNextKeyStillPlays) {
  // K and 10 against a 6; an ace comes.
  const std::vector<int> shoe = {Hearts(13), Spades(9), Hearts(10), Clubs(6), Diamonds(1), Clubs(10), Clubs(2)};
  const PlayValues v = ValuesFromFullDeck({10, 10}, 6);
  ASSERT_EQ(v.Best(), Play::Stand);
  BlackjackRig b;
  b.rig.session.language = kSpanish;
  b.rig.session.coach.on = true;
  b.Play(shoe, {'1', '*'});
  const std::string best = BestPlayText(b.rig.session, Play::Stand, *v.Of(Play::Stand));
  const std::string yours = YourPlayText(b.rig.session, Play::Hit, *v.Of(Play::Hit));
  EXPECT_EQ(best.rfind("Mejor: Parar +0.", 0), 0u) << best;
  EXPECT_EQ(yours.rfind("Suya: Pegar -0.", 0), 0u) << yours;
  EXPECT_EQ(b.rig.Text(5, 50, Cells(best)), best);
  EXPECT_EQ(b.rig.Text(6, 50, Cells(yours)), yours);
  EXPECT_EQ(b.rig.Text(12, 31, 7), "◄ JUGAR");

  // The next key takes the notice down and stands on 21 as usual; that play
  // is the best one, so nothing new is shown.
  BlackjackRig stand;
  stand.rig.session.language = kSpanish;
  stand.rig.session.coach.on = true;
  stand.Play(shoe, {'1', '*', keys::Enter});
  EXPECT_TRUE(NoticeBlank(stand));
  EXPECT_EQ(stand.rig.Text(9, 31, 12), "TOTAL =  21 ");
  EXPECT_EQ(stand.rig.session.coach.TallyOf(kBlackjackId).decisions.judged, 2);
  EXPECT_EQ(stand.rig.session.coach.TallyOf(kBlackjackId).decisions.best, 1);
}

TEST(BlackjackCoach, CardsOfEarlierRoundsCountAsSeen) {
  // Round one: 10 and 9 against an 8, the hole card a 10; a stand.
  // Round two from the same shoe: 5 and 6 against a 6, a stand.
  const std::vector<int> shoe = {Hearts(10), Spades(10), Hearts(9), Clubs(8),
                                 Hearts(5),  Spades(13), Hearts(6), Clubs(6), Diamonds(9)};
  BlackjackRig b;
  b.rig.session.coach.on = true;
  b.Play(shoe, {'1', keys::Enter, '1', keys::Enter});
  Decision d;
  d.unseen = CardCounts::FullDeck();
  for (int v : {10, 9, 8, 10, 5, 6, 6}) d.unseen.Remove(v);  // the hole card of round two is unseen
  d.upRank = 6;
  d.hand = PlayerHand::Of(5).With(6);
  const PlayValues v = ValuePlays(ClassicRules(), d);
  const std::string best = BestPlayText(b.rig.session, v.Best(), *v.Of(v.Best()));
  const std::string yours = YourPlayText(b.rig.session, Play::Stand, *v.Of(Play::Stand));
  EXPECT_EQ(b.rig.Text(5, 50, Cells(best)), best);
  EXPECT_EQ(b.rig.Text(6, 50, Cells(yours)), yours);
  // Not the values of a fresh deck.
  const PlayValues fresh = ValuesFromFullDeck({5, 6}, 6);
  EXPECT_NE(yours, YourPlayText(b.rig.session, Play::Stand, *fresh.Of(Play::Stand)));
}

TEST(BlackjackCoach, NothingAfterTheBestPlayOrWithoutTheCoach) {
  BlackjackRig best;
  best.rig.session.coach.on = true;
  best.Play({Hearts(13), Spades(9), Hearts(10), Clubs(6), Clubs(10)}, {'1', keys::Enter});
  EXPECT_TRUE(NoticeBlank(best));
  EXPECT_EQ(best.rig.session.coach.TallyOf(kBlackjackId).decisions.judged, 1);
  EXPECT_EQ(best.rig.session.coach.TallyOf(kBlackjackId).decisions.best, 1);

  BlackjackRig off;
  off.Play(kElevenAgainstSix, {'2', keys::Enter});
  EXPECT_TRUE(NoticeBlank(off));
  EXPECT_EQ(off.rig.session.coach.TallyOf(kBlackjackId).decisions.judged, 0);
}

TEST(BlackjackCoach, ADealerCardDrawnOverTheNoticeTakesItDownFirst) {
  // The dealer's 2 and 2 draw 2, 2, 3, 3, 3: the sixth card lands at column
  // 51, across the notice place.
  BlackjackRig b;
  b.rig.session.coach.on = true;
  b.Play({Hearts(5), Spades(2), Hearts(6), Clubs(2), Diamonds(2), Hearts(2), Spades(3), Clubs(3), Diamonds(3)},
         {'1', keys::Enter});
  ASSERT_EQ(b.rig.session.coach.TallyOf(kBlackjackId).decisions.best, 0);
  EXPECT_EQ(b.RankAt(1, 51), "3");
  EXPECT_EQ(b.RankAt(1, 61), "3");
  // Nothing of the notice left beside the cards (columns 51 to 69).
  for (int row : {5, 6}) {
    EXPECT_EQ(b.rig.Text(row, 50, 1), " ") << row;
    EXPECT_EQ(b.rig.Text(row, 70, 11), std::string(11, ' ')) << row;
  }
}

// The cells of the rows the coach writes beside the hands, for comparing.
std::vector<Cell> CoachRows(const BlackjackRig& b) {
  std::vector<Cell> cells;
  for (int row = 5; row <= 8; ++row) {
    for (int column = 50; column <= 80; ++column) cells.push_back(b.rig.con.screen().at(row, column));
  }
  return cells;
}

TEST(BlackjackWarning, AWorsePlayIsHeldBackUntilItsKeyComesAgain) {
  const PlayValues v = ValuesFromFullDeck({5, 6}, 6);
  for (Language language : {kEnglish, kSpanish}) {
    SCOPED_TRACE(language);
    BlackjackRig b;
    b.rig.session.language = language;
    b.rig.session.coach.on = b.rig.session.coach.warn = true;
    b.Play(kElevenAgainstSix, {'2', keys::Enter});
    const std::string best = BestPlayText(b.rig.session, Play::Double, *v.Of(Play::Double));
    const std::string yours = YourPlayText(b.rig.session, Play::Stand, *v.Of(Play::Stand));
    EXPECT_EQ(b.rig.Text(5, 50, Cells(best)), best);
    EXPECT_EQ(b.rig.Text(6, 50, Cells(yours)), yours);
    EXPECT_EQ(b.rig.Text(7, 50, 14), language == kEnglish ? "again: yours  " : "otra vez: suya");
    // The hand still waits for a play: nothing judged, nothing settled.
    EXPECT_EQ(b.rig.Text(12, 21, 6), language == kEnglish ? "◄ PLAY" : "◄ JUGA");
    EXPECT_EQ(b.rig.Text(9, 21, 5), "     ");
    EXPECT_EQ(b.rig.session.coach.TallyOf(kBlackjackId).decisions.judged, 0);

    // The same key again stands: judged and counted once, the notice gone.
    BlackjackRig again;
    again.rig.session.language = language;
    again.rig.session.coach.on = again.rig.session.coach.warn = true;
    again.Play(kElevenAgainstSix, {'2', keys::Enter, keys::Enter});
    EXPECT_EQ(again.rig.Text(13, 21, 4), language == kEnglish ? "YOU " : "USTE");
    EXPECT_TRUE(NoticeBlank(again));
    const DecisionTally& t = again.rig.session.coach.TallyOf(kBlackjackId).decisions;
    EXPECT_EQ(t.judged, 1);
    EXPECT_EQ(t.best, 0);
    EXPECT_NEAR(t.coinsCost, 2 * (*v.Of(Play::Double) - *v.Of(Play::Stand)), 1e-12);
  }
}

// A play that costs less than the threshold per coin is made at once and
// counted as a minor error; one that costs it is held back.
TEST(BlackjackWarning, OnlyPlaysThatCostTheThresholdAreHeldBack) {
  const PlayValues v = ValuesFromFullDeck({5, 6}, 6);
  const double cost = *v.Of(Play::Double) - *v.Of(Play::Stand);
  for (double warnAbove : {cost + 0.01, cost}) {
    BlackjackRig b;
    b.rig.session.coach.on = b.rig.session.coach.warn = true;
    b.rig.session.coach.warnAbove = warnAbove;
    b.Play(kElevenAgainstSix, {'2', keys::Enter});
    const DecisionTally& t = b.rig.session.coach.TallyOf(kBlackjackId).decisions;
    if (warnAbove > cost) {
      EXPECT_EQ(b.rig.Text(13, 21, 8), "YOU LOSE") << "stood at once";
      EXPECT_EQ(t.judged, 1);
      EXPECT_EQ(t.minor, 1);
      EXPECT_NEAR(t.minorCost, 2 * cost, 1e-12);
    } else {
      EXPECT_EQ(b.rig.Text(7, 50, 14), "again: yours  ");
      EXPECT_EQ(t.judged, 0);
    }
  }
}

TEST(BlackjackWarning, AnotherPlayKeyIsJudgedAfresh) {
  const PlayValues v = ValuesFromFullDeck({5, 6}, 6);
  struct Case {
    const char* name;
    std::vector<Key> keys;
    int judged;
    std::optional<Play> warned;  // the play the notice names last
  };
  const Case cases[] = {
      {"a stand, then a hit: warned again", {'2', keys::Enter, '*'}, 0, Play::Hit},
      {"a stand, then the best play: made at once", {'2', keys::Enter, 'D'}, 1, std::nullopt},
      {"a stand, the advisor, a stand: warned again", {'2', keys::Enter, ' ', 'x', keys::Enter}, 0, Play::Stand},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlackjackRig b;
    b.rig.session.coach.on = b.rig.session.coach.warn = true;
    b.Play(kElevenAgainstSix, c.keys);
    EXPECT_EQ(b.rig.session.coach.TallyOf(kBlackjackId).decisions.judged, c.judged);
    if (c.warned) {
      const std::string yours = YourPlayText(b.rig.session, *c.warned, *v.Of(*c.warned));
      EXPECT_EQ(b.rig.Text(6, 50, Cells(yours)), yours);
    } else {
      EXPECT_TRUE(NoticeBlank(b));
      EXPECT_EQ(b.rig.session.coach.TallyOf(kBlackjackId).decisions.best, 1);
    }
  }
}

TEST(BlackjackPlayValues, EveryAllowedPlayBestFirstUntilTheNextKey) {
  struct Case {
    const char* name;
    std::vector<int> shoe;
    std::initializer_list<int> player;
    int upRank;
    std::size_t plays;
  };
  const Case cases[] = {
      {"eleven against a six", kElevenAgainstSix, {5, 6}, 6, 3},
      {"a pair of eights against a six", {Hearts(8), Spades(10), Clubs(8), Clubs(6), Diamonds(5)}, {8, 8}, 6, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Decision d;
    d.unseen = CardCounts::FullDeck();
    d.unseen.Remove(ValueOfRank(c.upRank));
    for (int value : c.player) {
      d.unseen.Remove(value);
      d.hand = d.hand.With(value);
    }
    d.upRank = c.upRank;
    d.canSplit = c.plays == 4;
    d.pairValue = *c.player.begin();
    const PlayValues v = ValuePlays(ClassicRules(), d);
    for (Language language : {kEnglish, kSpanish}) {
      BlackjackRig before;
      before.rig.session.language = language;
      before.rig.session.coach.on = true;
      before.Play(c.shoe, {'1'});
      BlackjackRig b;
      b.rig.session.language = language;
      b.rig.session.coach.on = true;
      b.Play(c.shoe, {'1', '?'});
      // Each line a play's word and its value; the values fall.
      double last = 2;
      std::size_t lines = 0;
      for (int row = 5; row <= 8; ++row) {
        const std::string line = b.rig.Text(row, 50, 20);
        if (line == std::string(20, ' ')) break;
        ++lines;
        bool found = false;
        for (Play p : {Play::Hit, Play::Stand, Play::Double, Play::Split}) {
          if (!v.Of(p)) continue;
          const std::string yours = YourPlayText(b.rig.session, p, *v.Of(p));
          const std::string word = yours.substr(yours.find(' ') + 1, yours.rfind(' ') - yours.find(' ') - 1);
          const std::string value = yours.substr(yours.rfind(' ') + 1);
          if (line.rfind(word + " ", 0) == 0 && line.find(" " + value) != std::string::npos) {
            found = true;
            EXPECT_LE(*v.Of(p), last) << line;
            last = *v.Of(p);
          }
        }
        EXPECT_TRUE(found) << line;
      }
      EXPECT_EQ(lines, c.plays);
      EXPECT_EQ(b.rig.session.coach.TallyOf(kBlackjackId).decisions.judged, 0);

      // The next key gives the cells back, then acts as usual: a hit.
      BlackjackRig next;
      next.rig.session.language = language;
      next.rig.session.coach.on = true;
      next.Play(c.shoe, {'1', '?', 'x'});
      EXPECT_EQ(CoachRows(next), CoachRows(before));
      BlackjackRig hit;
      hit.rig.session.coach.on = true;
      hit.Play(c.shoe, {'1', '?', '*'});
      EXPECT_EQ(hit.RankAt(9, 21), "5");
    }
  }
  // In a split hand only hit and stand are plays.
  BlackjackRig split;
  split.rig.session.coach.on = true;
  split.Play({Hearts(8), Spades(10), Clubs(8), Clubs(6), Diamonds(5), Spades(9)}, {'1', 'S', '?'});
  EXPECT_NE(split.rig.Text(5, 50, 20), std::string(20, ' '));
  EXPECT_NE(split.rig.Text(6, 50, 20), std::string(20, ' '));
  EXPECT_EQ(split.rig.Text(7, 50, 20), std::string(20, ' '));
  for (int row : {5, 6}) {
    const std::string line = split.rig.Text(row, 50, 20);
    EXPECT_TRUE(line.starts_with("Hit ") || line.starts_with("Stand ")) << line;
  }

  // Without the coach "?" is a key of no use, like any other.
  BlackjackRig plain, asked;
  plain.Play(kElevenAgainstSix, {'1', 'x'});
  asked.Play(kElevenAgainstSix, {'1', '?'});
  EXPECT_EQ(ScreenDiff(asked.rig.con.screen(), plain.rig.con.screen()), "");
}

TEST(BlackjackCoach, TheSummaryCountsStakesAndDecisions) {
  // A doubled 11 against a 6 that wins: four coins bet, eight paid back.
  BlackjackRig b;
  b.rig.session.coach.on = true;
  b.Play({Hearts(5), Spades(10), Hearts(6), Clubs(6), Diamonds(9), Clubs(10)}, {'2', 'D'});
  const MachineTally& tally = b.rig.session.coach.TallyOf(kBlackjackId);
  EXPECT_EQ(tally.rounds, 1);
  EXPECT_EQ(tally.coinsBet, 4);
  EXPECT_EQ(tally.coinsWon, 8);
  EXPECT_EQ(tally.decisions.judged, 1);
  EXPECT_EQ(tally.decisions.best, 1);

  Session played;
  played.coach.TallyOf(kBlackjackId) = {4, 6, 5, {5, 3, 0.43219}};
  std::ostringstream out;
  WriteSessionSummary(out, RegisteredMachines(GameTables{}), played);
  EXPECT_EQ(out.str(),
            "Zelvaro session summary\n"
            "Video Blackjack: 4 rounds, 6 coins bet, 5 coins won, return 83.3333 %\n"
            "  best play in 3 of 5 decisions; the other 2 cost 0.4322 coins expected\n");
}

}  // namespace
}  // namespace zelvaro::testing
