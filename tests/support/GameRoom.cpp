/*
 * Sets up a whole game run. Setup, a member built before the windows, points the program at the
 * temporary folder, fixes the seed, puts recorders in place of timer waits and message boxes, and
 * resets the match variables. The constructor then links the two windows, and the destructor
 * undoes each global hook.
 */
#include "GameRoom.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>

#include "MatchVariables.h"
#include "WriteFile.h"
#include "platform/MessageBox.h"
#include "platform/Program.h"
#include "platform/Random.h"
#include "platform/Timer.h"

// Setup runs as a member initializer, so every global hook is in place before table and score,
// declared after it, are constructed.
GameRoom::Setup::Setup(const QTemporaryDir& folder, std::uint64_t seed, GameRoom& room) {
    platform::Program::setFolder(folder.path().toStdString());
    platform::Random::fixSeed(seed);
    platform::Timer::setInstantTicks(true, [&room](int32_t ms) {
        room.pauses.push_back(ms);
        if (room.onPause) room.onPause(ms);
    });
    platform::MessageBox::setHandler([&room](const std::string& text) { room.messages.push_back(text); });
    resetMatchVariables();
}

// folder_ is declared before setup_, so the directory already exists when Setup reads its path.
GameRoom::GameRoom(std::uint64_t seed) : setup_(folder_, seed, *this) {
    table.attach(score);
    score.attach(table);
}

// The end handler is reset as well as the hooks Setup installed, so none of them outlives this
// room into the next test.
GameRoom::~GameRoom() {
    platform::Timer::setInstantTicks(false);
    platform::MessageBox::setHandler({});
    platform::Program::setEndHandler({});
    platform::Program::setFolder("");
}

QString GameRoom::path(const QString& name) const { return folder_.filePath(name); }

void GameRoom::write(const QString& name, const QByteArray& bytes) const { writeFile(path(name), bytes); }

QByteArray GameRoom::read(const QString& name) const {
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void GameRoom::start() { table.showModeless(); }

// Events run in slices of up to 20 ms, and the deadline is checked only while done() is false, so
// a condition that already holds returns true at once.
bool GameRoom::runUntil(const std::function<bool()>& done, std::chrono::seconds limit) {
    const QDeadlineTimer deadline(limit);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}
