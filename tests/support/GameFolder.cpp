#include "GameFolder.h"

#include <QDir>

#include "GameRoom.h"
#include "SoundFiles.h"

namespace game_folder {

void addSongs(const GameRoom& room, int count) {
    // Middle C held for a minute: a song still plays whenever a test looks.
    const QByteArray song = sound_files::song({60}, 60);
    QDir().mkpath(room.path("music"));
    for (int k = 1; k <= count; ++k) room.write(QString("music/song%1.mid").arg(k), song);
}

// Half a second of a steady tone.
void addCardSound(const GameRoom& room) { room.write("carta.wav", sound_files::levelWave(0.5, 6000)); }

void addSettings(const GameRoom& room, const QByteArray& bytes) { room.write("Config.vrl", bytes); }

}  // namespace game_folder
