/*
 * Plays one music track and one-shot effects through the engine's audio, and keeps a volume and a
 * mute switch for both channels. Each setter changes the member, stores the setting, then pushes
 * the resulting level to the sound whose id is kept. New sounds start at that same level, which is
 * 0 while the channel is muted.
 */
#include "Classes/Services/AudioHelper.h"

#include "engine/audio/Audio.h"
#include "engine/core/Settings.h"
#include "engine/core/Singleton.h"

namespace {

// Flushes at each call, so building the helper flushes four times, once per setter.
void store(std::string_view key, engine::Value value) {
    engine::settings().set(key, std::move(value));
    engine::settings().flush();
}

} // namespace

CGAudioHelper* CGAudioHelper::getInstance() {
    return &engine::singleton<CGAudioHelper>();
}

void CGAudioHelper::destroyInstance() {
    engine::destroySingleton<CGAudioHelper>();
}

CGAudioHelper::CGAudioHelper() {
    const auto& stored = engine::settings();
    const float musicVolume = static_cast<float>(stored.get(kMusicVolumeKey).asDouble(1.0));
    const float voiceVolume = static_cast<float>(stored.get(kVoiceVolumeKey).asDouble(1.0));
    const bool musicMuted = stored.get(kMusicSilenceKey).asBool(false);
    const bool voiceMuted = stored.get(kVoiceSilenceKey).asBool(false);
    // The switches come last and set the working volumes to 0 or 1, each writing its key back.
    setMusicVolume(musicVolume);
    setVoiceVolume(voiceVolume);
    // With 0.4 stored and mute off, the working volume goes to 0.4 and then to 1.0, while the
    // stored volume stays 0.4.
    setMusicSilence(musicMuted);
    setVoiceSilence(voiceMuted);
}

int CGAudioHelper::playMusic(std::string_view file, bool loop) {
    stopMusic();
    m_musicId = engine::audio().playMusic(file, loop, playedMusicVolume());
    return m_musicId;
}

void CGAudioHelper::stopMusic() {
    // The id stays set after the stop, so getMusicId returns the last track's id until playMusic
    // replaces it.
    if (m_musicId != kNoSound) engine::audio().stop(m_musicId);
}

int CGAudioHelper::playVoice(std::string_view file) {
    // Only the newest effect's id is kept: a later volume or mute change reaches that one, and
    // earlier effects still sounding keep their level.
    m_lastVoiceId = engine::audio().playEffect(file, false, playedVoiceVolume());
    return m_lastVoiceId;
}

void CGAudioHelper::stopVoice(int id) {
    engine::audio().stop(id);
}

void CGAudioHelper::resumeVoice(int id) {
    engine::audio().resume(id);
}

void CGAudioHelper::setMusicSilence(bool muted) {
    m_musicMuted = muted;
    m_musicVolume = muted ? 0.0f : 1.0f;
    store(kMusicSilenceKey, muted);
    // Must follow the two assignments above, since the level is computed from them.
    applyMusicVolume();
}

void CGAudioHelper::setVoiceSilence(bool muted) {
    m_voiceMuted = muted;
    m_voiceVolume = muted ? 0.0f : 1.0f;
    store(kVoiceSilenceKey, muted);
    applyVoiceVolume();
}

void CGAudioHelper::setMusicVolume(float volume) {
    m_musicVolume = volume;
    store(kMusicVolumeKey, static_cast<double>(volume));
    applyMusicVolume();
}

void CGAudioHelper::setVoiceVolume(float volume) {
    m_voiceVolume = volume;
    store(kVoiceVolumeKey, static_cast<double>(volume));
    applyVoiceVolume();
}

void CGAudioHelper::applyMusicVolume() {
    if (m_musicId != kNoSound) engine::audio().setVolume(m_musicId, playedMusicVolume());
}

void CGAudioHelper::applyVoiceVolume() {
    if (m_lastVoiceId != kNoSound) engine::audio().setVolume(m_lastVoiceId, playedVoiceVolume());
}

void CGAudioHelper::stopAll() {
    engine::audio().stopAll();
}
