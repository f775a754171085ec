/*
 * Plays one music track and many effects through SDL_mixer, and keeps the same bookkeeping when no
 * device is open. Each started sound takes an id from one counter and gets an entry in `m_sounds`,
 * except a silent one-shot effect. Effects also hold a mixer channel, whose slot in
 * `m_out->channels` names the id that last took it. Sounds that end by themselves are not noticed
 * at once: `state` asks the mixer, and entries go when their channel is reused or `forgetStopped`
 * runs. `m_out` exists only while `m_device` is true, so code checks that flag before touching it.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr int kDefaultEffects = 32;

int mixerVolume(float own, float master) {
    return static_cast<int>(std::lround(std::clamp(own * master, 0.f, 1.f) * MIX_MAX_VOLUME));
}

} // namespace

/// What exists only while a device is open.
struct Audio::Device {
    Mix_Music* music = nullptr;
    /// Decoded effects by resolved path.
    std::map<std::string, Mix_Chunk*, std::less<>> chunks;
    /// The id that each channel plays, or `kInvalidId`.
    std::vector<int> channels;

    ~Device() {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        if (music) Mix_FreeMusic(music);
        for (const auto& [path, chunk] : chunks)
            Mix_FreeChunk(chunk);
    }

    // Safe to call with no track loaded; the null keeps `~Device` and later calls from freeing the
    // track twice.
    void freeMusic() {
        Mix_HaltMusic();
        if (music) Mix_FreeMusic(music);
        music = nullptr;
    }
};

Audio::Audio(AudioOutput output) {
    if (output == AudioOutput::Silent) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::info("No sound device ({}); running silent", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::info("No sound device ({}); running silent", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Both members must be set before `setMaxEffects`, which returns early without a device and
    // resizes `m_out->channels`.
    m_device = true;
    m_out = std::make_unique<Device>();
    setMaxEffects(kDefaultEffects);
}

Audio::~Audio() {
    if (!m_device) return;
    // Reset by hand because chunks and music must be freed while the mixer is still open; left to
    // member destruction, that would happen after `Mix_CloseAudio`.
    m_out.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int Audio::playMusic(std::string_view name, bool loop, float volume) {
    // Comes before the lookup, so the earlier track ends even when the new one is missing or fails
    // to load.
    stopMusic();
    const auto path = files().resolve(name);
    if (!path) {
        files().reportMissing(name);
        return kInvalidId;
    }
    if (m_device) {
        // The decoder is chosen by the file's content, not its name: a track whose suffix names another format
        // (an Ogg stream called ".mid") would otherwise go to a decoder that fails on every buffer, for ever.
        m_out->music = Mix_LoadMUS_RW(SDL_RWFromFile(path->c_str(), "rb"), 1);
        if (!m_out->music) {
            files().reportMissing(name, Mix_GetError());
            return kInvalidId;
        }
        Mix_VolumeMusic(mixerVolume(volume, m_musicVolume));
        // `Mix_PlayMusic` counts plays, so 1 means once; `Mix_PlayChannel` in `playEffect` counts
        // extra repeats, so there once is 0.
        if (Mix_PlayMusic(m_out->music, loop ? -1 : 1) != 0) {
            log::warning("Music {} cannot play: {}", name, Mix_GetError());
            m_out->freeMusic();
            return kInvalidId;
        }
        // A track started during `pauseAll` is held at its start; its own `paused` stays false, so
        // `resumeAll` releases it.
        if (m_allPaused) Mix_PauseMusic();
    }
    m_musicId = m_nextId++;
    const Sound& sound = m_sounds[m_musicId] = {.music = true, .loop = loop, .volume = volume, .started = ++m_starts};
    started(name, sound);
    return m_musicId;
}

void Audio::stopMusic() {
    // The id outlives a track that ended by itself, even after `forgetStopped` drops its entry, so
    // the loaded music is still freed here.
    if (m_musicId == kInvalidId) return;
    if (m_device) m_out->freeMusic();
    m_sounds.erase(m_musicId);
    m_musicId = kInvalidId;
}

int Audio::playEffect(std::string_view name, bool loop, float volume) {
    const std::filesystem::path* path = m_paths.resolve(name);
    if (!path) {
        files().reportMissing(name);
        return kInvalidId;
    }
    // No sweep of the finished sounds here: a channel's earlier sound is forgotten when the channel is taken again
    // (below), so what is kept never outgrows the channels, and a bomb's hundreds of effects cost no sweep each.
    const int id = m_nextId++;
    Sound sound{.loop = loop, .volume = volume, .started = ++m_starts};
    if (m_device) {
        Mix_Chunk* chunk = decode(name, *path);
        if (!chunk) return kInvalidId;
        // The channel is chosen first so that the effect starts at its own volume.
        int channel = Mix_GroupAvailable(-1);
        // Paused channels count as taken too. Music ranks last in the search: with music started
        // at 1 and effects at 2 and 5, the effect from 2 is stopped.
        if (channel < 0) {
            // Every channel is taken: the oldest effect gives way.
            const auto oldest = std::ranges::min_element(m_sounds, {}, [](const auto& entry) {
                return entry.second.music ? std::numeric_limits<std::uint64_t>::max() : entry.second.started;
            });
            if (oldest != m_sounds.end() && !oldest->second.music) stop(oldest->first);
            channel = Mix_GroupAvailable(-1);
        }
        if (channel >= 0) Mix_Volume(channel, mixerVolume(volume, m_effectsVolume));
        if (channel < 0 || Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
            log::warning("Effect {} cannot play: {}", name, Mix_GetError());
            return kInvalidId;
        }
        // An unused slot holds `kInvalidId`, which is never a key in `m_sounds` because ids count
        // up from 0, so erasing it does nothing.
        if (static_cast<std::size_t>(channel) < m_out->channels.size()) {
            // The channel's earlier sound is over.
            if (const int previous = m_out->channels[channel]; previous != id) m_sounds.erase(previous);
            m_out->channels[channel] = id;
        }
        sound.channel = channel;
        if (m_allPaused) Mix_Pause(channel);
    }
    started(name, sound);
    // Without a device an effect that does not loop is over at once.
    if (m_device || loop) m_sounds[id] = sound;
    return id;
}

void Audio::started(std::string_view name, const Sound& sound) const {
    if (m_startListener) m_startListener({.name = std::string(name), .music = sound.music, .volume = sound.volume});
}

const Audio::Sound* Audio::find(int id) const {
    const auto found = m_sounds.find(id);
    return found == m_sounds.end() ? nullptr : &found->second;
}

// Whether the sound has ended is asked before pausing is considered. The mixer still counts a
// paused sound as playing, so pausing alone never yields `Stopped`.
Audio::State Audio::state(int id) const {
    const Sound* sound = find(id);
    if (!sound) return State::Stopped;
    const bool paused = sound->paused || m_allPaused;
    if (!m_device) return paused ? State::Paused : State::Playing;
    if (sound->music) {
        if (!Mix_PlayingMusic()) return State::Stopped;
    } else if (!Mix_Playing(sound->channel)) {
        return State::Stopped;
    }
    return paused ? State::Paused : State::Playing;
}

void Audio::stop(int id) {
    Sound* sound = find(id);
    if (!sound) return;
    if (sound->music) {
        stopMusic();
        return;
    }
    if (m_device) {
        // An entry whose effect has ended still owns its channel number, since reuse of the
        // channel erases the entry; the halt therefore cannot cut off a newer sound.
        Mix_HaltChannel(sound->channel);
        m_out->channels[sound->channel] = kInvalidId;
    }
    m_sounds.erase(id);
}

void Audio::pause(int id) {
    Sound* sound = find(id);
    if (!sound || sound->paused) return;
    sound->paused = true;
    if (!m_device) return;
    if (sound->music) {
        Mix_PauseMusic();
    } else {
        Mix_Pause(sound->channel);
    }
}

void Audio::resume(int id) {
    Sound* sound = find(id);
    if (!sound || !sound->paused) return;
    sound->paused = false;
    // Under `pauseAll` only the sound's own flag is cleared; `resumeAll` then sets it playing.
    if (!m_device || m_allPaused) return;
    if (sound->music) {
        Mix_ResumeMusic();
    } else {
        Mix_Resume(sound->channel);
    }
}

void Audio::setVolume(int id, float volume) {
    Sound* sound = find(id);
    if (!sound) return;
    sound->volume = volume;
    applyVolume(*sound);
}

float Audio::volume(int id) const {
    const Sound* sound = find(id);
    return sound ? sound->volume : 0;
}

void Audio::applyVolume(const Sound& sound) {
    if (!m_device) return;
    if (sound.music) {
        Mix_VolumeMusic(mixerVolume(sound.volume, m_musicVolume));
    } else {
        Mix_Volume(sound.channel, mixerVolume(sound.volume, m_effectsVolume));
    }
}

void Audio::stopAll() {
    if (m_device) {
        Mix_HaltChannel(-1);
        std::ranges::fill(m_out->channels, kInvalidId);
        m_out->freeMusic();
    }
    // `m_allPaused` is left as it is, so sounds started after this are still held until
    // `resumeAll`.
    m_sounds.clear();
    m_musicId = kInvalidId;
}

void Audio::pauseAll() {
    m_allPaused = true;
    if (!m_device) return;
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void Audio::resumeAll() {
    m_allPaused = false;
    if (!m_device) return;
    // Resumed one by one, because `Mix_Resume(-1)` would also wake sounds paused on their own.
    for (const auto& [id, sound] : m_sounds) {
        if (sound.paused) continue;
        if (sound.music) {
            Mix_ResumeMusic();
        } else {
            Mix_Resume(sound.channel);
        }
    }
}

bool Audio::preload(std::string_view name) {
    const std::filesystem::path* path = m_paths.resolve(name);
    if (!path) {
        files().reportMissing(name);
        return false;
    }
    return !m_device || decode(name, *path);
}

// Needs an open device, which callers check. Names that resolve to the same path share one chunk,
// and a failed load is not stored, so the next request tries again.
Mix_Chunk* Audio::decode(std::string_view name, const std::filesystem::path& path) {
    const auto found = m_out->chunks.find(path.string());
    if (found != m_out->chunks.end()) return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        files().reportMissing(name, Mix_GetError());
        return nullptr;
    }
    m_out->chunks.emplace(path.string(), chunk);
    return chunk;
}

void Audio::unload(std::string_view name) {
    if (!m_device) return;
    const std::filesystem::path* path = m_paths.resolve(name);
    if (!path) return;
    const auto found = m_out->chunks.find(path->string());
    if (found == m_out->chunks.end()) return;
    // Freeing a chunk halts the channels that play it.
    Mix_FreeChunk(found->second);
    m_out->chunks.erase(found);
    forgetStopped();
}

void Audio::unloadAll() {
    if (!m_device) return;
    for (const auto& [path, chunk] : m_out->chunks)
        Mix_FreeChunk(chunk);
    m_out->chunks.clear();
    forgetStopped();
}

void Audio::setMusicVolume(float volume) {
    m_musicVolume = volume;
    // With no current track nothing is found, and the new master volume takes effect at the next
    // `playMusic`.
    if (const Sound* music = find(m_musicId)) applyVolume(*music);
}

void Audio::setEffectsVolume(float volume) {
    m_effectsVolume = volume;
    for (const auto& [id, sound] : m_sounds) {
        if (!sound.music) applyVolume(sound);
    }
}

void Audio::setMaxEffects(int count) {
    // Zero is refused because `Mix_AllocateChannels(0)` frees every channel, and a negative count
    // would only query the number.
    if (!m_device || count < 1) return;
    // Channels beyond the new count are halted by the mixer.
    const int allocated = Mix_AllocateChannels(count);
    m_out->channels.resize(static_cast<std::size_t>(allocated), kInvalidId);
    // Keeps each stored channel number inside the vector: going from 32 to 8 halts a sound on
    // channel 20, and its entry must go before `stop` could index slot 20.
    forgetStopped();
}

void Audio::forgetStopped() {
    std::erase_if(m_sounds, [this](const auto& entry) { return state(entry.first) == State::Stopped; });
}

Audio& audio() {
    return singleton<Audio>();
}

} // namespace engine
