/*
 * Commits text to the engine's input method only while that is active; null means it was handed
 * over.
 */
#include "tools/drive/TextInput.h"

#include "engine/ui/InputMethod.h"

namespace drive {

std::optional<std::string> typeText(std::string_view text) {
    auto& input = engine::ui::inputMethod();
    if (!input.isActive()) return "no text field takes typing";
    input.commitText(text);
    return std::nullopt;
}

} // namespace drive
