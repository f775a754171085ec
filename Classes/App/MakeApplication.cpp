/*
 * Builds the application object with the default background wait, a sleeping thread.
 */
#include "Classes/App/AppDelegate.h"

#include <memory>

std::unique_ptr<engine::Application> makeApplication() {
    return std::make_unique<AppDelegate>();
}
