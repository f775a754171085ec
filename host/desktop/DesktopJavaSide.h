#pragma once

#include "Classes/Services/ToolJni.h"
#include "engine/core/Owner.h"

#include <filesystem>
#include <functional>
#include <string>

namespace host {

/// The Java side on the desktop: it answers the network and machine-identifier requests on the next frame, as the
/// device's answers arrive later too, and copies to the system clipboard.
class DesktopJavaSide final : public IJavaSide, public engine::Owner {
public:
    /// Wi-Fi, as the lobby's update check wants it.
    static constexpr int kNetworkWifi = 1;

    /// `machineIdFile` keeps the identifier made on the first request; `copy` puts text on the clipboard.
    DesktopJavaSide(std::filesystem::path machineIdFile, std::function<bool(const std::string&)> copy);

    bool revMessage(std::string_view text, int type) override;

    /// The stored identifier, made and stored on the first call.
    const std::string& machineId();

private:
    void answer(std::string text, int type);

    std::filesystem::path m_machineIdFile;
    std::function<bool(const std::string&)> m_copy;
    std::string m_machineId;
};

/// The system clipboard through SDL; false when SDL refuses.
bool copyToClipboard(const std::string& text);

} // namespace host
