#pragma once

#include <functional>
#include <string_view>

/// The lobby's overlays as the application's ports reach them.
namespace lobbyui {

void showDialog(std::string_view text, std::function<void()> onConfirm);
void showWaiting(double seconds);
void hideWaiting();
void removeWaiting();

} // namespace lobbyui
