// Apart from the document itself, so that whatever parses texts alone does not need the engine's files.
#include "libQuenmarix/Storage/INICache.h"

#include "engine/core/Files.h"

namespace qz {

std::unique_ptr<INICache> INICache::createFromFile(std::string_view path) {
    auto cache = std::make_unique<INICache>();
    cache->loadFromFile(path);
    return cache;
}

void INICache::loadFromFile(std::string_view path) {
    m_path = std::string(path);
    if (!engine::files().exists(path)) return;
    if (const auto text = engine::files().read(path)) loadFromText(*text);
}

} // namespace qz
