#include "engine/core/Deployment.h"

#include "engine/core/Singleton.h"

namespace engine {
namespace {

struct DeploymentSettings {
    Value settings;
};

} // namespace

const Value& deployment() {
    return singleton<DeploymentSettings>().settings;
}

void setDeployment(Value settings) {
    singleton<DeploymentSettings>().settings = std::move(settings);
}

} // namespace engine
