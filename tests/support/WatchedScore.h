#pragma once

#include <functional>

#include "support/ScoreProbe.h"

// The real score window, with a look before and after each of its activations: every activation scores the hand
// that has just ended, so the tally and the match state can be read as the sheet receives them.
class WatchedScore : public ScoreProbe {
public:
    std::function<void()> beforeScoring;
    int scored = 0;

    void Form_Activate() override {
        if (beforeScoring) beforeScoring();
        ScoreProbe::Form_Activate();
        ++scored;
    }
};
