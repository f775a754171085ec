#pragma once

#include "engine/core/Value.h"

#include <filesystem>
#include <string>

namespace engine {

/// The operator's settings for this run, a JSON object that the host reads at start. Whoever uses a key knows its
/// default: `deployment()["logon_port"].asInt(3100)`.
const Value& deployment();
void setDeployment(Value settings);

/// Reads a settings file and makes it this run's. Empty on success, else one line that says what is wrong, for the
/// host to show before it ends.
std::string loadDeployment(const std::filesystem::path& file);

} // namespace engine
