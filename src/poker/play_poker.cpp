#include "shell/machines.h"

namespace zelvaro {

void PlayPoker(Console&, Session&) {}

}  // namespace zelvaro
