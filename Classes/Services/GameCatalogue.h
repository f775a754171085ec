#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CGameFrameEngine;

/// A texture atlas that the game's loading scene loads before the game starts.
struct PreloadAtlas {
    enum class Root {
        /// The path is under the writable directory, where the game's package is unpacked.
        Writable,
        /// The path is looked up on the search paths (the game's folder is on them once it is entered).
        SearchPath,
    };
    std::string texture;
    /// The sprite-frame list added once the texture is in; "*" adds no frames.
    std::string frames;
    Root root = Root::Writable;
};

/// One game kind as the lobby knows it.
struct GameKindEntry {
    int kindID = 0;
    /// The kind's lobby name: its button's animation folder, its package's folder ("%s_res") and its title.
    std::string name;
    std::vector<PreloadAtlas> atlases;
    /// Skeletal animations that the loading scene loads when no atlases are listed.
    std::vector<std::string> animations;
    /// Makes the kind's engine; empty for a kind that the lobby names but cannot start.
    std::function<std::unique_ptr<CGameFrameEngine>()> createEngine;

    bool startable() const { return static_cast<bool>(createEngine); }
};

/// Every game kind of the lobby: the grid, the loading scenes and the launcher read it. The application fills it at
/// start-up with the lobby's names, and each game adds its engine and preload lists as it is built.
class GameCatalogue {
public:
    /// The entry 10086 of the game list stands for the shop-link button, not a game.
    static constexpr int kShopLinkKind = 10086;

    static GameCatalogue& instance();

    /// Adds the kind, or replaces the entry of the same kind.
    void add(GameKindEntry entry);
    /// Sets the kind's engine factory, adding a nameless entry when the kind is not there yet.
    void setEngine(int kindID, std::function<std::unique_ptr<CGameFrameEngine>()> factory);
    void remove(int kindID);
    void clear();

    const GameKindEntry* find(int kindID) const;
    /// The lobby name; empty when the kind has none.
    std::string_view nameOf(int kindID) const;
    /// The engine of the kind, or null for a kind without one.
    std::unique_ptr<CGameFrameEngine> createEngine(int kindID) const;
    /// Kinds that have an engine, in the order they were added.
    std::vector<int> startableKinds() const;
    const std::vector<GameKindEntry>& entries() const { return m_entries; }

private:
    GameKindEntry* findMutable(int kindID);

    std::vector<GameKindEntry> m_entries;
};

/// Adds the lobby's names of every kind it lists; games that have an engine are then added by their own folders.
void addLobbyGameNames(GameCatalogue& catalogue);
