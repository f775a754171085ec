#pragma once

#include <functional>
#include <string_view>

/// What the network floor asks of the lobby application above it: dialogs, scenes and the game launcher. The lobby
/// installs its implementation once at start; until then, and in tests, the calls do nothing.
class ILobbyServices {
public:
    virtual ~ILobbyServices() = default;

    /// The modal dialog; `onConfirm`, when given, runs once the player confirms or closes it.
    virtual void showDialog(std::string_view text, std::function<void()> onConfirm) = 0;
    /// The game kind of the room being played, as the navigator stored it when the room was entered; -1 when none.
    virtual int enteredGameKind() const = 0;
    /// Frees the textures and sprite frames that nothing uses, before a game loads its own.
    virtual void purgeTextureCache() = 0;
    /// Kinds that preload their pictures first show the loading scene, which then starts the game.
    virtual void showLoadingScene(int kind) = 0;
    /// Creates the engine of the kind at once (nothing for a kind it does not know).
    virtual void startGame(int kind) = 0;
    /// Leaving a room: back to the lobby's design resolution when a game switched to a small one, then to the root
    /// scene.
    virtual void restoreDesignResolution() = 0;
    virtual void popToRootScene() = 0;

    static ILobbyServices* installed() { return s_installed; }
    static void install(ILobbyServices* services) { s_installed = services; }

private:
    static inline ILobbyServices* s_installed = nullptr;
};

/// The lobby scene's side of a room.
class IPlazaSink {
public:
    virtual ~IPlazaSink() = default;

    virtual void tableConfigFinish() = 0;
    virtual void gameLogonFinish() = 0;
    virtual void serverShutdown() = 0;
};
