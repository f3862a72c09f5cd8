// Plays a match to 11 points on the real windows and saves what a player sees on the screen: the chooser, the score
// window after the first hand, and the second hand under way with its match panel.
// Usage: table_screenshots <folder> [card size in percent, 60 when not given]
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

#include "platform/Program.h"
#include "support/GameFolder.h"
#include "support/GameRoom.h"
#include "support/ScriptedPlayer.h"
#include "support/Settle.h"
#include "support/WindowPlaces.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <folder> [card size in percent]\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    GameRoom room(3);
    game_folder::addSongs(room, 1);
    const QByteArray cardPercent = argc == 3 ? QByteArray(argv[2]) : QByteArray("60");
    game_folder::addSettings(room, " 2 \r\n 1 \r\n " + cardPercent + " \r\n");
    ScriptedPlayer player(room);
    const auto save = [&](const char* name) {
        settleFor(700);  // the window manager answers in its own time
        room.table.screen()->grabWindow(0).save(out.filePath(name));
        std::printf("%s\n", qPrintable(out.filePath(name)));
    };
    player.choices = {1};
    player.atChooser = [&] { save("chooser.png"); };
    player.atTurn = [&] {
        if (room.score.scored == 1 && player.turnsPlayed() >= 12) {
            save("hand.png");
            platform::Program::end();
        }
    };
    player.afterHand = [&] {
        if (room.score.scored == 1) save("score.png");
        return true;
    };
    room.start();
    room.runUntil([] { return false; });
    return 1;
}
