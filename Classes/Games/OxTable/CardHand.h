#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Layer.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>

class CPKCard;

namespace DAZEZIRE {

/// One five-card hand of the ox table: dealt a card a call from its start point to its rest points, opened after a
/// pause, and shown with its ox badge.
class DaZezireCardCCardControl : public engine::Layer {
public:
    static constexpr std::size_t kCards = 5;
    static constexpr int kFirstCardTag = 10;
    static constexpr int kBadgeTag = 1;
    static constexpr float kDealSeconds = 1.03f;
    static constexpr float kOpenPauseSeconds = 0.9f;

    static engine::Ref<DaZezireCardCCardControl> create(float cardScale);

    void initAnimateParam(std::span<const engine::Vec2, kCards> starts, std::span<const engine::Vec2, kCards> rests);
    void setSendCardCallFunc(std::function<void()> callback) { m_sendDone = std::move(callback); }
    void setOpenCardCallFunc(std::function<void()> callback) { m_openDone = std::move(callback); }
    /// Each card shows its face when `open`, its back otherwise.
    void setCardData(std::span<const std::uint8_t> cards, bool open);
    /// Deals the next card; false when all five are out.
    bool startSendCardAnimate();
    bool isSendCardFinish() const;
    /// The hand waits, then reports that it may be opened.
    void startOpenCardAnimate();
    bool isOpenCardFinish() const { return m_opened; }
    /// The faces at their rest points, in this order, with the badge of the type.
    void showOpenResult(std::span<const std::uint8_t, kCards> cards, std::uint8_t type);
    void showGameEndSceneCard(bool visible);
    /// Back to an empty hand: every card's animation stops, so a deal cut short does not run on.
    void resetControl();
    /// The badge picture of a type: 0 for no ox, 1-9 for ox 1-9, 10 for ox-ox and the jokers' kinds.
    static int getDrawType(std::uint8_t type);

    std::size_t dealtCount() const;

private:
    bool init(float cardScale);

    std::array<CPKCard*, kCards> m_cards{};
    std::array<engine::Vec2, kCards> m_starts{};
    std::array<engine::Vec2, kCards> m_rests{};
    std::array<bool, kCards> m_dealt{};
    std::array<std::uint8_t, kCards> m_data{};
    bool m_opened = false;
    std::size_t m_nextCard = 0;
    std::function<void()> m_sendDone;
    std::function<void()> m_openDone;
};

} // namespace DAZEZIRE
