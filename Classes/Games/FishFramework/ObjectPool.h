#pragma once

// The pool that bullets, coins, nets and score labels live in: a list of free objects and a list of those in use,
// both in order. Taking prefers the first free object, so what was parked first is reused first; nothing is freed
// until the pool goes, so a frame never allocates once the pool has grown to what the table needs. Taking and
// parking in one sweep (`parkIf`) cost the same however many objects are in use.

#include "engine/core/Ref.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

namespace fish {

template <class T> class ObjectPool {
public:
    using Item = engine::Ref<T>;

    /// The first free object, or a new one from `make` when none is free (null when `make` fails); it is in use.
    template <class Make> T* take(Make&& make) {
        Item item;
        if (!m_free.empty()) {
            item = std::move(m_free.front());
            m_free.pop_front();
        } else {
            item = make();
            if (!item) return nullptr;
        }
        m_busy.push_back(item);
        return item.get();
    }

    /// Moves an object in use to the end of the free list; false when it was not in use.
    bool park(T* object) {
        const auto at = std::find_if(m_busy.begin(), m_busy.end(), [&](const Item& item) { return item == object; });
        if (at == m_busy.end()) return false;
        m_free.push_back(*at);
        m_busy.erase(at);
        return true;
    }

    /// Parks everything in use, calling `each` first on every object, in order.
    template <class Each> void parkAll(Each&& each) {
        for (const Item& item : m_busy) {
            each(*item);
            m_free.push_back(item);
        }
        m_busy.clear();
    }
    void parkAll() {
        parkAll([](T&) {});
    }

    /// Parks, in one sweep, every object in use for which `parks` is true, in order; `parks` is given each object
    /// once, in order, and must not take or park.
    template <class Parks> void parkIf(Parks&& parks) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < m_busy.size(); ++i) {
            if (parks(*m_busy[i]))
                m_free.push_back(std::move(m_busy[i]));
            else if (kept++ != i)
                m_busy[kept - 1] = std::move(m_busy[i]);
        }
        m_busy.resize(kept);
    }

    /// Calls `each` on every object in use, in order; `each` may park the object it is given (and only that one).
    template <class Each> void forEachBusy(Each&& each) {
        for (std::size_t i = 0; i < m_busy.size();) {
            Item item = m_busy[i];
            each(*item);
            if (i < m_busy.size() && m_busy[i] == item) ++i;
        }
    }

    /// Forgets every object.
    void clear() {
        m_free.clear();
        m_busy.clear();
    }

    const std::vector<Item>& busy() const { return m_busy; }
    const std::deque<Item>& free() const { return m_free; }

private:
    std::deque<Item> m_free;
    std::vector<Item> m_busy;
};

} // namespace fish
