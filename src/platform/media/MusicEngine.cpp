#include "platform/media/MusicEngine.h"

#include <fluidsynth.h>
#include <omp.h>
#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/media/SynthesizerLog.h"

namespace platform {

namespace {

// What a song may ask of the synthesizer. The game's songs are some kilobytes with a few notes at a time; a
// crafted one must not be able to hold the audio thread.
constexpr std::uintmax_t kLargestSong = 256 * 1024;
constexpr int kEventsPerStep = 128;  // channel events in one step of the player, a 64-frame block
constexpr int kPolyphony = 64;
// After its last event a song rings until its notes have died away, at most this long.
constexpr double kLongestRingSeconds = 1.5;

// The songs' own levels are set for the synthesizer at this gain; reverb and chorus cost more than they add.
constexpr double kGain = 0.6;
constexpr bool kReverb = false;
constexpr bool kChorus = false;

// Only a regular file laid out as a standard MIDI file is played: its header chunk with a known format, at least
// one track and a time division, then a track chunk. A FIFO is never opened: it would block.
std::vector<char> readSong(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return {};
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size < 22 || size > kLargestSong) return {};
    std::vector<char> bytes(size);
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return {};
    const auto byte = [&](std::size_t at) { return std::uint32_t{static_cast<unsigned char>(bytes[at])}; };
    const auto word = [&](std::size_t at) { return byte(at) << 8 | byte(at + 1); };
    const std::uint32_t length = word(4) << 16 | word(6);
    if (std::memcmp(bytes.data(), "MThd", 4) != 0 || length < 6 || length > size - 16) return {};
    if (word(8) > 2 || word(10) == 0 || word(12) == 0) return {};
    if (std::memcmp(bytes.data() + 8 + length, "MTrk", 4) != 0) return {};
    return bytes;
}

class Engine {
public:
    Engine(int sampleRate, std::string soundFont, std::function<void(std::uint64_t)> onEnd)
        : sampleRate_(sampleRate), soundFont_(std::move(soundFont)), onEnd_(std::move(onEnd)) {
        std::thread([this] { run(); }).detach();
    }

    enum class Job { Load, Play, Close };

    void post(Job job, std::uint64_t song, std::string path = {}) {
        {
            const std::lock_guard guard(queueLock_);
            queue_.push_back({job, song, std::move(path)});
            ++pending_;
        }
        queued_.notify_one();
    }

    int soundFontLoads() const { return loads_.load(); }

    bool quiet() const { return pending_.load() == 0 && !sounding_.load(); }

    // On the audio thread.
    void mix(std::int16_t* stereo, int frames) {
        const std::lock_guard guard(renderLock_);
        if (player_ == nullptr || ended_) return;
        fluid_synth_write_s16(synth_, frames, stereo, 0, 2, stereo, 1, 2);
        // The player itself would wait for held notes for ever: past the song's last event its notes are let go.
        const int length = fluid_player_get_total_ticks(player_);
        if (fluid_player_get_status(player_) != FLUID_PLAYER_DONE &&
            (length == 0 || fluid_player_get_current_tick(player_) < length)) {
            return;
        }
        if (ringFrames_ == 0) fluid_synth_all_notes_off(synth_, -1);
        ringFrames_ += frames;
        const bool ringing = fluid_synth_get_active_voice_count(synth_) > 0;
        if (ringing && ringFrames_ < kLongestRingSeconds * sampleRate_) return;
        fluid_synth_all_sounds_off(synth_, -1);
        ended_ = true;
        sounding_ = false;
        onEnd_(playing_);
    }

private:
    struct Command {
        Job job;
        std::uint64_t song;
        std::string path;
    };

    void run() {
        pthread_setname_np(pthread_self(), "zerla-music");
        // The library reads samples with a team of OpenMP threads that spin between jobs; one thread reads the
        // small font as fast.
        omp_set_num_threads(1);
        readSoundFont();
        for (;;) {
            std::unique_lock lock(queueLock_);
            queued_.wait(lock, [this] { return !queue_.empty(); });
            const Command command = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            if (command.job == Job::Load) {
                if (std::vector<char> bytes = readSong(command.path); !bytes.empty()) {
                    loaded_[command.song] = std::move(bytes);
                } else {
                    qCWarning(zerlaLog) << "the song" << command.path.c_str()
                                        << "is no MIDI file the game can play: it stays silent";
                }
            } else if (command.job == Job::Play) {
                play(command.song);
            } else {
                loaded_.erase(command.song);
                const std::lock_guard guard(renderLock_);
                if (playing_ == command.song) haltLocked();
            }
            --pending_;
        }
    }

    void readSoundFont() {
        routeSynthesizerLog();
        if (soundFont_.empty()) {
            qCWarning(zerlaLog) << "no General MIDI soundfont is installed: the songs stay silent";
            return;
        }
        fluid_settings_t* const settings = new_fluid_settings();
        fluid_settings_setnum(settings, "synth.sample-rate", sampleRate_);
        fluid_settings_setnum(settings, "synth.gain", kGain);
        fluid_settings_setint(settings, "synth.polyphony", kPolyphony);
        fluid_settings_setint(settings, "synth.reverb.active", kReverb);
        fluid_settings_setint(settings, "synth.chorus.active", kChorus);
        fluid_settings_setint(settings, "synth.cpu-cores", 1);
        fluid_settings_setint(settings, "synth.lock-memory", 0);
        // The player keeps time by the samples rendered, on the audio thread, not with a timer thread of its own.
        fluid_settings_setstr(settings, "player.timing-source", "sample");
        fluid_synth_t* const synth = new_fluid_synth(settings);
        if (synth == nullptr || fluid_synth_sfload(synth, soundFont_.c_str(), 1) == FLUID_FAILED) {
            qCWarning(zerlaLog) << "the soundfont" << soundFont_.c_str() << "could not be read: the songs stay silent";
            if (synth != nullptr) delete_fluid_synth(synth);
            return;
        }
        ++loads_;
        synth_ = synth;  // the audio thread reads it only once a player has been set, under the render lock
    }

    void play(std::uint64_t song) {
        const auto found = loaded_.find(song);
        if (found == loaded_.end()) return;
        const std::vector<char> bytes = std::move(found->second);
        loaded_.erase(found);
        if (synth_ == nullptr) return;
        // Held for the swap alone: the player only copies the bytes here; it reads them at its first step.
        const std::lock_guard guard(renderLock_);
        haltLocked();
        fluid_player_t* const player = new_fluid_player(synth_);
        if (player == nullptr) return;
        fluid_player_set_playback_callback(player, &Engine::handleEvent, this);
        if (fluid_player_add_mem(player, bytes.data(), bytes.size()) != FLUID_OK ||
            fluid_player_play(player) != FLUID_OK) {
            delete_fluid_player(player);
            return;
        }
        player_ = player;
        playing_ = song;
        ended_ = false;
        ringFrames_ = 0;
        stepTick_ = -1;
        sounding_ = true;
    }

    void haltLocked() {
        if (player_ == nullptr) return;
        delete_fluid_player(player_);
        player_ = nullptr;
        playing_ = 0;
        sounding_ = false;
        // The next song starts from the synthesizer's first state: no note, program or controller left over.
        fluid_synth_system_reset(synth_);
    }

    // On the audio thread, inside a render: passes the song's events on, no more than a step's worth at once.
    static int handleEvent(void* data, fluid_midi_event_t* event) {
        auto* const engine = static_cast<Engine*>(data);
        const int tick = fluid_player_get_current_tick(engine->player_);
        if (tick != engine->stepTick_) {
            engine->stepTick_ = tick;
            engine->stepEvents_ = 0;
        }
        if (++engine->stepEvents_ > kEventsPerStep) return FLUID_OK;
        return fluid_synth_handle_midi_event(engine->synth_, event);
    }

    const int sampleRate_;
    const std::string soundFont_;
    const std::function<void(std::uint64_t)> onEnd_;
    std::atomic<int> loads_{0};
    std::atomic<int> pending_{0};        // jobs queued or under way
    std::atomic<bool> sounding_{false};  // a song plays or rings

    std::mutex queueLock_;
    std::condition_variable queued_;
    std::deque<Command> queue_;

    // The engine's thread alone.
    std::map<std::uint64_t, std::vector<char>> loaded_;

    // Shared with the audio thread, under the render lock.
    std::mutex renderLock_;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* player_ = nullptr;
    std::uint64_t playing_ = 0;
    bool ended_ = false;
    long ringFrames_ = 0;
    int stepTick_ = -1;
    int stepEvents_ = 0;
};

// Made once and never deleted: the audio thread may still render while the program ends.
std::atomic<Engine*> engine{nullptr};

}  // namespace

void MusicEngine::start(int sampleRate, const std::string& soundFont, std::function<void(std::uint64_t)> onEnd) {
    if (engine.load() == nullptr) engine.store(new Engine(sampleRate, soundFont, std::move(onEnd)));
}

void MusicEngine::load(std::uint64_t song, const std::string& path) {
    if (Engine* const e = engine.load()) e->post(Engine::Job::Load, song, path);
}

void MusicEngine::play(std::uint64_t song) {
    if (Engine* const e = engine.load()) e->post(Engine::Job::Play, song);
}

void MusicEngine::close(std::uint64_t song) {
    if (Engine* const e = engine.load()) e->post(Engine::Job::Close, song);
}

bool MusicEngine::quiet() {
    const Engine* const e = engine.load();
    return e == nullptr || e->quiet();
}

bool MusicEngine::running() { return engine.load() != nullptr; }

int MusicEngine::soundFontLoads() {
    const Engine* const e = engine.load();
    return e == nullptr ? 0 : e->soundFontLoads();
}

void MusicEngine::mix(void*, std::uint8_t* stream, int bytes) {
    if (Engine* const e = engine.load()) e->mix(reinterpret_cast<std::int16_t*>(stream), bytes / 4);
}

}  // namespace platform
