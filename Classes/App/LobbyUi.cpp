/*
 * Writes dialogs and waiting signs to the log; a dialog's callback is dropped without being
 * called.
 */
#include "Classes/App/LobbyUi.h"

#include "engine/core/Log.h"

namespace lobbyui {

void showDialog(std::string_view text, std::function<void()>) {
    engine::log::info("dialog: {}", text);
}

void showWaiting(double seconds) {
    engine::log::debug("waiting sign for {} s", seconds);
}

void hideWaiting() {}

void removeWaiting() {}

} // namespace lobbyui
