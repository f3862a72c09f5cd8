#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "shared/modZerla.h"
#include "support/MatchVariables.h"
#include "support/ScoreProbe.h"
#include "support/Settle.h"
#include "support/TableProbe.h"

// The table window without its hand play: the score window's tests count its showings and see its
// unload.
class TableStandIn : public TableProbe {
public:
    int activations = 0;

    void Form_Load() override {}
    void Form_Activate() override { ++activations; }
    void Form_Unload(int16_t& Cancel) override {
        std::fprintf(stderr, "table unload\n");
        TableProbe::Form_Unload(Cancel);
    }
};

// What a finished hand leaves in the tally.
struct Tally {
    int16_t ncarte;
    int16_t ndenari;
    int16_t zerleGiocatore;
    int16_t zerleComputer;
    int16_t settebello;
    uint8_t vincesettanta;
};

// The player takes every category: 4 points to the player.
constexpr Tally kPlayerTakesAll = {21, 6, 0, 0, -1, 1};
// Even cards and Denari, no primiera; sweeps 1 and 2, settebello to the computer: 1 to the player,
// 3 to the computer.
constexpr Tally kEvenWithSweeps = {20, 5, 1, 2, 0, 0};
// The computer takes every category and one sweep: 5 to the computer.
constexpr Tally kComputerTakesAll = {15, 3, 0, 1, 0, 2};

class ScoreWindowTest : public ::testing::Test {
protected:
    ScoreWindowTest() {
        table.attach(score);
        score.attach(table);
    }

    void SetUp() override {
        resetMatchVariables();
        modZerla::mazziere = 2;
        for (auto& lato : modZerla::settanta) lato = {11, 11, 11, 11, 11};
    }

    // As the end of a hand does: the tally in the module, then the score window shown.
    void endHand(const Tally& t) {
        modZerla::ncarte = t.ncarte;
        modZerla::ndenari = t.ndenari;
        modZerla::nzerle = {0, t.zerleGiocatore, t.zerleComputer};
        modZerla::settebello = t.settebello;
        modZerla::vincesettanta = t.vincesettanta;
        score.showModeless();
        settle();
    }

    void clickFirstButton() {
        score.Command1.click();
        settle();
    }

    TableStandIn table;
    ScoreProbe score;
};

// Every control of the score window (place, visibility, caption, colour) and the match state, one
// line each: two snapshots differ exactly when the sheet or the match changed.
std::vector<std::string> describeSheet(ScoreProbe& score);
