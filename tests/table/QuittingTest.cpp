/*
 * Checks that each way out of a running game ends the process with code 0, and how each one leaves
 * the music and card sound devices. Every case plays a full game inside an EXPECT_EXIT child. The
 * Exit's take installs a callback that quits at a chosen moment, and reportDevicesAtEnd prints the
 * devices' state as the process ends.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/DeviceProbe.h"
#include "support/GameFolder.h"
#include "support/GameRoom.h"
#include "support/ScriptedPlayer.h"

namespace {

// Every exit is taken from inside a wait of the running game; the child prints how the devices stood at the end.
struct Exit {
    const char* name;
    // Sets the player up to take the exit at its moment.
    std::function<void(GameRoom&, ScriptedPlayer&)> take;
    // The device report the child must print last.
    const char* devices;
};

void playUntilTheExit(const Exit& exit) {
    GameRoom room;
    game_folder::addSongs(room, 1);
    game_folder::addCardSound(room);
    game_folder::addSettings(room, " 3 \r\n 1 \r\n 60 \r\n");
    ScriptedPlayer player(room);
    player.choices = {1, 1};
    player.afterHand = [] { return true; };
    exit.take(room, player);
    reportDevicesAtEnd(room.table);
    room.start();
    room.runUntil([] { return false; });
    // This line is reached only if runUntil returns. Any line after the report breaks the match,
    // which is anchored at the end with $.
    std::fprintf(stderr, "the game went on\n");
}

class Quitting : public ::testing::TestWithParam<Exit> {};

TEST_P(Quitting, EndsTheProgramThereClosingTheDevicesOrNotAsTheExitSays) {
    EXPECT_EXIT(playUntilTheExit(GetParam()), ::testing::ExitedWithCode(0),
                std::string("ended with ") + GetParam().devices + "\n$");
}

// Quitting through the menu or the score window closes both devices; closing the table window
// leaves them open.
const Exit kExits[] = {
    {"QuitMenuAtThePlayersSecondTurn",
     [](GameRoom& r, ScriptedPlayer& p) {
         p.atTurn = [&r, &p] {
             if (p.turnsPlayed() == 2) r.table.esci.click();
         };
     },
     "music closed, card sound closed"},
    {"QuitMenuAtTheChooser", [](GameRoom& r, ScriptedPlayer& p) { p.atChooser = [&r] { r.table.esci.click(); }; },
     "music closed, card sound closed"},
    {"ScoreWindowQuitAfterTheFirstHand",
     [](GameRoom& r, ScriptedPlayer& p) {
         p.afterHand = [&r] {
             r.score.Command2.click();
             return false;
         };
     },
     "music closed, card sound closed"},
    {"TableCloseBoxDuringAHand",
     [](GameRoom& r, ScriptedPlayer& p) {
         p.atTurn = [&r, &p] {
             if (p.turnsPlayed() == 2) r.table.close();
         };
     },
     "music playing, card sound open"},
    {"TableCloseBoxAtTheSecondHand",
     [](GameRoom& r, ScriptedPlayer& p) {
         // score.scored is 1 once the first hand has been scored, so the close falls on a turn of
         // the second hand.
         p.atTurn = [&r, &p] {
             if (r.score.scored == 1) r.table.close();
         };
     },
     "music playing, card sound open"},
};

// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Exits, Quitting, ::testing::ValuesIn(kExits),
                         [](const ::testing::TestParamInfo<Exit>& info) { return info.param.name; });

}  // namespace
