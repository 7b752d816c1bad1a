/*
 * Turns the coach's tallies into the plain-text report of a session. WriteSessionSummary asks the
 * coach for each machine's total, writes one line of rounds and coins for it, then lets the
 * machine's own summary function, if it has one, add lines underneath. WriteDecisionLine words a
 * tally of decisions against the best play. Both send their lines through WriteSummaryLine, which
 * holds them to kSummaryWidth.
 */
#include "shell/session_summary.h"

#include "shell/report_format.h"

namespace zelvaro {
namespace {

std::string MachineLine(std::string_view machine, const MachineTally& t, Language language) {
  const bool english = language == kEnglish;
  std::string line = std::string(machine) + ": ";
  if (english) {
    line += CountedText(t.rounds, "round", "rounds") + ", " + CountedText(t.coinsBet, "coin", "coins") + " bet, " +
            CountedText(t.coinsWon, "coin", "coins") + " won";
  } else {
    // The participle is part of the noun here because it changes with the count: "1 moneda
    // apostada" but "5 monedas apostadas".
    line += CountedText(t.rounds, "ronda", "rondas") + ", " +
            CountedText(t.coinsBet, "moneda apostada", "monedas apostadas") + ", " +
            CountedText(t.coinsWon, "moneda ganada", "monedas ganadas");
  }
  // With nothing bet there is no return to give, and the division would yield infinity or NaN.
  // 1000 coins bet and 983 won end the line in "return 98.3000 %".
  if (t.coinsBet > 0) {
    line += (english ? ", return " : ", retorno ") + PercentText(static_cast<double>(t.coinsWon) / t.coinsBet);
  }
  return line;
}

}  // namespace

void WriteSummaryLine(std::ostream& out, std::string_view line) { WriteWrapped(out, line, kSummaryWidth); }

void WriteDecisionLine(std::ostream& out, const DecisionTally& tally, const DecisionWords& words, Language language) {
  if (tally.judged == 0) return;
  const bool english = language == kEnglish;
  std::string line = "  " + std::string(english ? words.bestIn : words.spanishBestIn) + " " + std::to_string(tally.best) +
                     (english ? " of " : " de ") +
                     CountedText(tally.judged, english ? words.one : words.spanishOne,
                                 english ? words.many : words.spanishMany);
  const int others = tally.judged - tally.best;
  if (others > 0) {
    const std::string cost = DecimalText(tally.coinsCost, 4);
    if (english) {
      line += "; the other " + std::to_string(others) + " cost " + cost + " coins expected";
    } else {
      // The Spanish singular leaves the number out: "la otra costo" for one, "las otras 3
      // costaron" for three.
      line += others == 1 ? "; la otra costo " : "; las otras " + std::to_string(others) + " costaron ";
      line += cost + " monedas esperadas";
    }
  }
  WriteSummaryLine(out, line);
  // Minor errors, below the warning's threshold, apart from major ones.
  if (others > 0 && tally.minor > 0) {
    // The others and their cost include the minor errors, so the major ones are what remains: 10
    // judged, 6 best and 3 minor give 4 others and 1 major. The minor count must therefore never
    // exceed the others.
    const int major = others - tally.minor;
    const std::string majorCost = DecimalText(tally.coinsCost - tally.minorCost, 4);
    const std::string minorCost = DecimalText(tally.minorCost, 4);
    WriteSummaryLine(out, english ? "  errors: " + std::to_string(major) + " major, " + majorCost + " coins; " +
                                        std::to_string(tally.minor) + " minor, " + minorCost + " coins"
                                  : "  errores: " + std::to_string(major) + (major == 1 ? " grave, " : " graves, ") +
                                        majorCost + " monedas; " + std::to_string(tally.minor) +
                                        (tally.minor == 1 ? " leve, " : " leves, ") + minorCost + " monedas");
  }
}

void WriteSessionSummary(std::ostream& out, const Machines& machines, const Session& session) {
  const Language language = session.lastPlayedLanguage;
  out << (language == kEnglish ? "Zelvaro session summary\n" : "Resumen de la sesion de Zelvaro\n");
  bool played = false;
  for (const Machine& machine : machines) {
    const MachineTally tally = session.coach.TotalOf(machine.id);
    // The skip comes before played is set, so a session without a single round ends in the
    // sentence below.
    if (tally.rounds == 0) continue;
    WriteSummaryLine(out, MachineLine(machine.name, tally, language));
    if (machine.summary) machine.summary(out, tally, language);
    played = true;
  }
  if (!played) out << (language == kEnglish ? "No machine was played.\n" : "No se jugo en ninguna maquina.\n");
}

}  // namespace zelvaro
