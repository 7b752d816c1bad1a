#include "shell/machines.h"

namespace zelvaro {

void PlayKeno(Console&, Session&, const KenoPayTable&) {}

}  // namespace zelvaro
