#include "shell/machines.h"

namespace zelvaro {

void PlayBlackjack(Console&, Session&, const AdviceTables&) {}

}  // namespace zelvaro
