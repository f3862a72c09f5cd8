// The card sound and the songs as the program finds them beside itself, and the songs played
// through SDL2_mixer's MIDI player into SDL's disk audio driver, faster than real time.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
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

TEST(CardSoundTest, IsAShortAudible16BitPcmSnap) {
    const WaveFile wave = WaveFile::read((kRuntimeDir / "carta.wav").string());
    ASSERT_TRUE(wave.valid()) << wave.error();
    EXPECT_EQ(wave.bitsPerSample(), 16);
    EXPECT_GT(wave.seconds(), 0.02);
    EXPECT_LT(wave.seconds(), 0.3);
    EXPECT_GT(wave.peak(), 8000);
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
    static bool awaitGrowth(uintmax_t from, uintmax_t bytes) {
        for (int waited = 0; waited < 30000; waited += 5) {
            if (fs::file_size(audioFile()) >= from + bytes) return true;
            SDL_Delay(5);
        }
        return false;
    }

    static int peakBetween(uintmax_t from, uintmax_t bytes) {
        std::ifstream in(audioFile(), std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from));
        std::vector<int16_t> samples(bytes / 2);
        in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(bytes));
        int peak = 0;
        for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        return peak;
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

INSTANTIATE_TEST_SUITE_P(Music, SongPlaybackTest, ::testing::ValuesIn(songs()), testName);

}  // namespace
