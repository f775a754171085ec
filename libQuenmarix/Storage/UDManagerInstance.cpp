// Apart from the store itself, so that whatever uses a store of its own does not need the engine's files.
#include "libQuenmarix/Storage/UDManager.h"

#include "libQuenmarix/Storage/XGFile.h"

#include "engine/core/Files.h"
#include "engine/core/Singleton.h"

UDManager::UDManager() : UDManager(engine::files().writablePath() / kFileName) {}

UDManager* UDManager::getInstance() {
    return &engine::singleton<UDManager>();
}

UDValue::Map XGFile::parseMapFile(std::string_view path) {
    const auto bytes = engine::files().read(path);
    return bytes ? parseMapText(*bytes) : UDValue::Map{};
}
