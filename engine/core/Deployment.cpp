#include "engine/core/Deployment.h"

#include "engine/core/Files.h"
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

std::string loadDeployment(const std::filesystem::path& file) {
    const auto content = readFile(file);
    if (!content) return fmt::format("cannot read the settings file {}", file.string());
    auto settings = parseJson(*content);
    if (!settings || !settings->isMap()) return fmt::format("the settings file {} is not a JSON object", file.string());
    setDeployment(std::move(*settings));
    return {};
}

} // namespace engine
