#pragma once
// The play advisor's strategy codes, as the rule book lays them out:
// H hit, S stand, D double down, P split pair. Every row's length and every
// code are checked when the program is built.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace zelvaro {

// By the hand total: a row per dealer up-card rank A to K, the totals 2 to
// 21 left to right.
inline constexpr std::array<std::string_view, 13> kTotalRows = {
    "HHHHHHHHHHHHHHHSSSSS",  // up-card A
    "HHHHHHHHHHHSSSSSSSSS",  // up-card 2
    "HHHHHHHHHHHSSSSSSSSS",  // up-card 3
    "HHHHHHHHHHSSSSSSSSSS",  // up-card 4
    "HHHHHHHHHHSSSSSSSSSS",  // up-card 5
    "HHHHHHHHHHSSSSSSSSSS",  // up-card 6
    "HHHHHHHHHHHHHHHSSSSS",  // up-card 7
    "HHHHHHHHHHHHHHHSSSSS",  // up-card 8
    "HHHHHHHHHHHHHHHSSSSS",  // up-card 9
    "HHHHHHHHHHHHHHHSSSSS",  // up-card 10
    "HHHHHHHHHHHHHHHSSSSS",  // up-card J
    "HHHHHHHHHHHHHHHSSSSS",  // up-card Q
    "HHHHHHHHHHHHHHHSSSSS",  // up-card K
};

// By the two cards: a block per dealer up-card rank A to K; in a block, a row
// per second card A to K, the first card A to K left to right.
inline constexpr std::array<std::array<std::string_view, 13>, 13> kTwoCardRows = {{
    {  // up-card A
        "PHHHHHSSSSSSS",  // second card A
        "HHHHHHHHDHHHH",  // second card 2
        "HHHHHHHDHHHHH",  // second card 3
        "HHHHHHDHHHHHH",  // second card 4
        "HHHHHDHHHHHHH",  // second card 5
        "HHHHDHHHHHHHH",  // second card 6
        "SHHDHHHHHSSSS",  // second card 7
        "SHDHHHHPSSSSS",  // second card 8
        "SDHHHHHSSSSSS",  // second card 9
        "SHHHHHSSSSSSS",  // second card 10
        "SHHHHHSSSSSSS",  // second card J
        "SHHHHHSSSSSSS",  // second card Q
        "SHHHHHSSSSSSS",  // second card K
    },
    {  // up-card 2
        "PHHHHDSSSSSSS",  // second card A
        "HHHHHHDDDHHHH",  // second card 2
        "HHHHHDDDHSSSS",  // second card 3
        "HHHHDDDHSSSSS",  // second card 4
        "HHHDDDHSSSSSS",  // second card 5
        "DHDDDPSSSSSSS",  // second card 6
        "SDDDHSPSSSSSS",  // second card 7
        "SDDHSSSPSSSSS",  // second card 8
        "SDHSSSSSPSSSS",  // second card 9
        "SHSSSSSSSSSSS",  // second card 10
        "SHSSSSSSSSSSS",  // second card J
        "SHSSSSSSSSSSS",  // second card Q
        "SHSSSSSSSSSSS",  // second card K
    },
    {  // up-card 3
        "PHHHHDDSSSSSS",  // second card A
        "HPHHHHDDDHHHH",  // second card 2
        "HHHHHDDDHSSSS",  // second card 3
        "HHHHDDDHSSSSS",  // second card 4
        "HHHDDDHSSSSSS",  // second card 5
        "DHDDDPSSSSSSS",  // second card 6
        "DDDDHSPSSSSSS",  // second card 7
        "SDDHSSSPSSSSS",  // second card 8
        "SDHSSSSSPSSSS",  // second card 9
        "SHSSSSSSSSSSS",  // second card 10
        "SHSSSSSSSSSSS",  // second card J
        "SHSSSSSSSSSSS",  // second card Q
        "SHSSSSSSSSSSS",  // second card K
    },
    {  // up-card 4
        "PDDDDDDSSSSSS",  // second card A
        "DPHHHHDDDSSSS",  // second card 2
        "DHPHHDDDSSSSS",  // second card 3
        "DHHHDDDSSSSSS",  // second card 4
        "DHHDDDSSSSSSS",  // second card 5
        "DHDDDPSSSSSSS",  // second card 6
        "DDDDSSPSSSSSS",  // second card 7
        "SDDSSSSPSSSSS",  // second card 8
        "SDSSSSSSPSSSS",  // second card 9
        "SSSSSSSSSSSSS",  // second card 10
        "SSSSSSSSSSSSS",  // second card J
        "SSSSSSSSSSSSS",  // second card Q
        "SSSSSSSSSSSSS",  // second card K
    },
    {  // up-card 5
        "PDDDDDDSSSSSS",  // second card A
        "DPHHHDDDDSSSS",  // second card 2
        "DHPHDDDDSSSSS",  // second card 3
        "DHHDDDDSSSSSS",  // second card 4
        "DHDDDDSSSSSSS",  // second card 5
        "DDDDDPSSSSSSS",  // second card 6
        "DDDDSSPSSSSSS",  // second card 7
        "SDDSSSSPSSSSS",  // second card 8
        "SDSSSSSSPSSSS",  // second card 9
        "SSSSSSSSSSSSS",  // second card 10
        "SSSSSSSSSSSSS",  // second card J
        "SSSSSSSSSSSSS",  // second card Q
        "SSSSSSSSSSSSS",  // second card K
    },
    {  // up-card 6
        "PDDDDDDDSSSSS",  // second card A
        "DPHHHDDDDSSSS",  // second card 2
        "DHPHDDDDSSSSS",  // second card 3
        "DHHDDDDSSSSSS",  // second card 4
        "DHDDDDSSSSSSS",  // second card 5
        "DDDDDPSSSSSSS",  // second card 6
        "DDDDSSPSSSSSS",  // second card 7
        "DDDSSSSPSSSSS",  // second card 8
        "SDSSSSSSPSSSS",  // second card 9
        "SSSSSSSSSSSSS",  // second card 10
        "SSSSSSSSSSSSS",  // second card J
        "SSSSSSSSSSSSS",  // second card Q
        "SSSSSSSSSSSSS",  // second card K
    },
    {  // up-card 7
        "PHHHHHSSSSSSS",  // second card A
        "HPHHHHHDDHHHH",  // second card 2
        "HHPHHHDDHHHHH",  // second card 3
        "HHHHHDDHHHHHH",  // second card 4
        "HHHHDDHHHHHHH",  // second card 5
        "HHHDDHHHHHHHH",  // second card 6
        "SHDDHHPHHSSSS",  // second card 7
        "SDDHHHHPSSSSS",  // second card 8
        "SDHHHHHSSSSSS",  // second card 9
        "SHHHHHSSSSSSS",  // second card 10
        "SHHHHHSSSSSSS",  // second card J
        "SHHHHHSSSSSSS",  // second card Q
        "SHHHHHSSSSSSS",  // second card K
    },
    {  // up-card 8
        "PHHHHHSSSSSSS",  // second card A
        "HHHHHHHDDHHHH",  // second card 2
        "HHHHHHDDHHHHH",  // second card 3
        "HHHHHDDHHHHHH",  // second card 4
        "HHHHDDHHHHHHH",  // second card 5
        "HHHDDHHHHHHHH",  // second card 6
        "SHDDHHHHHSSSS",  // second card 7
        "SDDHHHHPSSSSS",  // second card 8
        "SDHHHHHSPSSSS",  // second card 9
        "SHHHHHSSSSSSS",  // second card 10
        "SHHHHHSSSSSSS",  // second card J
        "SHHHHHSSSSSSS",  // second card Q
        "SHHHHHSSSSSSS",  // second card K
    },
    {  // up-card 9
        "PHHHHHHSSSSSS",  // second card A
        "HHHHHHHDDHHHH",  // second card 2
        "HHHHHHDDHHHHH",  // second card 3
        "HHHHHDDHHHHHH",  // second card 4
        "HHHHDDHHHHHHH",  // second card 5
        "HHHDDHHHHHHHH",  // second card 6
        "HHDDHHHHHSSSS",  // second card 7
        "SDDHHHHPSSSSS",  // second card 8
        "SDHHHHHSPSSSS",  // second card 9
        "SHHHHHSSSSSSS",  // second card 10
        "SHHHHHSSSSSSS",  // second card J
        "SHHHHHSSSSSSS",  // second card Q
        "SHHHHHSSSSSSS",  // second card K
    },
    {  // up-card 10
        "PHHHHHHSSSSSS",  // second card A
        "HHHHHHHHDHHHH",  // second card 2
        "HHHHHHHDHHHHH",  // second card 3
        "HHHHHHDHHHHHH",  // second card 4
        "HHHHHDHHHHHHH",  // second card 5
        "HHHHDHHHHHHHH",  // second card 6
        "HHHDHHSHHSSSS",  // second card 7
        "SHDHHHHPSSSSS",  // second card 8
        "SDHHHHHSSSSSS",  // second card 9
        "SHHHHHSSSSSSS",  // second card 10
        "SHHHHHSSSSSSS",  // second card J
        "SHHHHHSSSSSSS",  // second card Q
        "SHHHHHSSSSSSS",  // second card K
    },
    {  // up-card J
        "PHHHHHHSSSSSS",  // second card A
        "HHHHHHHHDHHHH",  // second card 2
        "HHHHHHHDHHHHH",  // second card 3
        "HHHHHHDHHHHHH",  // second card 4
        "HHHHHDHHHHHHH",  // second card 5
        "HHHHDHHHHHHHH",  // second card 6
        "HHHDHHSHHSSSS",  // second card 7
        "SHDHHHHPSSSSS",  // second card 8
        "SDHHHHHSSSSSS",  // second card 9
        "SHHHHHSSSSSSS",  // second card 10
        "SHHHHHSSSSSSS",  // second card J
        "SHHHHHSSSSSSS",  // second card Q
        "SHHHHHSSSSSSS",  // second card K
    },
    {  // up-card Q
        "PHHHHHHSSSSSS",  // second card A
        "HHHHHHHHDHHHH",  // second card 2
        "HHHHHHHDHHHHH",  // second card 3
        "HHHHHHDHHHHHH",  // second card 4
        "HHHHHDHHHHHHH",  // second card 5
        "HHHHDHHHHHHHH",  // second card 6
        "HHHDHHSHHSSSS",  // second card 7
        "SHDHHHHPSSSSS",  // second card 8
        "SDHHHHHSSSSSS",  // second card 9
        "SHHHHHSSSSSSS",  // second card 10
        "SHHHHHSSSSSSS",  // second card J
        "SHHHHHSSSSSSS",  // second card Q
        "SHHHHHSSSSSSS",  // second card K
    },
    {  // up-card K
        "PHHHHHHSSSSSS",  // second card A
        "HHHHHHHHDHHHH",  // second card 2
        "HHHHHHHDHHHHH",  // second card 3
        "HHHHHHDHHHHHH",  // second card 4
        "HHHHHDHHHHHHH",  // second card 5
        "HHHHDHHHHHHHH",  // second card 6
        "HHHDHHSHHSSSS",  // second card 7
        "SHDHHHHPSSSSS",  // second card 8
        "SDHHHHHSSSSSS",  // second card 9
        "SHHHHHSSSSSSS",  // second card 10
        "SHHHHHSSSSSSS",  // second card J
        "SHHHHHSSSSSSS",  // second card Q
        "SHHHHHSSSSSSS",  // second card K
    },
}};

// True when every row holds exactly `width` codes, each H, S, D or P.
constexpr bool AreStrategyRows(std::span<const std::string_view> rows, std::size_t width) {
  for (std::string_view row : rows) {
    if (row.size() != width) return false;
    for (char code : row) {
      if (code != 'H' && code != 'S' && code != 'D' && code != 'P') return false;
    }
  }
  return true;
}

constexpr bool AreTwoCardBlocks(std::span<const std::array<std::string_view, 13>> blocks) {
  for (const auto& block : blocks) {
    if (!AreStrategyRows(block, 13)) return false;
  }
  return true;
}

static_assert(AreStrategyRows(kTotalRows, 20), "a row of 20 codes for each up-card: the totals 2 to 21");
static_assert(AreTwoCardBlocks(kTwoCardRows), "a row of 13 codes for each second card, in each up-card's block");

}  // namespace zelvaro
