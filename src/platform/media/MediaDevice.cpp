/*
 * Turns text commands into actions on a MediaPlayer. Until the player exists, actions wait in
 * pending_. The first such action asks SoundLibrary, whose callback, start, makes the song or
 * sound player and replays the queue in order.
 */
#include "platform/media/MediaDevice.h"

#include <QString>
#include <utility>

#include "platform/media/SoundLibrary.h"

namespace platform {

namespace {

// A song's natural end is its success notice.
constexpr std::int16_t kNotifySuccessful = 1;

}  // namespace

MediaDevice::MediaDevice(Kind kind, QObject* parent) : QObject(parent), kind_(kind) {}

MediaDevice::~MediaDevice() = default;

void MediaDevice::setFileName(const std::string& fileName) { fileName_ = fileName; }

// Options are accepted and ignored.
void MediaDevice::setWait(bool) {}

void MediaDevice::setFrom(std::int32_t) {}

void MediaDevice::setTimeFormat(std::int32_t) {}

void MediaDevice::command(const std::string& cmd) {
    const QString name = QString::fromStdString(cmd).toLower();
    if (name == u"open") {
        // The path is captured now, so a later setFileName does not change an Open already queued.
        carryOut([path = fileName_](MediaPlayer& player) { player.open(path); });
    } else if (name == u"play") {
        carryOut([](MediaPlayer& player) { player.play(); });
    } else if (name == u"close") {
        carryOut([](MediaPlayer& player) { player.close(); });
    }
}

void MediaDevice::carryOut(std::function<void(MediaPlayer&)> action) {
    if (player_) {
        action(*player_);
        return;
    }
    // Once the library is known missing, commands are dropped.
    if (library_ == Library::Missing) return;
    // Until the sound library is there, commands wait in their order; the first one asks for it.
    pending_.push_back(std::move(action));
    if (library_ == Library::NotAsked) {
        library_ = Library::Asked;
        SoundLibrary::whenLoaded(this, [this](const SoundEntry* sound) { start(sound); });
    }
}

void MediaDevice::start(const SoundEntry* sound) {
    if (sound == nullptr) {
        library_ = Library::Missing;
        pending_.clear();
        return;
    }
    if (kind_ == Kind::Sequencer) {
        player_ = sound->newSongPlayer([this] {
            // A song's natural end reaches the owner as the success code 1.
            if (onDone) onDone(kNotifySuccessful);
        });
    } else {
        player_ = sound->newSoundPlayer();
    }
    // The exchange empties pending_ before the queued actions run.
    for (auto& action : std::exchange(pending_, {})) action(*player_);
}

}  // namespace platform
