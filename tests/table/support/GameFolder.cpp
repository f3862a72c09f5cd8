/*
 * Fills a test game room's folder with generated songs, the card sound and given settings bytes,
 * each written at a path relative to the room.
 */
#include "GameFolder.h"

#include <QDir>

#include "GameRoom.h"
#include "SoundFiles.h"

namespace game_folder {

void addSongs(const GameRoom& room, int count) {
    QDir().mkpath(room.path("music"));
    // Numbering starts at 1, so a count of 3 writes song1.mid to song3.mid; a count of zero or
    // less writes none but still makes the folder.
    for (int k = 1; k <= count; ++k) {
        room.write(QString("music/song%1.mid").arg(k), sound_files::minuteLongSong());
    }
}

void addCardSound(const GameRoom& room) { room.write("carta.wav", sound_files::cardSound()); }

void addSettings(const GameRoom& room, const QByteArray& bytes) { room.write("Config.vrl", bytes); }

}  // namespace game_folder
