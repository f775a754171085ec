/*
 * Checks that the audio service, the settings it stores and the volumes in the engine's player
 * agree, and where they differ on purpose. The tests act through the CGAudioHelper singleton, then
 * read the stored keys from engine::settings() and the real volume from engine::audio() by sound
 * id. A restart destroys the singleton and makes it again while the settings stay, so what the new
 * one knows comes from the stored keys.
 */
#include "Classes/Services/AudioHelper.h"
#include "engine/audio/Audio.h"
#include "engine/core/Settings.h"
#include "tests/services/ServicesFixture.h"

namespace test {
namespace {

constexpr const char* kMusic = "PlazaMusic/plazaBg.mp3";
constexpr const char* kEffect = "BaseSound/chime.mp3";

class AudioHelperTest : public ServicesTest {
protected:
    static const engine::Value& stored(std::string_view key) { return engine::settings().get(key); }
    /// A restart of the service, reading what was stored.
    static CGAudioHelper* restartService() {
        CGAudioHelper::destroyInstance();
        return CGAudioHelper::getInstance();
    }
};

TEST_F(AudioHelperTest, FirstStartWritesTheDefaultsAndPlaysAtFullVolume) {
    auto* helper = CGAudioHelper::getInstance();
    // The arguments are fallbacks that differ from the expected values, so a key that was not
    // written cannot pass.
    EXPECT_EQ(stored(CGAudioHelper::kMusicVolumeKey).asDouble(-1), 1.0);
    EXPECT_EQ(stored(CGAudioHelper::kVoiceVolumeKey).asDouble(-1), 1.0);
    EXPECT_EQ(stored(CGAudioHelper::kMusicSilenceKey).asBool(true), false);
    EXPECT_EQ(stored(CGAudioHelper::kVoiceSilenceKey).asBool(true), false);
    const int music = helper->playMusic(kMusic, true);
    ASSERT_NE(music, CGAudioHelper::kNoSound);
    EXPECT_FLOAT_EQ(engine::audio().volume(music), 1.0f);
    // Flushed: a fresh reader of the file sees the keys.
    engine::Settings reread(engine::settings().file());
    EXPECT_FALSE(reread.get(CGAudioHelper::kMusicSilenceKey).isNull());
}

TEST_F(AudioHelperTest, RestartPlaysAtFullVolumeButKeepsTheStoredVolume) {
    CGAudioHelper::getInstance()->setMusicVolume(0.3f);
    auto* helper = restartService();
    EXPECT_FLOAT_EQ(helper->getMusicVolume(), 1.0f);
    // 0.3f is not exactly 0.3 once widened to double, hence the tolerance.
    EXPECT_NEAR(stored(CGAudioHelper::kMusicVolumeKey).asDouble(), 0.3, 1e-6);
    EXPECT_FLOAT_EQ(engine::audio().volume(helper->playMusic(kMusic, true)), 1.0f);
}

TEST_F(AudioHelperTest, AVolumeSetWhileMutedIsStoredButStaysSilent) {
    auto* helper = CGAudioHelper::getInstance();
    const int music = helper->playMusic(kMusic, true);
    const int effect = helper->playVoice(kEffect);
    // Muting comes after both sounds have started, so it has to reach sounds that are already
    // playing.
    helper->setMusicSilence(true);
    helper->setVoiceSilence(true);
    helper->setMusicVolume(0.5f);
    helper->setVoiceVolume(0.7f);
    EXPECT_FLOAT_EQ(engine::audio().volume(music), 0.0f);
    EXPECT_FLOAT_EQ(engine::audio().volume(effect), 0.0f);
    EXPECT_NEAR(stored(CGAudioHelper::kMusicVolumeKey).asDouble(), 0.5, 1e-6);
    EXPECT_TRUE(helper->getMusicSilence());
    // What starts while muted starts silent, and keeps its id.
    EXPECT_FLOAT_EQ(engine::audio().volume(helper->playVoice(kEffect)), 0.0f);

    auto* again = restartService();
    EXPECT_TRUE(again->getMusicSilence());
    EXPECT_TRUE(again->getVoiceSilence());
    EXPECT_FLOAT_EQ(engine::audio().volume(again->playMusic(kMusic, true)), 0.0f);
    // Unmuting sets the volume back to 1.0.
    again->setMusicSilence(false);
    // The track that started silent is made audible in place, and at 1.0 rather than at the stored
    // 0.5.
    EXPECT_FLOAT_EQ(engine::audio().volume(again->getMusicId()), 1.0f);
}

TEST_F(AudioHelperTest, MutingEffectsSilencesOnlyTheLastOneStarted) {
    auto* helper = CGAudioHelper::getInstance();
    const int earlier = helper->playVoice(kEffect);
    const int last = helper->playVoice(kEffect);
    helper->setVoiceSilence(true);
    // Both effects are still known to the player, but the mute reaches the latest id alone; the
    // earlier one keeps its 1.0.
    EXPECT_FLOAT_EQ(engine::audio().volume(earlier), 1.0f);
    EXPECT_FLOAT_EQ(engine::audio().volume(last), 0.0f);
}

TEST_F(AudioHelperTest, NewMusicStopsTheTrackBefore) {
    auto* helper = CGAudioHelper::getInstance();
    const int first = helper->playMusic(kMusic, true);
    const int second = helper->playMusic(kMusic, false);
    EXPECT_NE(first, second);
    EXPECT_EQ(engine::audio().state(first), engine::Audio::State::Stopped);
    EXPECT_EQ(engine::audio().state(second), engine::Audio::State::Playing);
    helper->stopMusic();
    EXPECT_EQ(engine::audio().state(second), engine::Audio::State::Stopped);
    // Stopping does not clear the id, so getMusicId() may name a track that no longer plays.
    EXPECT_EQ(helper->getMusicId(), second);
}

} // namespace
} // namespace test
