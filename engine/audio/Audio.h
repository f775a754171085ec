#pragma once

#include "engine/core/Files.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace engine {

/// Whether sound reaches a device. Without one (or when none opens) every call still works and keeps its state,
/// silently, so that a program runs the same with or without speakers.
enum class AudioOutput { Device, Silent };

/// Background music, one track at a time, and sound effects, each known by an id. Files are found through `Files`;
/// a missing or damaged one is reported once and gives `kInvalidId`. Main thread only.
class Audio {
public:
    static constexpr int kInvalidId = -1;
    enum class State { Stopped, Playing, Paused };

    /// A sound as it starts.
    struct Start {
        std::string name;
        bool music = false;
        /// Its own volume, as asked for (`setVolume`).
        float volume = 1;
    };
    using StartListener = std::function<void(const Start&)>;

    explicit Audio(AudioOutput output = AudioOutput::Device);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool hasDevice() const { return m_device; }

    /// Stops the music that plays and starts this one. Music stays `Playing` until it is stopped or, when it does
    /// not loop, until it ends (which a silent run never sees).
    int playMusic(std::string_view name, bool loop = true, float volume = 1);
    void stopMusic();
    /// `kInvalidId` when no music was started since the last stop.
    int musicId() const { return m_musicId; }

    /// A silent run reports an effect that does not loop as stopped at once.
    int playEffect(std::string_view name, bool loop = false, float volume = 1);

    /// These take a music or an effect id; an id that is over or unknown is ignored.
    void stop(int id);
    void pause(int id);
    void resume(int id);
    /// The sound's own volume, 0 to 1, which the master volume of its kind scales.
    void setVolume(int id, float volume);
    float volume(int id) const;
    State state(int id) const;

    void stopAll();
    /// Pauses everything, as the background does; what was paused on its own stays paused after `resumeAll`.
    void pauseAll();
    void resumeAll();

    /// Decodes an effect ahead of its first use; false when it is missing or damaged.
    bool preload(std::string_view name);
    /// Forgets a decoded effect, stopping it where it plays.
    void unload(std::string_view name);
    void unloadAll();

    void setMusicVolume(float volume);
    float musicVolume() const { return m_musicVolume; }
    void setEffectsVolume(float volume);
    float effectsVolume() const { return m_effectsVolume; }
    /// How many effects sound at once; a new one beyond that stops the oldest.
    void setMaxEffects(int count);

    /// Hears every music and effect that starts from now on, once it has started, until another listener or an
    /// empty one replaces it. For tests: what plays does not change.
    void setStartListener(StartListener listener) { m_startListener = std::move(listener); }

private:
    struct Device;
    struct Sound {
        bool music = false;
        bool loop = false;
        int channel = -1;
        float volume = 1;
        /// Paused on its own, not by `pauseAll`.
        bool paused = false;
        std::uint64_t started = 0;
    };

    /// The decoded effect, reported under `name` when it is damaged.
    Mix_Chunk* decode(std::string_view name, const std::filesystem::path& path);
    const Sound* find(int id) const;
    Sound* find(int id) { return const_cast<Sound*>(std::as_const(*this).find(id)); }
    void applyVolume(const Sound& sound);
    void forgetStopped();
    void started(std::string_view name, const Sound& sound) const;

    bool m_device = false;
    std::unique_ptr<Device> m_out;
    /// Effects are asked for by the hundred in a busy frame: their files are found once.
    ResolvedPaths m_paths;
    std::map<int, Sound> m_sounds;
    int m_nextId = 0;
    std::uint64_t m_starts = 0;
    int m_musicId = kInvalidId;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    bool m_allPaused = false;
    StartListener m_startListener;
};

Audio& audio();

} // namespace engine
