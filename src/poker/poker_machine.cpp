/*
 * Builds the shell's entry for one poker game and the table id its figures are kept under. Equal
 * pay tables, not equal ids, make a game the classic one here. Each callback captures its own copy
 * of the game, so none depends on the argument living on.
 */
#include "poker/poker_machine.h"

#include "poker/odds/poker_odds_report.h"
#include "poker/play_poker.h"
#include "shell/session_summary.h"

namespace zelvaro {

std::string PokerTableId(const PokerGame& game) {
  if (game.table == ClassicGame().table) return std::string(kPokerId);
  std::string id = game.id;
  // IsTableId splits at the first ':' and accepts neither ':', ',' nor '/' within a half, so the
  // game's id must lose them.
  for (char& c : id) {
    if (c == ':' || c == ',') c = '.';
    if (c == '/') c = '_';
  }
  return std::string(kPokerId) + ":" + id;
}

Machine PokerMachine(const PokerGame& game) {
  return {
      .id = kPokerId,
      .name = "Video Poker",
      .play = [game](Console& con, Session& session) { PlayPoker(con, session, game); },
      .summary =
          [game](std::ostream& out, const MachineTally& tally, Language language) {
            if (game.table != ClassicGame().table) {
              WriteSummaryLine(out, (language == kEnglish ? "  game: " : "  juego: ") + game.name + " (" + game.id + ")");
            }
            WriteDecisionLine(out, tally.decisions, {"best hold in", "hand", "hands", "mejor descarte en", "mano", "manos"},
                              language);
          },
      .odds =
          [game](std::ostream& out) {
            return game.table == ClassicGame().table ? WritePokerOddsReport(out) : WritePokerOddsReport(out, game);
          },
  };
}

}  // namespace zelvaro
