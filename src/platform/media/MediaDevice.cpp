#include "platform/media/MediaDevice.h"

#include <QString>

#include "platform/media/MusicTrack.h"
#include "platform/media/WaveClip.h"

namespace platform {

namespace {

// A song's natural end is its success notice.
constexpr std::int16_t kNotifySuccessful = 1;

}  // namespace

MediaDevice::MediaDevice(Kind kind, QObject* parent) : QObject(parent) {
    if (kind == Kind::Sequencer) {
        player_ = std::make_unique<MusicTrack>([this] {
            if (onDone) onDone(kNotifySuccessful);
        });
    } else {
        player_ = std::make_unique<WaveClip>();
    }
}

MediaDevice::~MediaDevice() = default;

void MediaDevice::setFileName(const std::string& fileName) { fileName_ = fileName; }

void MediaDevice::setWait(bool) {}

void MediaDevice::setFrom(std::int32_t) {}

void MediaDevice::setTimeFormat(std::int32_t) {}

void MediaDevice::command(const std::string& cmd) {
    const QString name = QString::fromStdString(cmd).toLower();
    if (name == u"open") {
        player_->open(fileName_);
    } else if (name == u"play") {
        player_->play();
    } else if (name == u"close") {
        player_->close();
    }
}

}  // namespace platform
