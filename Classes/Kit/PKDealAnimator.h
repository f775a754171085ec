#pragma once

#include "Classes/Kit/CardByte.h"
#include "engine/scene/Action.h"
#include "engine/scene/Sprite.h"

#include <array>
#include <span>

/// Hears how the table-centre show of a deal goes on.
class CPKDealAnimListener {
public:
    virtual ~CPKDealAnimListener() = default;
    /// The shuffle has ended.
    virtual void onDealingStarted() = 0;
    /// The three face-down bottom cards lie on the table.
    virtual void onLordCardsPrepared() = 0;
    /// The turned bottom cards are about to fly to their slot.
    virtual void onLordCardsMovingAnimPrepared() = 0;
    virtual void onLordCardsMovingAnimFinished() = 0;
    virtual void onWildCardMovingAnimPrepared() = 0;
    virtual void onWildCardMovingAnimFinished() = 0;
};

/// The deal in the middle of an 800 x 480 table: a row of backs is laid out and gathered into the deck, backs fly
/// to the three seats while the hands are dealt, three bottom cards are set out face down and later turned over and
/// flown to their slot at the top. Every show starts by emptying the card batch, so a new deal replaces leftovers.
class CPKDealAnimator : public engine::Node {
public:
    static constexpr engine::Vec2 kDeck{400, 330};
    static constexpr int kDeckTag = 99;
    static constexpr float kVolleyInterval = 0.08f;
    /// Where a bottom card ends, scaled to fit its slot in the top bar.
    static constexpr float kSlotStep = 97 * 0.32f;
    static constexpr engine::Vec2 kSlotOrigin{264, 447};

    static engine::Ref<CPKDealAnimator> create(CPKDealAnimListener* listener);
    explicit CPKDealAnimator(CPKDealAnimListener* listener) : m_listener(listener) {}

    /// A row of `count` backs shown one a step (`duration` / `count`; 0 means one a frame), then gathered.
    void startShuffleAnim(float duration, int count);
    /// Volleys of three backs to the seats for `duration` seconds, then the bottom cards' backs.
    void startDealingAnim(float duration);
    /// Volleys until `stopDealingAnim`.
    void startDealingForeverAnim();
    void stopDealingAnim();
    /// Turns the three bottom cards over and flies them to their slot.
    void startLordCardsAnim(std::span<const CardByte, 3> cards);
    /// Shuffles five backs about, reveals the wild card under one of them and flies it to its slot; the animator
    /// then removes itself.
    void startWildCardAnim(CardByte card);

    engine::Ref<engine::Sprite> createBackCard(engine::Vec2 point, bool visible,
                                               std::string_view frame = "card_back_normal.png");
    void moveByTag(int tag, float duration, engine::Vec2 point);
    void moveAndFadeInByTag(int tag, float duration, engine::Vec2 point);
    void removeSender(engine::Node* node);
    void removeSelf();

    /// Holds every back of the show.
    engine::Node* cardBatch() const { return m_batch; }

private:
    bool init();
    void emptyBatch();
    void showNextShuffleCard();
    void sendVolley();
    void swapWildSlots();
    void revealWildCard();
    engine::Ref<engine::FiniteTimeAction> flyAndFade(engine::Vec2 to, float duration, bool fadeIn);

    int m_shuffleCount = 0;
    int m_shuffleIndex = 0;
    int m_wildShuffles = 0;
    int m_lastDistance = 0;
    engine::Node* m_batch = nullptr;
    CPKDealAnimListener* m_listener;
    static constexpr std::array<engine::Vec2, 5> kSlots{{{300, 330}, {400, 330}, {500, 330}, {200, 330}, {600, 330}}};
};
