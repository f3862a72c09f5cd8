#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <vector>

struct TableProbe;

// Follows a hand from outside, at every pause the game asks for, and counts by itself who took
// what: the plays in order, each side's pile, the sweeps and the leftovers. It reads only what lies
// on the table (the grid and the cards waiting beside it) and the card being played, never the
// game's own counts.
class HandRecount {
public:
    explicit HandRecount(const TableProbe& table) : t_(table) {}

    // After the opening and the first deal.
    void begin();
    // At every pause, with its length in milliseconds.
    void atPause(int32_t ms);
    // Once the hand is over: the last play settled and the leftovers given to the last taker.
    void finish();

    struct Play {
        int16_t side;
        int16_t code;
        int16_t posmazzo;
    };
    std::vector<Play> plays;
    std::array<std::set<int16_t>, 3> piles;
    std::array<int, 3> sweeps{};
    bool tableClearedByLastPlay = false;
    bool sawCardsWaiting = false;
    int16_t lastTaker = 0;
    std::size_t leftovers = 0;
    std::size_t maxTable = 0;

private:
    std::set<int16_t> onTable() const;
    bool gatheringLeftovers() const;
    void settleLastPlay();

    const TableProbe& t_;
    std::set<int16_t> before_;
    std::set<int16_t> played_;
    bool frozen_ = false;
};
