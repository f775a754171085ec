/*
 * Records how to destroy each singleton, in order of making, and runs that list backwards.
 */
#include "engine/core/Singleton.h"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()>& destroyers() {
    static std::vector<void (*)()> list;
    return list;
}

} // namespace

void detail::rememberSingleton(void (*destroy)()) {
    // One destroyed alone and made again is still listed at its old place; it must move to the
    // end.
    std::erase(destroyers(), destroy);
    destroyers().push_back(destroy);
}

void destroySingletons() {
    while (!destroyers().empty()) {
        const auto destroy = destroyers().back();
        // Taken off before the call, since a destructor may make a singleton and so add to the
        // list.
        destroyers().pop_back();
        destroy();
    }
}

} // namespace engine
