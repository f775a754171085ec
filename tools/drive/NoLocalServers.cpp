#include "tools/drive/LocalServers.h"

#include "engine/core/Log.h"

namespace drive {

// This build links no stand-in servers: the client takes its default settings.
std::unique_ptr<LocalServers> startLocalServers(const std::filesystem::path&, std::uint64_t) {
    engine::log::warning("no local servers in this build; the client keeps its default settings");
    return nullptr;
}

} // namespace drive
