#include "engine/core/Ref.h"

#include "engine/core/Singleton.h"

#include <vector>

namespace engine {
namespace {

struct FrameObjects {
    std::vector<Ref<const Counted>> held;
    std::vector<std::pair<Lifetime, std::function<void()>>> after;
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

void afterFrameObjects(const Owner& owner, std::function<void()> callback) {
    singleton<FrameObjects>().after.emplace_back(owner.lifetime(), std::move(callback));
}

void releaseFrameObjects() {
    auto& frame = singleton<FrameObjects>();
    // One at a time, since a destructor may add more.
    while (!frame.held.empty()) {
        const Ref<const Counted> last = std::move(frame.held.back());
        frame.held.pop_back();
    }
    // What these callbacks add waits for the next frame's end.
    const auto after = std::exchange(frame.after, {});
    for (const auto& [alive, callback] : after)
        if (!alive.expired()) callback();
}

} // namespace engine
