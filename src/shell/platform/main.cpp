// Placeholder until the terminal platform lands.
#include <cstdio>

int main() {
  std::fputs("zelvaro: terminal not built yet\n", stderr);
  return 1;
}
