/*
 * Runs one set of tests twice, against an audio output with a device and against a silent one, so
 * that callers can rely on the same ids, states and volumes from both. Each test gets a fresh pack
 * of generated tones and damaged files, read through the shared Files singleton, whose list of
 * missing names shows which sounds were refused. Where the two outputs may differ, chiefly in
 * noticing damaged data and in when a sound ends, the checks depend on silent(). A last test,
 * outside the pair, switches the driver by environment variable to show the fallback from device
 * to silence.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Singleton.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using engine::Audio;
using engine::AudioOutput;
using State = engine::Audio::State;

/// A short mono tone as a 16-bit PCM WAV file.
std::string toneWav(int milliseconds) {
    constexpr int kRate = 22050;
    // Whole samples only: 100 ms gives 22050 * 100 / 1000 = 2205 samples, or 4410 bytes of data,
    // while 10 ms gives 220, the half sample being dropped.
    const int samples = kRate * milliseconds / 1000;
    std::string wav;
    // Appends the lowest byte first, as WAV requires, whatever the byte order of the machine. The
    // value 4446 in four bytes becomes 5E 11 00 00.
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    wav += "RIFF";
    // The RIFF size counts all that follows this field: 4 bytes of "WAVE", 24 of the format chunk
    // and 8 of the data chunk's header make 36, plus two bytes a sample.
    put(36 + samples * 2, 4);
    wav += "WAVEfmt ";
    // The format chunk in its fixed order: 16 bytes long, PCM, one channel, samples a second,
    // bytes a second, bytes a frame, bits a sample. The rates and sizes must agree with each other
    // if the samples change width.
    put(16, 4), put(1, 2), put(1, 2), put(kRate, 4), put(kRate * 2, 4), put(2, 2), put(16, 2);
    wav += "data";
    put(samples * 2, 4);
    for (int i = 0; i < samples; ++i)
        put(static_cast<std::uint16_t>(2000 * std::sin(i * 0.1)), 2);
    return wav;
}

class AudioTest : public testing::TestWithParam<AudioOutput> {
protected:
    // The suffixes mislead on purpose: wave.mid holds a real wave, while noise.mid and broken.mp3
    // hold plain text. The files need to exist only when a test plays them, so writing them after
    // audio is constructed is early enough.
    AudioTest() {
        pack.write("sound/click.wav", toneWav(100));
        pack.write("sound/chip.wav", toneWav(100));
        pack.write("music/lobby.wav", toneWav(300));
        pack.write("sound/broken.mp3", "this is no sound at all");
        pack.write("music/wave.mid", toneWav(300));
        pack.write("music/noise.mid", "this is no tune at all either");
        engine::files().setRoots(pack.path(), {});
    }
    // Drops the list of missing files with the singleton, so the exact counts in one test are not
    // raised by the misses of another.
    ~AudioTest() override { engine::destroySingleton<engine::Files>(); }

    bool silent() const { return !audio.hasDevice(); }

    test::TempDir pack;
    Audio audio{GetParam()};
};

// Three requests for sound/none.mp3 and one for music/none.mp3 make two names in the list, since a
// repeated miss adds nothing.
TEST_P(AudioTest, MissingAndDamagedSoundsAreReportedOnceAndNeverPlay) {
    EXPECT_EQ(audio.playEffect("sound/none.mp3"), Audio::kInvalidId);
    EXPECT_EQ(audio.playEffect("sound/none.mp3"), Audio::kInvalidId);
    EXPECT_EQ(audio.playMusic("music/none.mp3"), Audio::kInvalidId);
    EXPECT_FALSE(audio.preload("sound/none.mp3"));
    EXPECT_EQ(audio.state(Audio::kInvalidId), State::Stopped);
    // Neither id belongs to a sound; the calls must simply do nothing.
    audio.stop(Audio::kInvalidId);
    audio.setVolume(12345, 0.5f);
    // A reference to the live list, so the checks further down see names added after this line.
    const auto& missing = engine::files().missing();
    EXPECT_EQ(missing.size(), 2u);
    EXPECT_TRUE(missing.contains("sound/none.mp3"));
    // Damage shows only when something decodes the data, so these checks are kept to the output
    // with a device.
    if (!silent()) {
        EXPECT_EQ(audio.playEffect("sound/broken.mp3", true), Audio::kInvalidId);
        EXPECT_EQ(audio.playMusic("sound/broken.mp3"), Audio::kInvalidId);
        EXPECT_TRUE(missing.contains("sound/broken.mp3"));
        EXPECT_EQ(missing.size(), 3u);
    }
}

TEST_P(AudioTest, MusicIsDecodedByWhatItHoldsNotByItsSuffix) {
    const int wave = audio.playMusic("music/wave.mid", true);
    EXPECT_NE(wave, Audio::kInvalidId) << "a wave under a tune's suffix plays as a wave";
    EXPECT_EQ(audio.state(wave), State::Playing);
    if (!silent()) {
        EXPECT_EQ(audio.playMusic("music/noise.mid"), Audio::kInvalidId) << "no decoder takes what is no tune";
        EXPECT_TRUE(engine::files().missing().contains("music/noise.mid"));
    }
}

// Covers two kinds of pause that must stay apart: one set on a single sound, and one on the whole
// output. The effects loop, so none of them ends by itself between two checks.
TEST_P(AudioTest, EffectsPauseResumeAndStopOneByOneOrAll) {
    const int a = audio.playEffect("sound/click.wav", true, 0.5f);
    const int b = audio.playEffect("sound/chip.wav", true);
    ASSERT_NE(a, Audio::kInvalidId);
    ASSERT_NE(b, a);
    EXPECT_EQ(audio.state(a), State::Playing);
    EXPECT_FLOAT_EQ(audio.volume(a), 0.5f);
    audio.setVolume(b, 0.25f);
    EXPECT_FLOAT_EQ(audio.volume(b), 0.25f);

    audio.pause(a);
    EXPECT_EQ(audio.state(a), State::Paused);
    audio.pauseAll();
    EXPECT_EQ(audio.state(b), State::Paused);
    // Started between pauseAll() and resumeAll(), it gets a valid place but has to wait for the
    // latter.
    const int during = audio.playEffect("sound/click.wav", true);
    EXPECT_EQ(audio.state(during), State::Paused) << "what starts in the background waits too";
    audio.resumeAll();
    EXPECT_EQ(audio.state(a), State::Paused) << "paused on its own, it stays paused";
    EXPECT_EQ(audio.state(b), State::Playing);
    EXPECT_EQ(audio.state(during), State::Playing);
    audio.resume(a);
    EXPECT_EQ(audio.state(a), State::Playing);

    audio.stop(a);
    EXPECT_EQ(audio.state(a), State::Stopped);
    EXPECT_EQ(audio.state(b), State::Playing);
    audio.stopAll();
    EXPECT_EQ(audio.state(b), State::Stopped);

    // An effect that does not loop is over at once when nothing plays it.
    const int once = audio.playEffect("sound/click.wav");
    EXPECT_NE(once, Audio::kInvalidId);
    // With a device the state depends on how much of the 100 ms tone has already run, so only the
    // silent output gives a fixed answer.
    if (silent()) {
        EXPECT_EQ(audio.state(once), State::Stopped);
    }
}

TEST_P(AudioTest, OneMusicTrackAtATime) {
    const int first = audio.playMusic("music/lobby.wav", true, 0.8f);
    ASSERT_NE(first, Audio::kInvalidId);
    EXPECT_EQ(audio.musicId(), first);
    EXPECT_EQ(audio.state(first), State::Playing);
    const int effect = audio.playEffect("sound/click.wav", true);

    // The same file again still counts as a new track: the first id stops and a second one takes
    // over.
    const int second = audio.playMusic("music/lobby.wav");
    EXPECT_EQ(audio.state(first), State::Stopped);
    EXPECT_EQ(audio.state(second), State::Playing);
    EXPECT_EQ(audio.state(effect), State::Playing) << "music does not stop effects";
    audio.setMusicVolume(0.5f);
    audio.setEffectsVolume(0);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.5f);
    // The track was started without a volume of its own and so reads 1, although the master for
    // music stands at 0.5.
    EXPECT_FLOAT_EQ(audio.volume(second), 1.f) << "the master scales, the sound keeps its own";

    audio.pauseAll();
    EXPECT_EQ(audio.state(second), State::Paused);
    audio.resumeAll();
    EXPECT_EQ(audio.state(second), State::Playing);
    // Stopping the track by its id must also clear musicId(), or callers would go on holding a
    // dead track as the current one.
    audio.stop(second);
    EXPECT_EQ(audio.musicId(), Audio::kInvalidId);
    EXPECT_EQ(audio.state(second), State::Stopped);
    EXPECT_EQ(audio.state(effect), State::Playing);
}

TEST_P(AudioTest, PreloadUnloadAndTheLimitOfEffects) {
    EXPECT_TRUE(audio.preload("sound/click.wav"));
    const int playing = audio.playEffect("sound/click.wav", true);
    audio.unload("sound/click.wav");
    if (!silent()) {
        EXPECT_EQ(audio.state(playing), State::Stopped) << "what is unloaded stops";
    }
    audio.unloadAll();

    // With room for two, the third effect pushes out the one that started first. All three loop,
    // so a stopped oldest one was stopped by the limit and did not just run out.
    audio.setMaxEffects(2);
    const int oldest = audio.playEffect("sound/click.wav", true);
    const int middle = audio.playEffect("sound/chip.wav", true);
    const int newest = audio.playEffect("sound/click.wav", true);
    EXPECT_EQ(audio.state(newest), State::Playing);
    EXPECT_EQ(audio.state(middle), State::Playing);
    if (!silent()) {
        EXPECT_EQ(audio.state(oldest), State::Stopped);
    }
}

TEST_P(AudioTest, AListenerHearsEverySoundThatStartsWithItsKindAndVolume) {
    std::vector<Audio::Start> heard;
    audio.setStartListener([&](const Audio::Start& start) { heard.push_back(start); });
    // A volume of 0 is still a start and has to be heard by the listener.
    audio.playMusic("music/lobby.wav", true, 0);
    audio.playEffect("sound/click.wav", false, 0.25f);
    audio.playEffect("sound/chip.wav", true);
    audio.playEffect("sound/none.mp3");
    audio.playMusic("music/none.mp3");
    // Left out without a device, where the damage is not expected to be noticed; a start there
    // would make a fourth entry.
    if (!silent()) audio.playEffect("sound/broken.mp3");
    // Fatal, because the lines below index the first three entries.
    ASSERT_EQ(heard.size(), 3u) << "what cannot start is not heard";
    EXPECT_EQ(heard[0].name, "music/lobby.wav");
    EXPECT_TRUE(heard[0].music);
    EXPECT_EQ(heard[0].volume, 0.f);
    EXPECT_EQ(heard[1].name, "sound/click.wav");
    EXPECT_FALSE(heard[1].music);
    EXPECT_FLOAT_EQ(heard[1].volume, 0.25f);
    EXPECT_FLOAT_EQ(heard[2].volume, 1.f);

    // The listener refers to a local vector, while audio belongs to the fixture and outlives it,
    // so the listener is removed before the test ends.
    audio.setStartListener({});
    EXPECT_NE(audio.playEffect("sound/click.wav"), Audio::kInvalidId) << "sounds play on without a listener";
    EXPECT_EQ(heard.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Output, AudioTest, testing::Values(AudioOutput::Device, AudioOutput::Silent),
                         [](const auto& info) { return info.param == AudioOutput::Device ? "Device" : "Silent"; });

TEST(AudioDevice, OpensOnTheDummyDriverAndRunsSilentWithout) {
    // The tests run with the dummy driver, so the device half of every test above really ran.
    EXPECT_TRUE(Audio().hasDevice());

    // Set before the Audio below is constructed, since the driver is chosen when the device is
    // opened. The last argument replaces the value already there.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        // The scope ends the silent Audio and its pack before the driver is put back.
        const test::TempDir pack;
        pack.write("click.wav", toneWav(10));
        engine::files().setRoots(pack.path(), {});
        Audio audio;
        EXPECT_FALSE(audio.hasDevice());
        const int id = audio.playEffect("click.wav", true);
        EXPECT_EQ(audio.state(id), State::Playing);
        engine::destroySingleton<engine::Files>();
    }
    // Later tests in the same process need a driver that opens. The checks above are not fatal, so
    // a failed one does not skip this line.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

} // namespace
