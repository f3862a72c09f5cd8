// Plays a match to 11 points on the real windows and saves what a player sees: the chooser, and the second hand
// under way with its match panel. Usage: table_screenshots <folder> [card size in percent, 60 when not given]
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>

#include "platform/Program.h"
#include "support/GameFolder.h"
#include "support/GameRoom.h"
#include "support/ScriptedPlayer.h"
#include "support/Settle.h"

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
        settle();
        room.table.grab().save(out.filePath(name));
        std::printf("%s\n", qPrintable(out.filePath(name)));
    };
    player.choices = {1};
    player.atChooser = [&] { save("chooser.png"); };
    player.atTurn = [&] {
        if (room.score.scored == 1 && player.turnsPlayed() >= 12) {
            save("hand.png");
            room.score.grab().save(out.filePath("score.png"));
            platform::Program::end();
        }
    };
    player.afterHand = [] { return true; };
    room.start();
    room.runUntil([] { return false; });
    return 1;
}
