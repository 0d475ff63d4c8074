#pragma once
// Control-chart constants by subgroup size 1 to 40 (the rows of SPC_Tablice). The program keeps
// its own copy, which is also the content written into a new shared database; at start-up the
// copy read from SPC_Tablice replaces it. The figures are kept exactly as the shared table has
// them, including the rows that leave the smooth trend, so that both programs agree.

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace imagomet::spc {

// One row of SPC_Tablice.
//   R1, R2: upper and lower 0.1 % points of a subgroup's range, in sigmas;
//   S1, S2: upper and lower limit factors of a subgroup's standard deviation, in sigmas;
//   R: divisor turning a mean range into sigma; S: divisor turning a mean deviation into sigma.
struct WierszTablicSPC {
  int LP;
  double R1, R2, S1, S2, R, S;
};

// The program's own 40 rows, LP 1 to 40 in order.
inline const std::array<WierszTablicSPC, 40> &TabliceSPCDomyslne() {
  static const std::array<WierszTablicSPC, 40> tablica{{
      {1, 4.56, 0, 3.29, 0.01, 1.12, 0.811},        {2, 4.56, 0, 3.29, 0.04, 1.178, 0.831},
      {3, 5.05, 0.06, 2.63, 0.73, 1.668, 0.871},    {4, 5.3, 0.2, 2.32, 0.122, 2.015, 0.9},
      {5, 5.45, 0.37, 2.14, 0.16, 2.285, 0.922},    {6, 5.6, 0.54, 2.03, 0.191, 2.505, 0.94},
      {7, 5.7, 0.69, 1.92, 0.217, 2.691, 0.956},    {8, 5.8, 0.83, 1.86, 0.24, 2.852, 0.969},
      {9, 5.9, 0.96, 1.76, 0.26, 2.994, 0.981},     {10, 5.96, 1.08, 1.69, 0.278, 3.122, 0.991},
      {11, 6.01, 1.24, 1.63, 0.294, 3.237, 1.101},  {12, 6.06, 1.38, 1.58, 0.309, 3.342, 1.109},
      {13, 6.11, 1.52, 1.53, 0.323, 3.438, 1.017},  {14, 6.15, 1.67, 1.49, 0.335, 3.528, 1.025},
      {15, 6.19, 1.81, 1.45, 0.347, 3.611, 1.032},  {16, 6.23, 1.95, 1.42, 0.358, 3.689, 1.038},
      {17, 6.26, 2.1, 1.38, 0.368, 3.762, 1.044},   {18, 6.29, 2.24, 1.35, 0.378, 3.831, 1.05},
      {19, 6.32, 2.38, 1.33, 0.387, 3.897, 1.055},  {20, 6.35, 2.53, 1.305, 0.396, 3.959, 1.06},
      {21, 6.38, 2.67, 1.28, 0.404, 4.018, 1.065},  {22, 6.41, 2.81, 1.255, 0.412, 4.074, 1.07},
      {23, 6.43, 2.96, 1.236, 0.42, 4.127, 1.074},  {24, 6.45, 3.01, 1.217, 0.427, 4.179, 1.078},
      {25, 6.48, 3.25, 1.198, 0.434, 4.228, 1.082}, {26, 6.5, 3.39, 1.18, 0.441, 4.275, 1.086},
      {27, 6.52, 3.53, 1.163, 0.447, 4.321, 1.09},  {28, 6.54, 3.68, 1.147, 0.453, 4.354, 1.094},
      {29, 6.56, 3.82, 1.132, 0.459, 4.407, 1.097}, {30, 6.58, 3.96, 1.118, 0.465, 4.448, 1.101},
      {31, 6.6, 4.01, 1.104, 0.47, 4.488, 1.104},   {32, 6.62, 4.25, 1.091, 0.476, 4.526, 1.107},
      {33, 6.64, 4.39, 1.078, 0.481, 4.563, 1.11},  {34, 6.655, 4.54, 1.066, 0.486, 4.599, 1.113},
      {35, 6.67, 4.68, 1.054, 0.491, 4.634, 1.116}, {36, 6.69, 4.82, 1.043, 0.496, 4.668, 1.119},
      {37, 6.75, 4.97, 1.032, 0.501, 4.701, 1.121}, {38, 6.72, 5.11, 1.022, 0.505, 4.734, 1.124},
      {39, 6.735, 5.15, 1.012, 0.51, 4.765, 1.127}, {40, 6.75, 5.39, 1.002, 0.514, 4.796, 1.129},
  }};
  return tablica;
}

// The table in force: the program's copy by default, or the rows read from SPC_Tablice.
// Lookup is by LP; a size with no row finds nothing (the caller then leaves its sigma at 0).
class TabliceSPC final {
public:
  TabliceSPC() : wiersze_(TabliceSPCDomyslne().begin(), TabliceSPCDomyslne().end()) {}
  explicit TabliceSPC(std::vector<WierszTablicSPC> wiersze) : wiersze_(std::move(wiersze)) {}

  std::optional<WierszTablicSPC> wiersz(int lp) const {
    for (const auto &w : wiersze_)
      if (w.LP == lp)
        return w;
    return std::nullopt;
  }
  const std::vector<WierszTablicSPC> &wiersze() const { return wiersze_; }

private:
  std::vector<WierszTablicSPC> wiersze_;
};

} // namespace imagomet::spc
