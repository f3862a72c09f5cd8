// The card sound and the songs as the program finds them beside itself, and the songs played
// through SDL2_mixer's MIDI player into SDL's disk audio driver, faster than real time.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MidiFile.h"
#include "WaveFile.h"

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

}  // namespace
