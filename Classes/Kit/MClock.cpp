/*
 * Draws a countdown as a face sprite with a digit label over it. drawClock is the regular entry:
 * it compares the seconds with the limit of 5, switches between the calm and the shaking state
 * when that limit is crossed, and then updates the digits. m_shaking keeps the state between
 * calls.
 */
#include "Classes/Kit/MClock.h"

#include "engine/scene/NodeActions.h"

engine::Ref<MClock> MClock::create(std::string_view face, std::string_view shakeFace, std::string_view digits,
                                   TextureType source) {
    auto clock = engine::make<MClock>();
    if (!clock->init(face, shakeFace, digits, source)) return nullptr;
    return clock;
}

bool MClock::init(std::string_view face, std::string_view shakeFace, std::string_view digits, TextureType source) {
    m_source = source;
    m_faceName = face.empty() ? "rule_aux_clock.png" : face;
    m_shakeName = shakeFace.empty() ? "rule_aux_clock_shake.png" : shakeFace;
    m_digitName = digits.empty() ? "rule_aux_clock_num.png" : digits;
    auto sprite = engine::Sprite::create();
    // Set before showFace, which draws through this pointer.
    m_face = sprite;
    addChild(sprite);
    showFace(m_faceName);
    auto label = MBitmapFont::create(m_digitName, "0123456789", 1);
    m_digits = label;
    label->setAlignment(BitmapFontAlignment::Centre);
    label->setPosition(0, -5);
    label->setString("0");
    addChild(label);
    return true;
}

void MClock::showFace(const std::string& name) {
    if (m_source == TextureType::File)
        m_face->setTexture(name);
    else
        m_face->setSpriteFrame(name);
}

void MClock::drawClock(int seconds) {
    // The m_shaking test lets the shake start once: a count of 6, 5, 4 starts it at 5 and leaves
    // it running at 4. A later value above 5, as when a new countdown begins, ends it.
    if (!m_shaking && seconds <= 5)
        shakeClock();
    else if (m_shaking && seconds > 5)
        stopClock();
    m_digits->setString(std::to_string(seconds));
}

void MClock::shakeClock() {
    m_shaking = true;
    showFace(m_shakeName);
    // The targets are absolute, built from the position at this moment, so a clock moved during
    // the shake is drawn back to the old place.
    const engine::Vec2 rest = getPosition();
    const auto to = [&](float seconds, float dx) {
        return engine::MoveTo::create(seconds, rest + engine::Vec2{dx, 0});
    };
    // The swings take 0.5 seconds and the pause another 0.5, so the pattern repeats once a second.
    runAction(engine::RepeatForever::create(engine::Sequence::create(to(0.05f, -10), to(0.1f, 10), to(0.1f, -10),
                                                                     to(0.1f, 10), to(0.1f, -10), to(0.05f, 0),
                                                                     engine::DelayTime::create(0.5f))));
}

void MClock::stopClock() {
    m_shaking = false;
    showFace(m_faceName);
    stopAllActions();
}
