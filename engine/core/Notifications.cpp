#include "engine/core/Notifications.h"

#include "engine/core/Singleton.h"

#include <vector>

namespace engine {

struct Notifications::State {
    struct Observer {
        const Owner* owner = nullptr;
        Lifetime alive;
        std::string name;
        Callback callback;
        bool removed = false;

        bool isLive() const { return !removed && !alive.expired(); }
    };

    std::vector<std::shared_ptr<Observer>> observers;
    int posting = 0;

    void purge() {
        if (posting == 0) std::erase_if(observers, [](const auto& observer) { return !observer->isLive(); });
    }
};

Notifications::Notifications() : m_state(std::make_unique<State>()) {}

Notifications::~Notifications() = default;

void Notifications::observe(const Owner& owner, std::string_view name, Callback callback) {
    for (const auto& observer : m_state->observers) {
        if (observer->owner == &owner && observer->isLive() && observer->name == name) return;
    }
    m_state->purge();
    m_state->observers.push_back(std::make_shared<State::Observer>(
        State::Observer{&owner, owner.lifetime(), std::string(name), std::move(callback)}));
}

void Notifications::forget(const Owner& owner, std::string_view name) {
    for (const auto& observer : m_state->observers) {
        if (observer->owner == &owner && observer->name == name) observer->removed = true;
    }
    m_state->purge();
}

void Notifications::forgetAll(const Owner& owner) {
    for (const auto& observer : m_state->observers) {
        if (observer->owner == &owner) observer->removed = true;
    }
    m_state->purge();
}

void Notifications::post(std::string_view name, const Value& payload) {
    // Observers added by a callback hear the next post; those removed by one are not called again.
    std::vector<std::shared_ptr<State::Observer>> listening;
    for (const auto& observer : m_state->observers) {
        if (observer->name == name && observer->isLive()) listening.push_back(observer);
    }
    ++m_state->posting;
    for (const auto& observer : listening) {
        if (observer->isLive()) observer->callback(payload);
    }
    --m_state->posting;
    m_state->purge();
}

Notifications& notifications() {
    return singleton<Notifications>();
}

} // namespace engine
