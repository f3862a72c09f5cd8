#pragma once

#include <QTimer>
#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <vector>

struct TableProbe;

// A player who plays whole hands by clicking the table window, one action whenever events run: a
// hand card when the turn asks for one, then table cards one at a time until the take is legal.
// Sometimes it clicks a second hand card in the same run, marks a wrong set first, or swaps a legal
// set for another in one run.
class HandPlayer {
public:
    enum class Style {
        Random,   // any card, any legal take
        Layer,    // the highest card that takes nothing, else the smallest take: the table fills up
        Sweeper,  // the largest take, so the table empties
    };

    HandPlayer(TableProbe& table, std::function<void(float, float)> click, Style style, unsigned seed);

    void start() { timer_.start(0); }
    void stop() { timer_.stop(); }
    // At every pause: the take the game settled on is looked at once the wait for marks is over.
    void atPause();

    int secondClicks = 0;   // a second hand card clicked in the run that played the first
    int wrongSetsHeld = 0;  // an illegal set left marked for a while
    int swapsTaken = 0;     // a legal set swapped for another in one run, and the second one taken

private:
    struct Step {
        std::vector<int16_t> marks;
        bool inOneRun;
        int hold;  // runs to leave the marks as they are once reached
    };

    void tick();
    void playCard();
    void markStep();
    void plan();
    std::vector<int16_t> gridCards() const;
    void clickCard(int16_t code);
    void checkFrames() const;

    TableProbe& t_;
    std::function<void(float, float)> click_;
    Style style_;
    std::mt19937 rng_;
    QTimer timer_;
    std::deque<Step> steps_;
    int16_t plannedFor_ = 0;
    int ticksMarking_ = 0;
    std::vector<int16_t> swappedTo_;
};
