// The card sound and the songs as the program finds them beside itself, the songs played through SDL2_mixer's MIDI
// player into SDL's disk audio driver, faster than real time, and voiced by the game's own synthesizer.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "MidiFile.h"
#include "WaveFile.h"
#include "platform/media/MusicEngine.h"
#include "platform/media/SoundFont.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRuntimeDir = ZERLA_RUNTIME_DIR;
const char* const kSoundFont = "/usr/share/sounds/sf3/default-GM.sf3";

double decibels(double ratio) { return 20 * std::log10(ratio); }

// The share of a sound's energy above `corner` hertz, by a plain discrete Fourier transform.
double energyAbove(const std::vector<int16_t>& samples, int rate, double corner) {
    const size_t n = samples.size();
    std::vector<double> cosines(n), sines(n);
    for (size_t i = 0; i < n; ++i) {
        cosines[i] = std::cos(2 * M_PI * static_cast<double>(i) / static_cast<double>(n));
        sines[i] = std::sin(2 * M_PI * static_cast<double>(i) / static_cast<double>(n));
    }
    double above = 0, total = 0;
    for (size_t k = 1; k <= n / 2; ++k) {
        double re = 0, im = 0;
        for (size_t i = 0; i < n; ++i) {
            const size_t turn = (k * i) % n;
            re += samples[i] * cosines[turn];
            im -= samples[i] * sines[turn];
        }
        const double energy = re * re + im * im;
        total += energy;
        if (static_cast<double>(k) * rate / static_cast<double>(n) > corner) above += energy;
    }
    return total > 0 ? above / total : 0;
}

// Played at every card, dozens of times a hand: it must sit under the music, soft at the top, and start and end
// at rest so that it does not click.
TEST(CardSoundTest, IsAShortSoftSnapWithoutClicks) {
    const WaveFile wave = WaveFile::read((kRuntimeDir / "carta.wav").string());
    ASSERT_TRUE(wave.valid()) << wave.error();
    EXPECT_EQ(wave.bitsPerSample(), 16);
    ASSERT_EQ(wave.channels(), 1);
    EXPECT_GT(wave.seconds(), 0.02);
    EXPECT_LT(wave.seconds(), 0.3);
    const double peak = decibels(wave.peak() / 32768.0);
    EXPECT_GT(peak, -10.5);
    EXPECT_LT(peak, -7.5);
    const std::vector<int16_t>& s = wave.samples();
    EXPECT_LT(std::abs(s.front()), 100);
    EXPECT_LT(std::abs(s.back()), 100);
    EXPECT_LT(energyAbove(s, wave.sampleRate(), 5000), 0.1) << "a bright top grates when heard so often";
}

std::vector<std::string> songs() {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(kRuntimeDir / "music"))
        found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
}

std::string testName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param.substr(0, info.param.find('.'));
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
    return name;
}

class SongFileTest : public ::testing::TestWithParam<std::string> {};

// The menu's caption is the name before ".mid": a plain title, nothing after the suffix.
TEST_P(SongFileTest, IsAPlainlyNamedMidiFileOfOneToThreeMinutes) {
    const std::string& name = GetParam();
    EXPECT_EQ(name.find(".mid"), name.size() - 4) << name;
    EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](unsigned char c) { return c < 128; }));
    const MidiFile midi = MidiFile::read((kRuntimeDir / "music" / name).string());
    ASSERT_TRUE(midi.valid()) << midi.error();
    EXPECT_GE(midi.seconds(), 60);
    EXPECT_LE(midi.seconds(), 180);
    EXPECT_EQ(midi.notesLeftSounding(), 0);
    EXPECT_GE(midi.channelsWithNotes().size(), 3u) << "melody, accompaniment and bass";
    EXPECT_EQ(midi.channelsWithPrograms(), midi.channelsWithNotes()) << "General MIDI voices";
}

// The song tools write the melody on the first channel, the accompaniment's parts on the others.
constexpr int kMelody = 0;

// A pass that takes another melody voice takes it with its pickup, the notes after a rest that lead into its first
// downbeat: left in the voice before, they sound as a stray end of the pass before. A phrase that runs on through a
// whole bar into the pass has no pickup.
TEST_P(SongFileTest, TakesEachNewMelodyVoiceWithThePickupThatLeadsIntoIt) {
    const MidiFile midi = MidiFile::read((kRuntimeDir / "music" / GetParam()).string());
    ASSERT_TRUE(midi.valid()) << midi.error();
    const std::vector<MidiFile::Note>& notes = midi.notes();
    for (const MidiFile::ProgramChange& change : midi.programChanges()) {
        if (change.tick == 0) continue;
        const auto noteWhere = [&](auto test) {
            return std::find_if(notes.begin(), notes.end(),
                                [&](const MidiFile::Note& n) { return n.channel == change.channel && test(n); });
        };
        EXPECT_EQ(noteWhere([&](const MidiFile::Note& n) { return n.start < change.tick && n.end > change.tick; }),
                  notes.end())
            << "the voice changes in the middle of a note, at tick " << change.tick;
        if (noteWhere([&](const MidiFile::Note& n) { return n.start == change.tick; }) == notes.end()) continue;
        // Back over the notes that run without a break into the change.
        uint64_t from = change.tick;
        const auto endsAtFrom = [&](const MidiFile::Note& n) { return n.end == from && n.start < from; };
        for (auto before = noteWhere(endsAtFrom); before != notes.end(); before = noteWhere(endsAtFrom))
            from = before->start;
        EXPECT_TRUE(from == change.tick || change.tick - from >= midi.barTicks())
            << "the notes from tick " << from << " lead into the voice that comes in at tick " << change.tick
            << " but sound in the voice before";
    }
}

// The melody is the top line: an accompaniment note above the melody note it sounds with covers the tune.
TEST_P(SongFileTest, KeepsTheAccompanimentUnderTheMelody) {
    const MidiFile midi = MidiFile::read((kRuntimeDir / "music" / GetParam()).string());
    ASSERT_TRUE(midi.valid()) << midi.error();
    int above = 0;
    std::string first;
    for (const MidiFile::Note& part : midi.notes()) {
        if (part.channel == kMelody) continue;
        for (const MidiFile::Note& tune : midi.notes()) {
            if (tune.channel != kMelody || tune.start >= part.end || part.start >= tune.end) continue;
            if (part.pitch <= tune.pitch || above++ > 0) continue;
            first = "note " + std::to_string(part.pitch) + " of channel " + std::to_string(part.channel) + " at tick " +
                    std::to_string(part.start) + " over the melody's " + std::to_string(tune.pitch);
        }
    }
    EXPECT_EQ(above, 0) << "the first: " << first;
}

INSTANTIATE_TEST_SUITE_P(Music, SongFileTest, ::testing::ValuesIn(songs()), testName);

class SongPlaybackTest : public ::testing::TestWithParam<std::string> {
protected:
    static constexpr int kRate = 44100;
    static constexpr int kBytesPerFrame = 4;  // 16-bit stereo
    static constexpr int kSecondsHeard = 3;

    static void SetUpTestSuite() {
        std::string pattern = (fs::temp_directory_path() / "zerla-disk-audio-XXXXXX").string();
        const int fd = mkstemp(pattern.data());
        ASSERT_GE(fd, 0);
        close(fd);
        audioFile() = pattern;
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", pattern.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        // Otherwise SDL takes over SIGINT and SIGTERM and the test cannot be stopped.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_NE(Mix_Init(MIX_INIT_MID) & MIX_INIT_MID, 0) << Mix_GetError();
        ASSERT_NE(Mix_SetSoundFonts(kSoundFont), 0) << Mix_GetError();
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    }

    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
        fs::remove(audioFile());
    }

    static std::string& audioFile() {
        static std::string path;
        return path;
    }

    // Waits until the driver has written `bytes` more, with a bound so that a stalled player
    // fails the test instead of hanging it.
    static bool awaitGrowth(uintmax_t from, uintmax_t bytes, int limitMs = 30000) {
        for (int waited = 0; waited < limitMs; waited += 5) {
            if (fs::file_size(audioFile()) >= from + bytes) return true;
            SDL_Delay(5);
        }
        return false;
    }

    static std::vector<int16_t> samplesBetween(uintmax_t from, uintmax_t bytes) {
        std::ifstream in(audioFile(), std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from));
        std::vector<int16_t> samples(bytes / 2);
        in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(bytes));
        return samples;
    }

    static int peakBetween(uintmax_t from, uintmax_t bytes) {
        int peak = 0;
        for (int16_t s : samplesBetween(from, bytes)) peak = std::max(peak, std::abs(static_cast<int>(s)));
        return peak;
    }

    // RMS level in dB below full scale of 16-bit stereo samples, between two moments.
    static double levelBetween(const std::vector<int16_t>& samples, size_t first, double startSeconds,
                               double endSeconds) {
        const auto at = [&](double seconds) {
            return std::min(samples.size(), first + static_cast<size_t>(seconds * kRate) * 2);
        };
        double sum = 0;
        for (size_t i = at(startSeconds); i < at(endSeconds); ++i) sum += static_cast<double>(samples[i]) * samples[i];
        const double count = static_cast<double>(std::max<size_t>(at(endSeconds) - at(startSeconds), 1));
        return 10 * std::log10(sum / count / (32768.0 * 32768.0) + 1e-12);
    }
};

TEST_P(SongPlaybackTest, PlaysAudiblyThroughTheMixer) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    ASSERT_EQ(format, AUDIO_S16SYS);
    ASSERT_EQ(channels, 2);
    Mix_Music* music = Mix_LoadMUS((kRuntimeDir / "music" / GetParam()).string().c_str());
    ASSERT_NE(music, nullptr) << Mix_GetError();
    const uintmax_t start = fs::file_size(audioFile());
    const uintmax_t heard = static_cast<uintmax_t>(rate) * kBytesPerFrame * kSecondsHeard;
    ASSERT_EQ(Mix_PlayMusic(music, 1), 0) << Mix_GetError();
    const bool grew = awaitGrowth(start, heard);
    Mix_HaltMusic();
    Mix_FreeMusic(music);
    ASSERT_TRUE(grew) << "the audio device stopped writing";
    EXPECT_GT(peakBetween(start, heard), 2000);
}

// Each pass of the form takes another melody voice; the sound font's voices differ in loudness, and a pass
// that comes in much louder or softer than the one before jumps out of the background.
TEST_P(SongPlaybackTest, EveryPassIsAsLoudAsTheOneBefore) {
    const std::string path = (kRuntimeDir / "music" / GetParam()).string();
    const MidiFile midi = MidiFile::read(path);
    ASSERT_TRUE(midi.valid()) << midi.error();
    std::vector<double> bounds{0};
    bounds.insert(bounds.end(), midi.voiceChanges().begin(), midi.voiceChanges().end());
    bounds.push_back(midi.seconds());
    ASSERT_GE(bounds.size(), 3u) << "one voice throughout: no passes to compare";
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    ASSERT_NE(music, nullptr) << Mix_GetError();
    const uintmax_t start = fs::file_size(audioFile());
    ASSERT_EQ(Mix_PlayMusic(music, 1), 0) << Mix_GetError();
    const uintmax_t songBytes = static_cast<uintmax_t>(midi.seconds() * kRate) * kBytesPerFrame;
    bool heard = awaitGrowth(start, songBytes, 180000);
    for (int waited = 0; heard && Mix_PlayingMusic() && waited < 30000; waited += 5) SDL_Delay(5);
    heard = heard && !Mix_PlayingMusic() && awaitGrowth(fs::file_size(audioFile()), kRate * kBytesPerFrame);
    Mix_FreeMusic(music);
    ASSERT_TRUE(heard) << "the audio device stopped writing";
    // The driver writes silence until the song begins: the song's time runs from its first sound.
    const std::vector<int16_t> samples = samplesBetween(start, fs::file_size(audioFile()) - start);
    const auto first = std::find_if(samples.begin(), samples.end(), [](int16_t s) { return s != 0; });
    ASSERT_NE(first, samples.end());
    const size_t firstSample = static_cast<size_t>(first - samples.begin()) & ~size_t{1};
    std::vector<double> levels;
    for (size_t i = 0; i + 1 < bounds.size(); ++i)
        levels.push_back(levelBetween(samples, firstSample, bounds[i], bounds[i + 1]));
    for (size_t i = 1; i < levels.size(); ++i)
        EXPECT_NEAR(levels[i], levels[i - 1], 3.0) << "pass " << i + 1 << " from " << bounds[i] << " s";
}

INSTANTIATE_TEST_SUITE_P(Music, SongPlaybackTest, ::testing::ValuesIn(songs()), testName);

// Integrated loudness in LUFS of 16-bit stereo samples, as ITU-R BS.1770 measures it: K-weighted, in blocks of 400 ms
// every 100 ms, gated at -70 LUFS and then at 10 LU under the mean of the blocks kept.
double loudness(const std::vector<int16_t>& stereo, int rate) {
    struct Biquad {
        double b0, b1, b2, a1, a2;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        double operator()(double x) {
            const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = x, y2 = y1, y1 = y;
            return y;
        }
    };
    // The K-weighting's two stages, a high shelf at 1.7 kHz and a high pass at 38 Hz, for any sampling rate.
    const auto shelf = [rate] {
        const double k = std::tan(M_PI * 1681.974450955533 / rate), q = 0.7071752369554196;
        const double vh = std::pow(10, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
        const double a0 = 1 + k / q + k * k;
        return Biquad{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                      2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    };
    const auto highPass = [rate] {
        const double k = std::tan(M_PI * 38.13547087602444 / rate), q = 0.5003270373238773;
        const double a0 = 1 + k / q + k * k;
        return Biquad{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    };
    const size_t frames = stereo.size() / 2;
    std::vector<double> power(frames + 1);  // running sum of the weighted power of both channels
    std::vector<double> weighted(frames);
    for (size_t channel = 0; channel < 2; ++channel) {
        Biquad first = shelf(), second = highPass();
        for (size_t i = 0; i < frames; ++i) {
            const double y = second(first(stereo[2 * i + channel] / 32768.0));
            weighted[i] += y * y;
        }
    }
    for (size_t i = 0; i < frames; ++i) power[i + 1] = power[i] + weighted[i];
    const size_t block = static_cast<size_t>(rate) * 4 / 10, step = static_cast<size_t>(rate) / 10;
    const auto level = [](double meanSquare) { return -0.691 + 10 * std::log10(meanSquare + 1e-30); };
    std::vector<double> blocks;
    for (size_t at = 0; at + block <= frames; at += step) {
        const double meanSquare = (power[at + block] - power[at]) / static_cast<double>(block);
        if (level(meanSquare) > -70) blocks.push_back(meanSquare);
    }
    const auto meanAbove = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (double b : blocks) {
            if (level(b) > gate) sum += b, ++count;
        }
        return count ? sum / count : 0.0;
    };
    return level(meanAbove(level(meanAbove(-70)) - 10));
}

// The songs voiced as the game voices them: by its own synthesizer with the soundfont it chooses and its settings,
// whose mixer hook is called here in place of the sound device's, as fast as it renders.
class SongLevelTest : public ::testing::TestWithParam<std::string> {
protected:
    static constexpr int kRate = 44100;
    static constexpr int kFrames = 1024;

    static void SetUpTestSuite() {
        platform::MusicEngine::start(kRate, platform::soundFontPath(), [](std::uint64_t song) { ended() = song; });
    }

    static std::atomic<std::uint64_t>& ended() {
        static std::atomic<std::uint64_t> song{0};
        return song;
    }

    // 16-bit stereo samples of a MIDI file, from its first sound to its end.
    static std::vector<int16_t> voiced(const std::vector<unsigned char>& midi) {
        static std::uint64_t voicedSongs = 0;
        const std::uint64_t song = ++voicedSongs;
        const fs::path path = fs::temp_directory_path() /
                              ("zerla-song-level-" + std::to_string(getpid()) + "-" + std::to_string(song) + ".mid");
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(midi.data()), static_cast<std::streamsize>(midi.size()));
        platform::MusicEngine::load(song, path.string());
        platform::MusicEngine::play(song);
        std::vector<int16_t> samples, block(2 * kFrames);
        // Bounded, so that a song that never ends fails instead of hanging: ten minutes of sound, a minute of silence.
        for (int blocks = 0, waits = 0; ended() != song && blocks < 600 * kRate / kFrames && waits < 60000;) {
            std::fill(block.begin(), block.end(), 0);
            platform::MusicEngine::mix(nullptr, reinterpret_cast<std::uint8_t*>(block.data()),
                                       static_cast<int>(block.size() * sizeof(int16_t)));
            if (samples.empty() && std::all_of(block.begin(), block.end(), [](int16_t s) { return s == 0; })) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                ++waits;
                continue;
            }
            samples.insert(samples.end(), block.begin(), block.end());
            ++blocks;
        }
        fs::remove(path);
        return samples;
    }
};

// The songs follow one another under the game: each at one loudness, within a decibel of it, with room under full
// scale; and every part of the accompaniment heard under the melody, not lost 15 LU or more below it.
TEST_P(SongLevelTest, PlaysAtTheSongsLevelWithEveryPartHeard) {
    constexpr double kSongLevel = -23;  // LUFS
    const MidiFile midi = MidiFile::read((kRuntimeDir / "music" / GetParam()).string());
    ASSERT_TRUE(midi.valid()) << midi.error();
    const std::vector<int16_t> song = voiced(midi.withNotesOf(midi.channelsWithNotes()));
    ASSERT_FALSE(song.empty()) << "the song was silent";
    EXPECT_NEAR(loudness(song, kRate), kSongLevel, 1.0);
    int peak = 0;
    for (int16_t s : song) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LT(decibels(peak / 32768.0), -6.0);
    const double melody = loudness(voiced(midi.withNotesOf({kMelody})), kRate);
    for (int part : midi.channelsWithNotes()) {
        if (part == kMelody) continue;
        EXPECT_GT(loudness(voiced(midi.withNotesOf({part})), kRate), melody - 15) << "channel " << part;
    }
}

INSTANTIATE_TEST_SUITE_P(Music, SongLevelTest, ::testing::ValuesIn(songs()), testName);

}  // namespace
