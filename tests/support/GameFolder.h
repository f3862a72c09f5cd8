#pragma once

#include <QByteArray>

class GameRoom;

// What the tests lay in the game's folder beside the program.
namespace game_folder {

// `count` songs in the music folder, named song1 .. songN.
void addSongs(const GameRoom& room, int count);
// The card sound carta.wav.
void addCardSound(const GameRoom& room);
// Config.vrl with these bytes.
void addSettings(const GameRoom& room, const QByteArray& bytes);

}  // namespace game_folder
