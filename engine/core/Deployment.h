#pragma once

#include "engine/core/Value.h"

namespace engine {

/// The operator's settings for this run, a JSON object that the host reads at start. Whoever uses a key knows its
/// default: `deployment()["logon_port"].asInt(3100)`.
const Value& deployment();
void setDeployment(Value settings);

} // namespace engine
