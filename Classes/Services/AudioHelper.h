#pragma once

#include <string_view>

/// The one way the lobby and the games play music and effects. Volumes and mute switches are stored settings, so
/// that the player's choice survives a restart. Main thread only.
///
/// Starting up and unmuting set the working volume back to 1.0 whatever volume is stored; a stored volume applies
/// again only when it is set during the run. While a channel is muted a new volume is stored but sound stays at 0.
class CGAudioHelper {
public:
    static constexpr int kNoSound = -1;
    static constexpr std::string_view kMusicVolumeKey = "m_fMusicVolume";
    static constexpr std::string_view kVoiceVolumeKey = "m_fVoiceVolume";
    static constexpr std::string_view kMusicSilenceKey = "m_bMusicSilence";
    static constexpr std::string_view kVoiceSilenceKey = "m_bVoiceSilence";

    static CGAudioHelper* getInstance();
    static void destroyInstance();

    CGAudioHelper();

    /// Stops the current music first, so at most one track started here plays.
    int playMusic(std::string_view file, bool loop);
    void stopMusic();
    int playVoice(std::string_view file);
    void stopVoice(int id);
    void resumeVoice(int id);

    void setMusicSilence(bool muted);
    void setVoiceSilence(bool muted);
    bool getMusicSilence() const { return m_musicMuted; }
    bool getVoiceSilence() const { return m_voiceMuted; }
    void setMusicVolume(float volume);
    void setVoiceVolume(float volume);
    float getMusicVolume() const { return m_musicVolume; }
    float getVoiceVolume() const { return m_voiceVolume; }
    int getMusicId() const { return m_musicId; }
    int getLastVoiceId() const { return m_lastVoiceId; }

    void stopAll();

private:
    float playedMusicVolume() const { return m_musicMuted ? 0.0f : m_musicVolume; }
    float playedVoiceVolume() const { return m_voiceMuted ? 0.0f : m_voiceVolume; }
    void applyMusicVolume();
    void applyVoiceVolume();

    float m_musicVolume = 1.0f;
    float m_voiceVolume = 1.0f;
    bool m_musicMuted = false;
    bool m_voiceMuted = false;
    int m_musicId = kNoSound;
    int m_lastVoiceId = kNoSound;
};
