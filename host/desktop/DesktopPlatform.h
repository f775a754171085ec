#pragma once

#include <memory>
#include <string>

namespace host {

/// The desktop's stand-ins for what the device's host provides: the Java channel's answers and the sharing SDK (no
/// client installed). Keep the handle for as long as the application runs.
std::shared_ptr<void> installDesktopPlatform();

/// Opens an http or https address in the system's browser without a shell; anything else is refused with a log line.
bool openWebAddress(const std::string& url);

} // namespace host
