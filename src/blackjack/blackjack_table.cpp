/*
 * Draws the fixed parts of the blackjack screen and reads the keys for bets and plays. Everything
 * goes through one console whose cursor and text attribute stay as last set, so a routine sets its
 * attribute before it prints, and callers inherit whatever it leaves behind. ReadBetKey is the
 * gate to a new round: it alone looks at how far the shoe is dealt, and has NewShoe shuffle before
 * it waits for the key.
 */
#include "blackjack/blackjack_table.h"

#include <string>

#include "blackjack/deal_card.h"
#include "shell/cp437.h"
#include "shell/text_fields.h"

namespace zelvaro {
namespace {

constexpr int kQuestionRow = 20, kQuestionColumn = 28;
constexpr int kHintRow = 22;
constexpr int kLegendColumn = 20;
constexpr int kPayHertz = 660, kPayDuration = 100;

void PrintAt(Console& con, int row, int column, std::string_view text) {
  con.SetCursor(row, column);
  con.PrintText(text);
}

// Leaves the box attribute in force, so text printed afterwards needs its own attribute set first.
void ShowEscHint(Console& con, const Session& s) {
  con.SetAttribute(kTableBoxAttribute);
  PrintAt(con, kHintRow, kQuestionColumn, Say<std::string_view>(s, "  Press [Esc] to quit", "Use [Esc] para terminar"));
}

}  // namespace

void DrawBlackjackTable(Console& con, const Session& s) {
  con.SetAttribute(kTitleAttribute);
  PrintAt(con, 25, 29, Say<std::string_view>(s, "The Video BLACKJACK Machine", "El Video BLACKJACK Machine"));
  con.SetAttribute(kTableBoxAttribute);
  const std::string coins[] = {Cp437("╔═══════╗"), Cp437(Say<std::string>(s, "║ COINS ║", "║MONEDAS║")),
                               Cp437("║       ║"), Cp437("╚═══════╝")};
  const std::string credits[] = {Cp437("╔═════════╗"), Cp437(Say<std::string>(s, "║ CREDITS ║", "║CREDITOS ║")),
                                 Cp437("║         ║"), Cp437("╚═════════╝")};
  // The empty third line of each box lands on row 22, where ShowCoinsBet and the credits settings
  // put their numbers.
  for (int i = 0; i < 4; ++i) {
    PrintAt(con, 20 + i, 1, coins[i]);
    PrintAt(con, 20 + i, 70, credits[i]);
  }
  con.SetAttribute(kTextAttribute);
}

void ShowRulesLine(BlackjackGame& g) {
  if (g.rules.IsClassic()) return;
  g.con.SetAttribute(kTableBoxAttribute);
  g.con.PrintCentred(24, 40, RulesLine(g.rules, g.session.language == kSpanish));
  g.con.SetAttribute(kTextAttribute);
}

void ShowCoinsQuestion(Console& con, const Session& s) {
  con.SetAttribute(kTextAttribute);
  PrintAt(con, kQuestionRow, kQuestionColumn,
          Cp437(Say<std::string>(s, " How many coins ? (1-5)", "¿Cuantas monedos? (1-5)")));
  ShowEscHint(con, s);
}

void ShowCoinsBet(Console& con, int coinsBet) {
  con.SetAttribute(kTextAttribute);
  con.SetCursor(22, 4);
  con.PrintNumber(coinsBet);
}

// Does not touch nextCard: the caller sets it back to 1, as ReadBetKey does.
void NewShoe(BlackjackGame& g) {
  Console& con = g.con;
  con.Blank(20, 30, 25);
  con.Blank(22, 30, 25);
  ShuffleShoe(con, g.shoe);
  // The question stays away for a moment, so that the shuffle is seen.
  con.Delay(100);
  con.Blank(21, 30, 25);
  con.SetAttribute(kTextAttribute);
  PrintAt(con, kQuestionRow, kQuestionColumn,
          Cp437(Say<std::string>(g.session, " How many coins ? (1-5)", "¿Cuantas monedas? (1-5)")));
  ShowEscHint(con, g.session);
}

// A key pressed while cards were still being drawn would otherwise answer a question the player
// had not yet seen.
Key ReadPlayKey(Console& con) {
  con.DiscardWaitingKeys();
  return UpperCase(con.WaitKey());
}

Key ReadBetKey(BlackjackGame& g) {
  // nextCard is the position still to be dealt, so with a limit of 40 the shuffle comes at 41,
  // when 40 cards are gone.
  if (g.nextCard > g.rules.ReshuffleAfter()) {
    g.nextCard = 1;
    NewShoe(g);
  }
  return ReadPlayKey(g.con);
}

void ShowPlayPrompt(Console& con, const Session& s, int row, int column) {
  con.SetAttribute(kPlayMarkerAttribute);
  con.PrintClipped(row, column, Say<std::string>(s, "\x11 PLAY", "\x11 JUGAR"));
  con.SetAttribute(kTextAttribute);
  PrintAt(con, 20, kLegendColumn,
          Say<std::string>(s, " [*] = HIT                ", " [*] = PEGAR              ") + "\x11" +
              Cp437(Say<std::string>(s, "───┘ = STAND", "───┘ = PARAR")));
  PrintAt(con, 22, kLegendColumn,
          Say<std::string_view>(s, " D  = DOUBLE DOWN        S = SPLIT PAIR", " D  = DOBLE JUDADA     S = PAR DIVIDIDO"));
}

void ClearPlayPrompt(Console& con, int row, int column) {
  con.SetAttribute(kTableBoxAttribute);
  // Seven columns hold the longer marker, the arrow, a blank and JUGAR. The legend's 39 characters
  // from column 20 fall inside the 42 blanked from column 18.
  con.Blank(row, column, 7);
  con.Blank(20, 18, 42);
  con.Blank(22, 18, 42);
}

void PayTones(Console& con, int coinsBet) {
  for (int i = 0; i < coinsBet; ++i) con.Tone(kPayHertz, kPayDuration);
}

void WriteTableText(Console& con, int row, int column, std::string_view text) {
  con.SetAttribute(kTextAttribute);
  con.PrintClipped(row, column, text);
}

void WriteTotal(Console& con, int row, int column, int total) {
  WriteTableText(con, row, column, "TOTAL = " + NumberText(total) + " ");
}

// The texts start ten columns right of the latest card's left edge, so they move along as the hand
// grows.
void ShowPlayerTotal(BlackjackGame& g) {
  const BlackjackRound& r = g.round;
  WriteTotal(g.con, 9, r.handColumn + 10, r.player.total);
  if (r.player.total > 21) WriteTableText(g.con, 11, r.handColumn + 10, g.bustText);
}

}  // namespace zelvaro
