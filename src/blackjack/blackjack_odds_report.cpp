/*
 * Writes one fixed line in place of blackjack's return figures.
 */
#include "blackjack/blackjack_odds_report.h"

namespace zelvaro {

void WriteBlackjackOddsReport(std::ostream& out) {
  out << "Video Blackjack: its return is not analysed yet.\n";
}

}  // namespace zelvaro
