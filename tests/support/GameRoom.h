#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "WatchedScore.h"
#include "support/TableProbe.h"

// The game's two windows made as the program makes them, run from a folder of their own (settings, music, card
// sound), with instant delays and a fixed seed. Every module variable starts as it does when the program starts.
class GameRoom {
public:
    explicit GameRoom(std::uint64_t seed = 1);
    ~GameRoom();
    GameRoom(const GameRoom&) = delete;
    GameRoom& operator=(const GameRoom&) = delete;

    QString path(const QString& name) const;
    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;

    // The program's start: the table window is shown and its activation runs from the event loop.
    void start();
    // Lets events run until `done` holds; false when it has not held within the limit.
    bool runUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(120));

    // Every pause the game has asked for, in milliseconds.
    std::vector<int32_t> pauses;
    // Runs at every pause, as the game asks for it, after it is recorded.
    std::function<void(int32_t)> onPause;
    // The message boxes shown.
    std::vector<std::string> messages;

private:
    struct Setup {
        Setup(const QTemporaryDir& folder, std::uint64_t seed, GameRoom& room);
    };

    QTemporaryDir folder_;
    Setup setup_;

public:
    TableProbe table;
    WatchedScore score;
};
