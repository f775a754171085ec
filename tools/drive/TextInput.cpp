#include "tools/drive/TextInput.h"

namespace drive {

// The engine has no input method yet; typing arrives with the widgets.
std::optional<std::string> typeText(std::string_view) {
    return "not available yet";
}

} // namespace drive
