#pragma once

#include "engine/core/Owner.h"
#include "engine/core/Value.h"

#include <functional>
#include <memory>

namespace engine {

/// Named notifications, delivered before `post` returns. An observer may add or remove observers.
class Notifications {
public:
    using Callback = std::function<void(const Value&)>;

    Notifications();
    ~Notifications();

    /// An owner observes a name once: a second call keeps the first observer.
    void observe(const Owner& owner, std::string_view name, Callback callback);
    void forget(const Owner& owner, std::string_view name);
    void forgetAll(const Owner& owner);
    void post(std::string_view name, const Value& payload = {});

private:
    struct State;
    std::unique_ptr<State> m_state;
};

Notifications& notifications();

} // namespace engine
