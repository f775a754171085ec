#pragma once

#include "engine/scene/Director.h"

#include <memory>

/// Makes the program's application object; the host calls it once, after the window and its context exist, and
/// then calls `applicationDidFinishLaunching`. The application's own folder defines it.
std::unique_ptr<engine::Application> makeApplication();
