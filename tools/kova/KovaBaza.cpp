#include "KovaBaza.h"

#include <cstdio>

namespace imagomet::kova {
int uruchom(int, char **) {
  std::fputs("imagomet-kova: not built yet\n", stderr);
  return 2;
}
} // namespace imagomet::kova
