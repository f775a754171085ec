#include "engine/core/Ref.h"

#include "engine/core/Singleton.h"

#include <vector>

namespace engine {
namespace {

struct FrameObjects {
    std::vector<Ref<const Counted>> held;
};

} // namespace

void Counted::drop() const {
    if (--m_uses > 0) return;
    // A destructor may hold and drop its own object once more; that must not destroy it twice.
    m_uses = 1 << 30;
    delete this;
}

void keepUntilFrameEnd(Ref<const Counted> object) {
    singleton<FrameObjects>().held.push_back(std::move(object));
}

void releaseFrameObjects() {
    auto& held = singleton<FrameObjects>().held;
    // One at a time, since a destructor may add more.
    while (!held.empty()) {
        const Ref<const Counted> last = std::move(held.back());
        held.pop_back();
    }
}

} // namespace engine
