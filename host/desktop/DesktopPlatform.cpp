/*
 * Connects the desktop replacements to the game's service hooks for as long as one handle lives,
 * and passes web addresses to the system's browser. Creating the handle registers the objects and
 * releasing it takes them out again.
 */
#include "host/desktop/DesktopPlatform.h"

#include "Classes/Services/ShareSdk.h"
#include "Classes/Services/WebAddress.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "host/desktop/DesktopJavaSide.h"

#include <SDL.h>

namespace host {
namespace {

struct DesktopPlatform {
    DesktopJavaSide javaSide{engine::files().writablePath() / "machine-id", copyToClipboard};
    AbsentShareSdk share;

    DesktopPlatform() {
        // The hooks receive raw pointers to members, so this object must stay where it was built.
        ToolJni::setJavaSide(&javaSide);
        IShareSdk::install(&share);
    }
    ~DesktopPlatform() {
        // A Java side that someone else has set since is left in place.
        if (ToolJni::javaSide() == &javaSide) ToolJni::setJavaSide(nullptr);
        IShareSdk::install(nullptr);
    }
};

} // namespace

std::shared_ptr<void> installDesktopPlatform() {
    // The shared_ptr<void> still remembers the real type, so the last release runs
    // ~DesktopPlatform.
    return std::make_shared<DesktopPlatform>();
}

bool openWebAddress(const std::string& url) {
    if (!isWebAddress(url)) {
        engine::log::warning("not opened, as it is no http or https address: {}", engine::log::address(url));
        return false;
    }
    // SDL hands the address to the desktop's opener as one argument of a program it runs, never through a shell.
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::log::warning("cannot open {}: {}", engine::log::address(url), SDL_GetError());
        return false;
    }
    return true;
}

} // namespace host
