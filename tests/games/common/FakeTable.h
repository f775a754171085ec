#pragma once

#include "standin/room/TableGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace test {

/// A stand-in table with no room around it: messages are recorded, timers run when the test steps time.
class FakeTable final : public standin::TableContext {
public:
    struct Sent {
        ChairId chair; ///< kNoChair for the whole table
        std::uint16_t sub;
        std::vector<std::uint8_t> data;
    };

    explicit FakeTable(std::uint16_t chairs, std::uint64_t seed = 7)
        : golds(chairs, 0), m_robots(chairs, false), m_random(seed) {}

    void setRobot(ChairId chair, bool robot) { m_robots[chair] = robot; }
    /// Every chair's gold, booked by each conclude.
    std::vector<Score> golds;
    /// The gold that `score` reports for a chair, over `golds`.
    void setScore(ChairId chair, Score score) { m_scores[chair] = score; }
    /// Runs every timer due within `seconds`, in time order.
    void step(double seconds) {
        const double end = m_now + seconds;
        while (!m_timers.empty() && m_timers.begin()->first <= end) {
            auto timer = m_timers.extract(m_timers.begin());
            m_now = timer.key();
            if (!concluded || continuous) timer.mapped()();
        }
        m_now = end;
    }
    /// The messages of one sub, in order.
    std::vector<Sent> of(std::uint16_t sub) const {
        std::vector<Sent> found;
        for (const auto& message : sent)
            if (message.sub == sub) found.push_back(message);
        return found;
    }

    std::vector<Sent> sent;

    /// Hands `engine` what was sent to `chair` and to the whole table from `next` on, as the room would, and moves
    /// `next` past it; false, with a test failure, when the engine refused one.
    template <class Engine> bool deliver(Engine& engine, ChairId chair, std::size_t& next) const {
        for (; next < sent.size(); ++next) {
            const Sent& message = sent[next];
            if (message.chair != kNoChair && message.chair != chair) continue;
            if (!engine.OnEventGameMessage(message.sub, message.data.data(), message.data.size())) {
                ADD_FAILURE() << "the engine refused sub " << message.sub;
                return false;
            }
        }
        return true;
    }
    bool concluded = false;
    /// The table runs on after a conclude, as a room's continuous table does.
    bool continuous = false;
    std::vector<Score> changes;
    /// What `settle` booked, by chair, in order.
    std::vector<std::pair<ChairId, Score>> settled;
    /// How many messages were sent before the round ended.
    std::size_t sentAtConclude = 0;

    std::uint16_t chairCount() const override { return static_cast<std::uint16_t>(m_robots.size()); }
    bool occupied(ChairId chair) const override { return chair < m_robots.size(); }
    bool isRobot(ChairId chair) const override { return occupied(chair) && m_robots[chair]; }
    void send(ChairId chair, std::uint16_t sub, std::span<const std::uint8_t> payload) override {
        sent.push_back({chair, sub, {payload.begin(), payload.end()}});
    }
    void broadcast(std::uint16_t sub, std::span<const std::uint8_t> payload) override {
        sent.push_back({kNoChair, sub, {payload.begin(), payload.end()}});
    }
    void after(double seconds, std::function<void()> callback) override {
        m_timers.emplace(m_now + seconds, std::move(callback));
    }
    std::mt19937_64& random() override { return m_random; }
    Score score(ChairId chair) const override {
        if (const auto found = m_scores.find(chair); found != m_scores.end()) return found->second;
        return chair < golds.size() ? golds[chair] : 0;
    }
    /// "p" and the chair's number.
    std::string nickName(ChairId chair) const override { return occupied(chair) ? "p" + std::to_string(chair) : ""; }
    /// 70,000 and the chair's number: above 16 bits.
    std::uint32_t userId(ChairId chair) const override { return occupied(chair) ? 70'000u + chair : 0; }
    void settle(ChairId chair, Score change) override { settled.emplace_back(chair, change); }
    void conclude(std::span<const Score> scores) override {
        for (std::size_t chair = 0; chair < scores.size() && chair < golds.size(); ++chair)
            golds[chair] += scores[chair];
        concluded = true;
        changes.assign(scores.begin(), scores.end());
        sentAtConclude = sent.size();
    }

private:
    std::vector<bool> m_robots;
    std::map<ChairId, Score> m_scores;
    std::mt19937_64 m_random;
    std::multimap<double, std::function<void()>> m_timers;
    double m_now = 0;
};

} // namespace test
