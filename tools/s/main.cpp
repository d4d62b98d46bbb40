// s: sorts the folder for the DIR that follows. This system keeps no order
// of entries of its own and DIR lists them by name, so there is nothing to do.
#include <cstdio>

int main() {
  std::puts("S: nothing to sort; DIR lists the files in name order.");
  return 0;
}
