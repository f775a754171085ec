/*
 * Counts whole seconds down on a face and hides itself at the end. StartClock draws the first
 * number and schedules the tick; the tick or a caller ends the run through CloseClock.
 */
#include "Classes/Games/OxBankerGrab/ClockCtrl.h"

#include "Classes/Kit/MBitmapFont.h"

#include <fmt/format.h>

namespace OXNEWFOUR {

engine::Ref<ClockCtrl> ClockCtrl::create(std::string_view face, std::string_view digits, std::string_view charset) {
    auto clock = engine::make<ClockCtrl>();
    if (!clock->init(face, digits, charset)) return {};
    return clock;
}

bool ClockCtrl::init(std::string_view face, std::string_view digits, std::string_view charset) {
    auto sprite = engine::Sprite::create(face);
    m_face = sprite.get();
    addChild(sprite);
    auto label = MBitmapFont::create(digits, charset, 2);
    if (!label) return false;
    label->setAlignment(BitmapFontAlignment::Centre);
    m_digits = label.get();
    addChild(label, 1);
    setVisible(false);
    return true;
}

engine::Size ClockCtrl::faceSize() const {
    if (!m_face) return {};
    const engine::Rect box = m_face->getBoundingBox();
    return {box.width * getScale(), box.height * getScale()};
}

void ClockCtrl::show(int seconds) {
    // Pads to two digits: 7 is drawn as 07.
    m_digits->setString(seconds < 10 ? fmt::format("0{}", seconds) : fmt::format("{}", seconds));
}

void ClockCtrl::StartClock(int seconds) {
    m_total = seconds;
    // Drops a tick still running, so a restart counts from the new number alone.
    unschedule("clock.tick");
    if (seconds < 1) return CloseClock();
    setVisible(true);
    show(seconds);
    // The first number is already drawn, so ticks begin one lower: 3 shows 03, 02, 01, and the
    // third tick hides the clock without showing 00.
    m_remaining = seconds - 1;
    schedule("clock.tick", engine::Timing::every(1.0f), [this](float) {
        if (m_remaining <= 0) return CloseClock();
        show(m_remaining--);
    });
}

void ClockCtrl::CloseClock() {
    unschedule("clock.tick");
    m_remaining = 0;
    setVisible(false);
}

} // namespace OXNEWFOUR
