/*
 * Draws the light's run as a marker that jumps from lamp to lamp, leaves fading copies behind and
 * blinks where it stops. The timing belongs to LightRun: update advances it, turns its events into
 * marker moves, sound and blinking, and returns the same events to the caller. attach has to come
 * first for anything to be drawn; without a marker the run still advances and its events still
 * come out.
 */
#include "Classes/Games/FowlsBeasts/LightTrack.h"

#include "Classes/Services/AudioHelper.h"
#include "engine/scene/Action.h"
#include "engine/scene/Animation.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

namespace RAZADIDUDOVOZA {
namespace {

// In lamp order: 0 to 8 along y 1005, on to 14 along x 1810, to 22 along y 79, then back along x
// 104. The order must match the outcome table.
constexpr std::array<engine::Vec2, kLampCount> kLampPoints{{
    {104, 1005},  {324, 1005},  {538, 1005}, {750, 1005}, {965, 1005}, {1178, 1005}, {1390, 1005},
    {1602, 1005}, {1810, 1005}, {1810, 852}, {1810, 692}, {1810, 538}, {1810, 385},  {1810, 230},
    {1810, 79},   {1600, 79},   {1380, 79},  {1167, 79},  {964, 79},   {750, 79},    {536, 79},
    {315, 79},    {104, 79},    {104, 230},  {104, 385},  {104, 538},  {104, 692},   {104, 847},
}};

const char* const kLightPicture = "ANIMAL_guangquanAnimate.png";
constexpr engine::Size kLightFrame{214, 153};
constexpr float kAfterimageFrame = 0.15f;
constexpr int kBlinkTag = 71;
// Afterimages lie on this layer and the marker one above, so a fresh afterimage is covered until
// the marker moves on.
constexpr int kMarkerZ = 20;

} // namespace

engine::Vec2 LightTrack::lampPoint(int lamp) {
    return kLampPoints[static_cast<std::size_t>(lamp) % kLampCount];
}

void LightTrack::attach(engine::Node* circle) {
    m_circle = circle;
    for (std::size_t frame = 0; frame < m_frames.size(); ++frame) {
        // The frames lie side by side in the picture, so the third starts at x = 2 * 214 = 428.
        auto sprite = engine::Sprite::create(kLightPicture, engine::Rect{kLightFrame.width * static_cast<float>(frame),
                                                                         0, kLightFrame.width, kLightFrame.height});
        // Leaving here means no marker is made, so moveMarker never meets a missing frame.
        if (!sprite || !sprite->getTexture()) return;
        m_frames[frame] =
            engine::SpriteFrame::create(engine::Ref<engine::Texture>(sprite->getTexture()), sprite->getTextureRect());
    }
    if (!m_circle || !m_frames[0]) return;
    auto marker = engine::Sprite::createWithSpriteFrame(m_frames[0].get());
    marker->setName("lightMarker");
    marker->setVisible(false);
    marker->setPosition(lampPoint(0));
    // This is a plain pointer that holds no reference, so the marker must stay in the circle as
    // long as the track is used.
    m_marker = marker.get();
    m_circle->addChild(marker, kMarkerZ + 1);
}

void LightTrack::start(std::uint8_t target, std::uint8_t bonus, float resultSeconds) {
    blink(false);
    m_run.start(target, bonus, resultSeconds);
}

void LightTrack::reset() {
    m_run.cancel();
    blink(false);
    if (m_marker) m_marker->setVisible(false);
}

void LightTrack::blink(bool on) {
    if (!m_marker) return;
    // The old toggle goes first, so that two never run at once and cancel each other. Stopping
    // leaves the marker shown or hidden as the last toggle had it.
    m_marker->stopActionByTag(kBlinkTag);
    if (!on) return;
    auto toggle = engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(kBlinkSeconds), engine::make<engine::SetVisibility>(engine::Visibility::Toggle)));
    toggle->setTag(kBlinkTag);
    m_marker->runAction(toggle);
}

void LightTrack::moveMarker(int lamp) {
    if (!m_marker || !m_circle) return;
    m_marker->setPosition(lampPoint(lamp));
    // A stopped blink or a reset may have left the marker hidden.
    m_marker->setVisible(true);
    // The lamp passed keeps a glow that fades through the light's five frames.
    auto afterimage = engine::Sprite::createWithSpriteFrame(m_frames[0].get());
    afterimage->setPosition(lampPoint(lamp));
    // The list is copied because the animation takes it over, while m_frames is needed again for
    // the next lamp.
    std::vector<engine::Ref<engine::SpriteFrame>> frames(m_frames.begin(), m_frames.end());
    // Five frames of 0.15 s make 0.75 s, after which the sprite removes itself and needs no
    // tracking here.
    afterimage->runAction(engine::Sequence::create(
        engine::Animate::create(engine::Animation::create(std::move(frames), kAfterimageFrame).get()),
        engine::RemoveSelf::create()));
    m_circle->addChild(afterimage, kMarkerZ);
}

std::vector<LightRun::Event> LightTrack::update(float seconds, bool resultPhase) {
    auto events = m_run.advance(seconds, resultPhase);
    for (const LightRun::Event& event : events) {
        switch (event.kind) {
        case LightRun::Event::Step:
            moveMarker(event.lamp);
            CGAudioHelper::getInstance()->playVoice("RunCircle.ogg");
            break;
        case LightRun::Event::Stop:
            if (m_marker) m_marker->setPosition(lampPoint(event.lamp));
            blink(true);
            break;
        // On the shark's lamp, Stop, SharkRun and the first Step arrive in one call, so the blink
        // just begun ends before the marker moves to lamp 1.
        case LightRun::Event::SharkRun: blink(false); break;
        }
    }
    return events;
}

} // namespace RAZADIDUDOVOZA
