/*
 * Runs a countdown on a clock face in one-second ticks. StartClock shows the full number and
 * schedules the tick; ClockPreparo draws the lower numbers, warns and shakes near the end, and at
 * zero closes the clock and tells the receiver. The resting position is kept while the clock
 * shakes, so that a stop or restart can put it back.
 */
#include "Classes/Games/Sparrow/SparrowClock.h"

#include "engine/scene/Action.h"
#include "engine/scene/NodeActions.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view kTick = "sparrow.clock";

} // namespace

engine::Ref<SparrowClockCtrl> SparrowClockCtrl::create(std::string_view face, std::string_view digits,
                                                       std::string_view charset) {
    auto clock = engine::make<SparrowClockCtrl>();
    if (!clock->init(face, digits, charset)) return nullptr;
    return clock;
}

bool SparrowClockCtrl::init(std::string_view face, std::string_view digits, std::string_view charset) {
    auto sprite = engine::Sprite::create(face);
    if (!sprite) return false;
    m_face = sprite.get();
    const engine::Size size = sprite->getContentSize();
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(false);
    sprite->setPosition({size.width / 2, size.height / 2});
    addChild(sprite);
    // The digits are optional: without the font the clock still counts and describeText still
    // answers, whereas a missing face makes create return null.
    if (auto font = MBitmapFont::create(digits, charset)) {
        m_digits = font.get();
        font->setAlignment(BitmapFontAlignment::Centre);
        font->setScale(sprite->getScale());
        font->setPosition({size.width / 2, size.height / 2 - 3 * sprite->getScale()});
        addChild(font, 1);
    }
    return true;
}

void SparrowClockCtrl::showNumber(int seconds) {
    m_shown = seconds;
    if (!m_digits) return;
    m_digits->setString(seconds > 9 ? fmt::format("{}", seconds) : fmt::format("0{}", seconds));
    m_digits->updatePosition();
}

void SparrowClockCtrl::StartClock(int seconds, int shakeFrom) {
    m_total = seconds;
    m_shakeFrom = shakeFrom;
    // A restart during the shake must first go back to the resting place; otherwise getPosition
    // below would record a shaken offset as the new one.
    if (m_shaking) setPosition(m_place);
    stopAllActions();
    unschedule(kTick);
    m_shaking = false;
    m_place = getPosition();
    m_face->setTexture("aux_clock.png");
    setVisible(true);
    showNumber(seconds);
    // The full number is already on show, so the first tick draws one less: from 3 come 02 and 01,
    // and the third tick closes the clock.
    m_left = seconds - 1;
    m_running = true;
    schedule(kTick, engine::Timing::every(1.0f), [this](float) { ClockPreparo(); });
}

void SparrowClockCtrl::ClockPreparo() {
    const int left = m_left;
    if (left >= 1 && left <= 3 && onWarning) onWarning();
    if (left == m_shakeFrom && left > 0 && !m_shaking) {
        m_shaking = true;
        m_place = getPosition();
        m_face->setTexture("aux_clock_shake.png");
        // The moves add up to zero (-10 + 20 - 20 + 20 - 20 + 10), so repeating them does not make
        // the clock drift.
        const auto shake =
            engine::Sequence::create(engine::MoveBy::create(0.05f, {-10, 0}), engine::MoveBy::create(0.1f, {20, 0}),
                                     engine::MoveBy::create(0.1f, {-20, 0}), engine::MoveBy::create(0.1f, {20, 0}),
                                     engine::MoveBy::create(0.1f, {-20, 0}), engine::MoveBy::create(0.05f, {10, 0}),
                                     engine::DelayTime::create(0.5f));
        runAction(engine::RepeatForever::create(shake));
    }
    if (left > 0) {
        showNumber(left);
        m_left = left - 1;
        return;
    }
    // Closed before the receiver is told, so that a ClockEnd which starts the clock again is not
    // undone by this close.
    CloseClock();
    if (m_receiver) m_receiver->ClockEnd();
}

void SparrowClockCtrl::CloseClock() {
    unschedule(kTick);
    stopAllActions();
    if (m_shaking) setPosition(m_place);
    m_shaking = false;
    m_running = false;
    setVisible(false);
}

std::string SparrowClockCtrl::describeText() const {
    if (!m_running) return {};
    return m_shown > 9 ? fmt::format("{}", m_shown) : fmt::format("0{}", m_shown);
}
