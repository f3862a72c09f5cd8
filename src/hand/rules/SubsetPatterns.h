#pragma once

#include <array>
#include <string>

namespace zerla {

// The 255 subset patterns of the sum search. Entry k has 8 characters; character m is the digit
// m when bit m - 1 of k is set and '0' otherwise, so entry k names the candidates 1..8 whose bit
// is set. The search walks k upward, which fixes the order in which equal sums are preferred.
class SubsetPatterns {
public:
    static constexpr int kCount = 255;
    static constexpr int kPlaces = 8;

    SubsetPatterns();

    // Entry k, 1..255.
    const std::string& operator[](int k) const { return entries_.at(k); }

    // Whether entry k includes candidate p (1..8).
    bool includes(int k, int p) const { return entries_.at(k).at(p - 1) != '0'; }

private:
    std::array<std::string, kCount + 1> entries_;  // entry 0 is not used
};

}  // namespace zerla
