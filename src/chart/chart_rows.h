#pragma once
// The rows of the Blackjack Strategy chart: the player's hand as labelled on
// screen (with the column its label is written from) and the play against the
// dealer's up-card 2, 3, ..., 10, A.
#include <string_view>

namespace zelvaro {

struct ChartRow {
  int labelColumn;
  std::string_view label;
  std::string_view letters;  // up-card 2, 3, ..., 10, A
};

// Screen rows 3 to 23.
inline constexpr ChartRow kChartRows[] = {
    {5, "  8", "HHHDDHHHHH"},      {5, "  9", "DDDDDHHHHH"},
    {5, " 10", "DDDDDDDDHH"},      {5, " 11", "DDDDDDDDDD"},
    {5, " 12", "HHSSSHHHHH"},      {4, " 13-16", "SSSSSHHHHH"},
    {5, " 17", "SSSSSSSSSS"},      {3, " A,2-A,5", "HHDDDHHHHH"},
    {5, " A,6", "DDDDDHHHHH"},     {5, " A,7", "SDDDDSSHHS"},
    {5, " A,8", "SSSSDSSSSS"},     {5, " A,9", "SSSSSSSSSS"},
    {5, " A,A", "PPPPPPPPPP"},     {5, " 2,2", "HPPPPPHHHH"},
    {5, " 3,3", "HHPPPPHHHH"},     {5, " 4,4", "HHHDDHHHHH"},
    {5, " 6,6", "PPPPPHHHHH"},     {5, " 7,7", "PPPPPPHHSH"},
    {5, " 8,8", "PPPPPPPPPP"},     {5, " 9,9", "PPPPPSPPSS"},
    {5, "10,10", "SSSSSSSSSS"},
};

}  // namespace zelvaro
