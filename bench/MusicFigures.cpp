#include "MusicFigures.h"

#include <SDL.h>
#include <sys/resource.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/EventWait.h"
#include "platform/Program.h"
#include "platform/media/AudioSystem.h"
#include "platform/media/MediaDevice.h"
#include "platform/media/MusicEngine.h"

namespace {

using platform::MediaDevice;

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A line of /proc/self/status or of a thread's, as a number.
long statusField(const QString& file, const char* field) {
    QFile status(file);
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(std::strlen(field))).trimmed().split(' ')[0].toLong();
    }
    return 0;
}

// Times the threads of the sound (SDL's audio thread and the music engine's) have gone to sleep and woken.
long audioWakeUps() {
    long total = 0;
    for (const QString& task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm("/proc/self/task/" + task + "/comm");
        if (!comm.open(QIODevice::ReadOnly)) continue;
        const QByteArray name = comm.readAll().trimmed();
        if (name.startsWith("SDLAudio") || name == "zerla-music") {
            total += statusField("/proc/self/task/" + task + "/status", "voluntary_ctxt_switches:");
        }
    }
    return total;
}

void wait(int ms) {
    bool done = false;
    QTimer::singleShot(ms, [&] { done = true; });
    platform::EventWait::until([&] { return done; });
}

void tenSeconds(const char* what, const char* cpuGoal, const char* wakeGoal) {
    const double cpu = cpuSeconds();
    const long wakes = audioWakeUps();
    wait(10000);
    std::printf("%s, 10 s: %.2f%% of a core (goal %s); %.1f audio wake-ups a second (goal %s)\n", what,
                (cpuSeconds() - cpu) * 10, cpuGoal, (audioWakeUps() - wakes) / 10.0, wakeGoal);
}

void memory(const char* what) {
    std::printf("memory %s: %ld MB now, %ld MB at most so far\n", what,
                statusField("/proc/self/status", "VmRSS:") / 1024, statusField("/proc/self/status", "VmHWM:") / 1024);
}

// The player's choice of song from the menu, as the window's thread does it.
double songChange(MediaDevice& music, const std::string& song) {
    QElapsedTimer t;
    t.start();
    music.command("Close");
    music.setFileName(song);
    music.command("Open");
    music.setWait(false);
    music.command("Play");
    return t.nsecsElapsed() / 1e6;
}

// Where there is no sound device SDL opens none by itself: its dummy driver stands in.
void chooseDriver() {
    if (std::getenv("SDL_AUDIODRIVER") != nullptr) return;
    bool device = false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec wanted{};
        wanted.freq = 44100;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 2;
        wanted.samples = 1024;
        const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        device = id != 0;
        if (device) SDL_CloseAudioDevice(id);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (!device) setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace

void musicFigures() {
    const std::string folder = platform::Program::folder() + "/music/";
    const auto songs = platform::Program::listFiles(folder);
    chooseDriver();
    QElapsedTimer opening;
    opening.start();
    const bool opened = platform::AudioSystem::ready();
    // The launch's share of sound: the window's thread waits for this, never for the soundfont.
    std::printf("audio device: %s (driver %s) in %.2f ms on the window's thread\n", opened ? "opened" : "not opened",
                opened ? SDL_GetCurrentAudioDriver() : "none", opening.nsecsElapsed() / 1e6);
    if (!opened || songs.empty()) {
        std::printf("no music figures: %s\n", opened ? "no song in the music folder" : "no audio device");
        return;
    }
    MediaDevice card(MediaDevice::Kind::WaveAudio);
    card.setFileName(platform::Program::folder() + "/carta.wav");
    card.command("Open");
    MediaDevice music(MediaDevice::Kind::Sequencer);
    // A song asked for at once, as at start-up, while the soundfont is read.
    std::vector<double> changes{songChange(music, folder + songs.front())};
    wait(2000);
    memory("with a song, after start-up");
    music.command("close");
    // The device closes a moment after the last sound; the silence is measured from then. The close is timed on
    // the window's thread, where the game may be answering a click.
    for (int waited = 0; waited < 5000 && !platform::MusicEngine::quiet(); waited += 100) wait(100);
    QElapsedTimer closing;
    closing.start();
    platform::AudioSystem::closeIfSilent();
    const double closingMs = closing.nsecsElapsed() / 1e6;
    for (int waited = 0; waited < 5000 && platform::AudioSystem::isOpen(); waited += 100) wait(100);
    // The audio thread ends with the close, which runs on a thread of its own: the silence is counted from then.
    platform::AudioSystem::finishClosing();
    std::printf("audio device closed in silence: %s, in %.2f ms on the window's thread (goal under 5 ms)\n",
                platform::AudioSystem::isOpen() ? "no" : "yes", closingMs);
    tenSeconds("silence (no song, no card sound)", "0%", "0");
    memory("with no song");
    for (int i = 0; i < 8; ++i) {
        changes.push_back(songChange(music, folder + songs[i % songs.size()]));
        wait(300);
    }
    const double first = changes.front();
    std::sort(changes.begin(), changes.end());
    std::printf(
        "song change on the window's thread: %.2f ms median, %.2f ms at most of %zu, the first (while the "
        "soundfont is read) %.2f ms (goal under 5 ms)\n",
        changes[changes.size() / 2], changes.back(), changes.size(), first);
    tenSeconds("a song playing", "under 1%", "-");
    memory("with a song playing");
    std::printf("soundfont read %d time(s) (goal 1)\n", platform::MusicEngine::soundFontLoads());
}
