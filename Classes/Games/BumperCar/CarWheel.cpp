/*
 * Moves one highlight over the ring of car slots and enlarges the car beneath it. Both the random
 * flashes and the result run end in showAt, which remembers the enlarged car by name so that the
 * next step can shrink it again. attach has to come first: without a wheel and a highlight sprite
 * there is nothing to draw on. The run's timing lives in a WheelRun, which update advances by the
 * frame's seconds.
 */
#include "Classes/Games/BumperCar/CarWheel.h"

#include "engine/scene/Action.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Sprite.h"

#include <array>
#include <fmt/format.h>

namespace PENGPENGCAR {
namespace {

// In ring order: along the top from the left, down the right side, back along the bottom and up
// the left, so consecutive positions are neighbours.
constexpr std::array<engine::Vec2, kSlotCount> kSlots{{
    {-244.63f, 674.17f}, {-97.63f, 674.17f},  {47.26f, 674.17f},   {191.56f, 674.17f},  {338.03f, 674.17f},
    {482.92f, 674.17f},  {626.80f, 674.17f},  {772.20f, 674.17f},  {916.07f, 674.17f},  {1060.04f, 674.17f},
    {1206.69f, 674.17f}, {1206.69f, 559.19f}, {1206.69f, 444.92f}, {1206.69f, 329.50f}, {1206.69f, 215.23f},
    {1206.69f, 99.96f},  {1206.77f, -13.15f}, {1060.04f, -13.15f}, {916.07f, -13.15f},  {772.20f, -13.15f},
    {626.80f, -13.15f},  {482.92f, -13.15f},  {338.03f, -13.15f},  {193.15f, -13.15f},  {47.26f, -13.15f},
    {-97.63f, -13.15f},  {-244.63f, -13.15f}, {-244.63f, 99.96f},  {-244.63f, 215.23f}, {-244.63f, 329.50f},
    {-244.63f, 444.92f}, {-244.63f, 559.19f},
}};

constexpr int kHighlightZ = 30;
constexpr float kHighlightScale = 0.9f;

std::string carName(int position) {
    // Positions count from 0 but the last number from 1: position 9 gives "Card_Bg1_10".
    return fmt::format("Card_Bg{}_{}", position % 8, position + 1);
}

} // namespace

engine::Vec2 CarWheel::slotPoint(int position) {
    return kSlots[static_cast<std::size_t>(position) % kSlots.size()];
}

void CarWheel::attach(engine::Node* wheel) {
    m_wheel = wheel;
    if (!m_wheel) return;
    auto highlight = engine::Sprite::create("BCar_JettonArea_TouchBg.png");
    if (!highlight) return;
    highlight->setName("wheelHighlight");
    highlight->setScale(kHighlightScale);
    highlight->setVisible(false);
    m_highlight = highlight.get();
    m_wheel->addChild(highlight, kHighlightZ);
}

void CarWheel::showAt(int position) {
    if (!m_wheel || !m_highlight) return;
    // A blink still running would go on toggling the highlight after it has moved.
    m_highlight->stopAllActions();
    m_highlight->setVisible(true);
    m_highlight->setPosition(slotPoint(position));
    // The old car shrinks before the new one grows, so a step onto the same slot still ends
    // enlarged.
    if (auto* previous = m_wheel->getChildByName(m_enlarged)) previous->setScale(1);
    m_enlarged = carName(position);
    if (auto* car = m_wheel->getChildByName(m_enlarged)) car->setScale(kEnlarged);
}

void CarWheel::flashRandom() {
    // Slot 32 is never picked.
    std::uniform_int_distribution<int> position(0, kSlotCount - 2);
    showAt(position(m_random));
}

void CarWheel::update(float seconds, bool resultPhase) {
    if (!m_run.running()) return;
    // A run that outlives the result phase is dropped, not paused.
    if (!resultPhase) {
        m_run.cancel();
        return;
    }
    // One frame may yield several positions; the highlight stays on the last.
    for (const int position : m_run.advance(seconds))
        showAt(position);
}

void CarWheel::hide() {
    if (m_highlight) {
        m_highlight->stopAllActions();
        m_highlight->setVisible(false);
    }
}

void CarWheel::blinkEnd() {
    if (!m_highlight) return;
    m_highlight->stopAllActions();
    m_highlight->setVisible(true);
    // The closing step leaves the highlight visible, whatever state the blink ends in.
    m_highlight->runAction(engine::Sequence::create(engine::Blink::create(2, 4),
                                                    engine::make<engine::SetVisibility>(engine::Visibility::Show)));
    if (m_wheel)
        if (auto* car = m_wheel->getChildByName(m_enlarged)) car->setScale(1);
}

} // namespace PENGPENGCAR
