#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Extracts a zip archive under `folder`, making the folders it names. Every name is checked before anything is
/// written: one that is absolute or climbs out with ".." refuses the whole archive. Each file is written under a
/// temporary name and renamed once it is complete and its checksum holds. Any thread.
/// Empty on success, else the reason.
std::string extractZip(const std::filesystem::path& archive, const std::filesystem::path& folder);

} // namespace engine
