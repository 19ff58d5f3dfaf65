/*
 * Plays generated WAV files through AudioEngine and checks ids, states, volumes and the play log.
 * The first tests use the silent backend, where step() moves the time, so lengths can be checked
 * exactly. The later ones call init(true) on SDL's dummy driver, where sounds run in real time and
 * the tests poll and look at SDL_mixer directly. The engine is static, so the fixture starts it,
 * clears its log and ends it around each test.
 */
#include "engine/audio/AudioEngine.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/EngineHarness.h"

using engine::AudioEngine;
using engine::AudioState;

namespace {

// Writes the lowest `bytes` bytes of the value, least significant first, as RIFF requires: 0x0800
// in two bytes becomes 00 08. Higher bytes are dropped, and `bytes` must not exceed 4, the width
// of the value.
void putLe(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A mono 16-bit PCM WAV of `seconds` of a quiet square wave.
std::string wavBytes(double seconds) {
    const uint32_t rate = 22050;
    // The fraction is cut off: 0.5 seconds give 11025 samples, which is 22050 bytes of data.
    const auto samples = static_cast<uint32_t>(seconds * rate);
    std::string out = "RIFF";
    // The RIFF size counts everything after this field: 4 bytes for "WAVE", 24 for the format
    // chunk with its header and 8 for the data chunk's header make 36, plus the samples.
    putLe(out, 36 + samples * 2, 4);
    out += "WAVEfmt ";
    // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    putLe(out, 16, 4);
    putLe(out, 1, 2);         // PCM
    putLe(out, 1, 2);         // mono
    putLe(out, rate, 4);      // frames per second
    putLe(out, rate * 2, 4);  // bytes per second
    putLe(out, 2, 2);         // bytes per frame
    putLe(out, 16, 2);        // bits per sample
    out += "data";
    putLe(out, samples * 2, 4);
    // The sign flips every 50 samples, so a full wave takes 100 samples, about 220 Hz. As signed
    // 16-bit values the two levels are 2048 and -2048, a sixteenth of full scale.
    for (uint32_t i = 0; i < samples; ++i)
        putLe(out, (i / 50) % 2 ? 0x0800 : 0xf800, 2);
    return out;
}

}  // namespace

class AudioEngineTest : public EngineHarness {
protected:
    void SetUp() override {
        EngineHarness::SetUp();
        // The timing tests rely on these lengths: half a second for short.wav and one second for
        // theme.wav.
        writeFile("Music/short.wav", wavBytes(0.5));
        writeFile("Music/theme.wav", wavBytes(1.0));
        writeFile("Music/broken.mp3", "this is not an mp3 at all, just words");
        const std::string root = writableDir();
        AudioEngine::setPathResolver([root](const std::string& path) { return root + path; });
        AudioEngine::init(false);
        // The log is static, so entries could otherwise carry over and upset the tests that count
        // them.
        AudioEngine::clearPlayLog();
    }
    void TearDown() override {
        AudioEngine::end();
        AudioEngine::setPathResolver(nullptr);
        EngineHarness::TearDown();
    }
};

TEST_F(AudioEngineTest, PlaysGiveFreshIdsAndAreLogged) {
    EXPECT_TRUE(AudioEngine::isSilent());
    const int music = AudioEngine::play2d("Music/theme.wav", true, 0.6f);
    const int click = AudioEngine::play2d("Music/short.wav", false, 2.f);
    const int again = AudioEngine::play2d("Music/short.wav");
    ASSERT_NE(music, AudioEngine::kInvalidAudioId);
    // Ids rise with every play, even for the same file, so a later sound cannot be mistaken for an
    // earlier one.
    EXPECT_LT(music, click);
    EXPECT_LT(click, again);
    for (int id : {music, click, again})
        EXPECT_EQ(AudioEngine::getState(id), AudioState::Playing) << id;
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(music), 0.6f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(click), 1.f);  // clamped

    // The log keeps the order of the calls and the id that each one returned.
    const auto& log = AudioEngine::getPlayLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].path, "Music/theme.wav");
    EXPECT_TRUE(log[0].loop);
    EXPECT_FLOAT_EQ(log[0].volume, 0.6f);
    EXPECT_EQ(log[0].id, music);
    EXPECT_EQ(log[1].id, click);
    EXPECT_FALSE(log[1].loop);
}

TEST_F(AudioEngineTest, ASoundEndsAfterItsLengthUnlessItLoops) {
    const int click = AudioEngine::play2d("Music/short.wav");
    const int music = AudioEngine::play2d("Music/theme.wav", true);
    step(0.4f);
    EXPECT_EQ(AudioEngine::getState(click), AudioState::Playing);
    // 0.6 seconds have passed now, more than the clip's 0.5.
    step(0.2f);
    EXPECT_EQ(AudioEngine::getState(click), AudioState::Stopped);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(click), 0.f);  // its id is gone
    step(3.f);
    EXPECT_EQ(AudioEngine::getState(music), AudioState::Playing);
}

TEST_F(AudioEngineTest, PausedTimeDoesNotCount) {
    const int click = AudioEngine::play2d("Music/short.wav");
    const int other = AudioEngine::play2d("Music/theme.wav", true);
    step(0.3f);
    AudioEngine::pause(click);
    EXPECT_EQ(AudioEngine::getState(click), AudioState::Paused);
    EXPECT_EQ(AudioEngine::getState(other), AudioState::Playing);
    // If paused time counted, the clip would be long over at 2.3 seconds. As it is, 0.3 have been
    // played, the next step makes 0.4, still playing, and the last one makes 0.6, past the end.
    step(2.f);
    EXPECT_EQ(AudioEngine::getState(click), AudioState::Paused);
    AudioEngine::resume(click);
    step(0.1f);
    EXPECT_EQ(AudioEngine::getState(click), AudioState::Playing);
    step(0.2f);
    EXPECT_EQ(AudioEngine::getState(click), AudioState::Stopped);
}

TEST_F(AudioEngineTest, PauseAllAndResumeAll) {
    const std::vector<int> ids = {AudioEngine::play2d("Music/short.wav"),
                                  AudioEngine::play2d("Music/theme.wav", true),
                                  AudioEngine::play2d("Music/theme.wav")};
    AudioEngine::pauseAll();
    for (int id : ids)
        EXPECT_EQ(AudioEngine::getState(id), AudioState::Paused) << id;
    // Longer than every clip here, so the two that do not loop would have ended if they had kept
    // running.
    step(5.f);
    AudioEngine::resumeAll();
    for (int id : ids)
        EXPECT_EQ(AudioEngine::getState(id), AudioState::Playing) << id;
}

TEST_F(AudioEngineTest, StopAndStopAll) {
    const int a = AudioEngine::play2d("Music/theme.wav", true);
    const int b = AudioEngine::play2d("Music/theme.wav", true);
    const int c = AudioEngine::play2d("Music/short.wav", true);
    AudioEngine::stop(a);
    EXPECT_EQ(AudioEngine::getState(a), AudioState::Stopped);
    // Both ids play the same file; stopping one must not touch the other.
    EXPECT_EQ(AudioEngine::getState(b), AudioState::Playing);
    AudioEngine::stop(a);  // twice, and ids never handed out: nothing happens
    AudioEngine::stop(AudioEngine::kInvalidAudioId);
    AudioEngine::stop(12345);
    AudioEngine::stopAll();
    EXPECT_EQ(AudioEngine::getState(b), AudioState::Stopped);
    EXPECT_EQ(AudioEngine::getState(c), AudioState::Stopped);
    // Stopped ids stay stopped; a new play gets a new id.
    const int d = AudioEngine::play2d("Music/theme.wav", true);
    EXPECT_GT(d, c);
    EXPECT_EQ(AudioEngine::getState(c), AudioState::Stopped);
}

TEST_F(AudioEngineTest, MissingOrBrokenFilesGiveInvalidIds) {
    for (const char* path : {"Music/nothing.mp3", "Music/broken.mp3", ""}) {
        EXPECT_EQ(AudioEngine::play2d(path), AudioEngine::kInvalidAudioId) << path;
        EXPECT_TRUE(logged(std::string("AudioEngine: cannot play ") + path)) << path;
        EXPECT_FALSE(AudioEngine::preload(path)) << path;
    }
    // Failed plays are logged too, with the invalid id, while the three preload() calls add
    // nothing.
    ASSERT_EQ(AudioEngine::getPlayLog().size(), 3u);
    EXPECT_EQ(AudioEngine::getPlayLog()[0].id, AudioEngine::kInvalidAudioId);
    EXPECT_EQ(AudioEngine::getState(AudioEngine::kInvalidAudioId), AudioState::Error);
    // An id that was never handed out reads as Error, unlike a finished or stopped one, which
    // reads as Stopped.
    EXPECT_EQ(AudioEngine::getState(999), AudioState::Error);
    // A resolver that finds nothing reads as a missing file.
    AudioEngine::setPathResolver([](const std::string&) { return std::string(); });
    EXPECT_EQ(AudioEngine::play2d("Music/short.wav"), AudioEngine::kInvalidAudioId);
}

TEST_F(AudioEngineTest, PreloadAndVolumeChanges) {
    EXPECT_TRUE(AudioEngine::preload("Music/short.wav"));
    const int id = AudioEngine::play2d("Music/short.wav", false, 0.5f);
    AudioEngine::setVolume(id, 0.25f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.25f);
    // Volumes are clamped at the lower end as well.
    AudioEngine::setVolume(id, -1.f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.f);
    // Dropping the cached file stops what plays it.
    AudioEngine::uncache("Music/short.wav");
    EXPECT_EQ(AudioEngine::getState(id), AudioState::Stopped);
    // A file dropped from the cache can still be played; it is loaded again.
    EXPECT_NE(AudioEngine::play2d("Music/short.wav"), AudioEngine::kInvalidAudioId);
}

TEST_F(AudioEngineTest, EndAndInitAgainKeepIdsUnique) {
    const int before = AudioEngine::play2d("Music/theme.wav", true);
    AudioEngine::end();
    AudioEngine::init(false);
    EXPECT_EQ(AudioEngine::getState(before), AudioState::Stopped);
    // The id counter survives end() and init(), so an id held from before cannot suddenly mean a
    // new sound.
    EXPECT_GT(AudioEngine::play2d("Music/theme.wav", true), before);
}

// The device backend on SDL's dummy driver: real mixer channels, the same ids and states.
TEST_F(AudioEngineTest, DeviceBackendKeepsTheSameIdsAndStates) {
    writeFile("Music/blip.wav", wavBytes(0.05));
    // Has to be set before init(true), because SDL picks its driver when audio is opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(AudioEngine::init(true));
    ASSERT_FALSE(AudioEngine::isSilent());
    const int music = AudioEngine::play2d("Music/theme.wav", true, 0.5f);
    const int blip = AudioEngine::play2d("Music/blip.wav");
    ASSERT_NE(music, AudioEngine::kInvalidAudioId);
    ASSERT_NE(blip, AudioEngine::kInvalidAudioId);
    AudioEngine::pauseAll();
    EXPECT_EQ(AudioEngine::getState(music), AudioState::Paused);
    AudioEngine::resumeAll();
    EXPECT_EQ(AudioEngine::getState(music), AudioState::Playing);
    // The blip runs out on the mixer's own clock; its channel comes back.
    for (int i = 0; i < 400 && AudioEngine::getState(blip) == AudioState::Playing; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The loop above gives up after about two seconds, so this check is what reports a blip that
    // never ends.
    EXPECT_EQ(AudioEngine::getState(blip), AudioState::Stopped);
    // More sounds at once than the mixer starts with channels for.
    std::vector<int> many;
    for (int i = 0; i < 40; ++i)
        many.push_back(AudioEngine::play2d("Music/theme.wav", true));
    for (int id : many)
        EXPECT_EQ(AudioEngine::getState(id), AudioState::Playing) << id;
    AudioEngine::stop(music);
    EXPECT_EQ(AudioEngine::getState(music), AudioState::Stopped);
    EXPECT_EQ(AudioEngine::play2d("Music/nothing.mp3"), AudioEngine::kInvalidAudioId);
    // Music, blip, the 40 loops and the failed play make 43.
    EXPECT_EQ(AudioEngine::getPlayLog().size(), 43u);
}

// Leaving the game fades the sound out (OutputFade) and then the mixer pauses for real, so the music
// picks up where it stopped.
TEST_F(AudioEngineTest, OnADeviceAFadedPauseIsStillAPause) {
    writeFile("Music/loop.wav", wavBytes(12.0));
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(AudioEngine::init(true));
    // The one-second theme plays on a mixer channel, while the twelve-second loop takes the music
    // stream, so the pause can be checked on both.
    const int music = AudioEngine::play2d("Music/theme.wav", true, 0.5f);
    ASSERT_NE(music, AudioEngine::kInvalidAudioId);
    ASSERT_NE(AudioEngine::play2d("Music/loop.wav", true), AudioEngine::kInvalidAudioId);
    const auto anyPaused = [] {
        // Mix_AllocateChannels(-1) changes nothing and returns the current number of channels.
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
            if (Mix_Paused(channel))
                return true;
        }
        return false;
    };
    AudioEngine::pauseAll();
    // The state says Paused at once, although the mixer itself pauses only when the fade has
    // reached silence. The loop below waits up to about five seconds for that.
    EXPECT_EQ(AudioEngine::getState(music), AudioState::Paused);
    for (int i = 0; i < 1000 && !anyPaused(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(anyPaused()) << "paused once silent";
    EXPECT_EQ(Mix_PausedMusic(), 1) << "the stream too";
    AudioEngine::resumeAll();
    // No waiting here: resuming must lift the pause before the call returns.
    EXPECT_FALSE(anyPaused());
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_EQ(AudioEngine::getState(music), AudioState::Playing);

    // A sound started during a fade-out pauses what was fading at once and brings the output back.
    AudioEngine::pauseAll();
    const int click = AudioEngine::play2d("Music/short.wav");
    // Checked without polling, because play2d() itself must finish the pause. Otherwise the old
    // music would become audible again along with the click.
    EXPECT_TRUE(anyPaused());
    EXPECT_EQ(AudioEngine::getState(click), AudioState::Playing);
    EXPECT_EQ(AudioEngine::getState(music), AudioState::Paused);
}

// On a device a music loop streams: it holds no samples while it plays, and the stream pauses, resumes and
// stops with it. A second play while the stream is taken is decoded for that voice alone.
TEST_F(AudioEngineTest, OnADeviceALongClipStreams) {
    writeFile("Music/loop.wav", wavBytes(12.0));
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(AudioEngine::init(true));
    // Played and stopped only to get a baseline: the samples of a short effect stay cached after
    // it stops.
    const int effect = AudioEngine::play2d("Music/short.wav");
    AudioEngine::stop(effect);
    const std::size_t effectBytes = AudioEngine::getSampleBytesHeld();
    EXPECT_GT(effectBytes, 0u);

    const int first = AudioEngine::play2d("Music/loop.wav", true, 0.5f);
    ASSERT_NE(first, AudioEngine::kInvalidAudioId);
    EXPECT_EQ(AudioEngine::getSampleBytesHeld(), effectBytes);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    AudioEngine::pause(first);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    EXPECT_EQ(AudioEngine::getState(first), AudioState::Paused);
    AudioEngine::resume(first);
    EXPECT_EQ(Mix_PausedMusic(), 0);

    const int second = AudioEngine::play2d("Music/loop.wav", true);
    ASSERT_NE(second, AudioEngine::kInvalidAudioId);
    // Twelve seconds are 24 times the half-second effect, so with the effect itself about 25 times
    // the baseline is held; 20 leaves some room.
    EXPECT_GT(AudioEngine::getSampleBytesHeld(), effectBytes * 20);
    EXPECT_EQ(AudioEngine::getState(first), AudioState::Playing);
    AudioEngine::stop(second);
    // The decoded copy belonged to the second voice and is freed with it, whereas the effect's
    // samples stay.
    EXPECT_EQ(AudioEngine::getSampleBytesHeld(), effectBytes);
    EXPECT_EQ(AudioEngine::getState(first), AudioState::Playing);
    AudioEngine::stopAll();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    // The stream is free again for the next track.
    const int again = AudioEngine::play2d("Music/loop.wav", true);
    EXPECT_EQ(AudioEngine::getState(again), AudioState::Playing);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}
