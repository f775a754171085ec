/*
 * Builds the 3D board and animates it through the phases of a round. The message handlers prepare
 * a phase: they assign the base colours, pick the winning animal and plan the spins of pointer and
 * ring. Tick then runs once a frame, reads the phase from the round clock and moves camera,
 * animals and mode effects by the share of the phase that has passed. Both sides share the last
 * result, the winner's slot and the mode timer, so a result has to be started after the round's
 * colours are assigned.
 */
#include "Classes/Games/ForestKingdom/GameManager.h"

#include "engine/scene/Action.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Events.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene3d/Model.h"

#include <fmt/format.h>

#include <cmath>

namespace FORESETKINGDOM {
namespace {

using engine::Vec3;

// The board, its camera and its two lights carry this same bit, so they have to change together.
constexpr std::uint16_t kMask = 2;
constexpr float kAnimalScale = 0.7f;
constexpr float kPi = 3.14159265f;

constexpr std::array<const char*, 6> kGems{"scene_baoshi_b.jpg", "scene_baoshi_g.jpg", "scene_baoshi_b.jpg",
                                           "scene_baoshi_r.jpg", "scene_baoshi_y.jpg", "scene_baoshi_p.jpg"};
constexpr std::array<const char*, 3> kHalos{"shexian_guangquan_r.jpg", "shexian_guangquan_g.jpg",
                                            "shexian_guangquan_y.jpg"};
constexpr std::array<const char*, 3> kBaseTextures{"color_base_r.jpg", "color_base_g.jpg", "color_base_y.jpg"};
constexpr std::array<char, 3> kBeamLetters{'R', 'G', 'Y'};

engine::Ref<engine::Sprite3D> model(const char* file, const char* texture, Vec3 at = {0, 0, 0}) {
    auto sprite = engine::Sprite3D::create(file);
    sprite->setTexture(texture);
    sprite->setPosition3D(at);
    return sprite;
}

// The two moves cancel out, so the model does not drift however long the action repeats.
engine::Ref<engine::Action> bobbing() {
    return engine::RepeatForever::create(engine::Sequence::create(engine::MoveBy3D::create(0.8f, {0, -80, 0}),
                                                                  engine::MoveBy3D::create(0.8f, {0, 80, 0})));
}

} // namespace

// Gives back a node in each case. An unknown kind yields one without a body, and a missing
// animation yields a body without loops; setState then does nothing on either.
engine::Ref<C3DAnimal> C3DAnimal::create(const AnimalTable& animals, std::int32_t kind) {
    auto animal = engine::make<C3DAnimal>();
    animal->m_kind = kind;
    const auto found = animals.find(kind);
    if (found == animals.end()) return animal;
    const AnimalData& data = found->second;
    auto body = engine::Sprite3D::create(data.file);
    body->setTexture(data.texture0);
    if (kind == kLion && !data.texture1.empty())
        if (engine::Mesh3D* mane = body->getMeshByName("shizi_toufa")) mane->setTexture(data.texture1);
    animal->m_body = body.get();
    animal->addChild(body);
    const auto animation = engine::models().loadAnimation(data.animate);
    if (!animation) return animal;
    // The order has to match the state values, because setState uses the state as the index into
    // m_loops.
    const std::array<std::pair<double, double>, 3> ranges{std::pair{data.standbyStart, data.standbyEnd},
                                                          std::pair{data.spinsStart, data.spinsEnd},
                                                          std::pair{data.danceStart, data.danceEnd}};
    for (std::size_t clip = 0; clip < ranges.size(); ++clip) {
        // The table's times are cut to whole frames, so a start of 10.7 becomes frame 10.
        const auto made = engine::Clip3D::create(animation, float(int(ranges[clip].first)),
                                                 float(int(ranges[clip].second)), float(data.frameRate));
        if (made) animal->m_loops[clip] = engine::RepeatForever::create(made);
    }
    return animal;
}

// Needs all three loops, or it leaves the animal and its recorded state as they are. The stored
// loop is cloned so that it can be run again later. Calling this with the current state restarts
// the clip, so per-frame callers must check state() first.
void C3DAnimal::setState(enC3DAnimalStatus state) {
    if (m_body == nullptr || !m_loops[0] || !m_loops[1] || !m_loops[2]) return;
    m_body->stopAllActions();
    m_state = state;
    if (state >= kStandby && state <= kDance) m_body->runAction(m_loops[state]->clone());
}

engine::Ref<C3DColorBase> C3DColorBase::create() {
    auto base = engine::make<C3DColorBase>();
    auto body = FORESETKINGDOM::model("color_base.c3b", "color_base_g.jpg");
    base->m_model = body.get();
    base->addChild(body);
    auto label = engine::Label::createWithSystemFont("", "", 50);
    label->setVisible(false);
    base->m_label = label.get();
    base->addChild(label);
    return base;
}

// A colour outside the range keeps the texture that is already there.
void C3DColorBase::setKind(std::int32_t colour) {
    if (colour >= 0 && colour < kColorCount) m_model->setTexture(kBaseTextures[static_cast<std::size_t>(colour)]);
}

// A negative number hides the label.
void C3DColorBase::showIndex(int n) {
    m_label->setString(fmt::format("{}", n));
    m_label->setVisible(n >= 0);
}

engine::Ref<CGameManager> CGameManager::create(const AnimalTable& animals, ForestGameSound& sound, RoundClock& clock) {
    auto manager = engine::make<CGameManager>(sound, clock);
    manager->build(animals);
    return manager;
}

// Clears the top bit, giving 0 to 2147483647. The scaled draws below divide by about that range
// and count on it.
std::uint32_t CGameManager::draw31() {
    return m_random() & 0x7FFFFFFF;
}

// loadBoard has to run before loadModes, which hangs one mode's node on the pointer made there.
// The camera is aimed at the root's position, so the root is placed first.
void CGameManager::build(const AnimalTable& animals) {
    const engine::Size size = getContentSize();
    setCameraMask(kMask);
    m_sound.SetEnable(true);
    m_sound.Play(0, false, true);

    m_root = engine::Node3D::create();
    m_root->setPosition3D({size.width / 2, size.height / 2, 0});
    addChild(m_root);
    // The width is narrowed by 5 percent: a 1280 x 720 board gives 1219 / 720, about 1.69, instead
    // of 1.78.
    const float aspect = (size.width / 1.05f) / size.height;
    m_camera = engine::Camera3D::createPerspective(60, aspect, 1, 10000);
    m_camera->setCameraFlag(kMask);
    m_camera->setPosition3D(engine::Camera3D::defaultPosition());
    m_camera->lookAt(m_root->getPosition3D());
    addChild(m_camera);
    auto ambient = engine::Light3D::createAmbient({200, 200, 200});
    ambient->setLightFlag(kMask);
    auto sun = engine::Light3D::createDirectional({0, -1, 0}, {200, 200, 200});
    sun->setIntensity(0.8f);
    sun->setLightFlag(kMask);
    addChild(ambient);
    addChild(sun);

    const Vec3 target = m_root->getPosition3D();
    // The four poses start out equal. m_pose is what the camera shows, TickStart copies from m_to,
    // TickEnd copies from m_from, and TickFree moves away from m_base, which OnSubGameFree
    // refills.
    for (CameraPose* pose : {&m_pose, &m_from, &m_to, &m_base}) {
        *pose = CameraPose{.distance = 1250, .yaw = kPi, .pitch = 0.78f};
        pose->targetX = target.x, pose->targetY = target.y, pose->targetZ = target.z;
    }
    m_board = engine::Node3D::create();
    m_ring = engine::Node3D::create();
    m_root->addChild(m_board);
    m_root->addChild(m_ring);
    loadBoard();
    loadAnimals(animals);
    loadModes(animals);
    SetQiangbiAnimation(true, 0);
    // Whoever joins in a free phase sees the board from its camera at once.
    UpdataCamera();
    // The board takes the touches that reach it and does nothing with them.
    auto touches = engine::TouchListener::create();
    touches->onTouchBegan = [](const engine::Touch&) { return true; };
    engine::eventDispatcher().addListener(touches, this);
}

void CGameManager::loadBoard() {
    m_board->addChild(model("animal_scene.c3b", "animal_scene.jpg"));
    m_board->addChild(model("scene_light_di.c3b", "scene_light_di.jpg"));
    m_flash = model("scene_light_flash.c3b", "scene_light_flash.png");
    m_board->addChild(m_flash);
    m_gem = model("scene_baoshi.c3b", "scene_baoshi_b.jpg");
    m_board->addChild(m_gem);
    // Both models make one full turn in ten seconds, in opposite directions; whole turns let the
    // repeat join without a jump.
    auto down = model("point_yun_d.c3b", "point_yun_d.png", {0, -277, 0});
    down->runAction(engine::RepeatForever::create(engine::RotateBy3D::create(10, -360)));
    m_board->addChild(down);
    auto up = model("point_yun_u.c3b", "point_yun_u.png", {0, -267, 0});
    up->runAction(engine::RepeatForever::create(engine::RotateBy3D::create(10, 360)));
    m_board->addChild(up);
    m_board->addChild(model("point_base.c3b", "point_y.jpg"));
    m_pointer = engine::Node3D::create();
    m_pointer->addChild(model("point_model.c3b", "point_y.jpg"));
    m_board->addChild(m_pointer);
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        // Slots are spaced evenly around a circle of radius 438, with slot 0 at (0, 60, 438). The
        // animals use the same angles on a wider circle.
        const float a = 2 * kPi * float(i) / float(kSlotCount);
        auto base = C3DColorBase::create();
        base->setPosition3D({438 * std::sin(a), 60, 438 * std::cos(a)});
        base->setRotationY(float(i * 360 / kSlotCount));
        m_bases[i] = base;
        m_board->addChild(base);
        // Scales the draw to 0, 1 or 2: the largest draw gives 2.9, cut to 2, so colour 2 comes
        // slightly less often than the others. The product needs 64 bits, since 2147483647 * 29
        // does not fit in 32. These colours hold until a round assigns its own.
        m_slotColours[i] = std::clamp(static_cast<std::int32_t>(std::int64_t{draw31()} * 29 / 10 / 2147483647), 0, 2);
        setBaseColour(i, m_slotColours[i]);
    }
}

// kRingKinds fixes which kind stands in which slot, so a slot number is enough to name a winner.
// The animals are children of the ring and turn with it, and their positions are relative to its
// centre.
void CGameManager::loadAnimals(const AnimalTable& animals) {
    for (std::size_t j = 0; j < kSlotCount; ++j) {
        const float a = 2 * kPi * float(j) / float(kSlotCount);
        const Vec3 at{589 * std::sin(a), 0, 589 * std::cos(a)};
        auto base = model("animal_base.c3b", "animal_base.jpg", at);
        // The fixed 15 degrees per slot agrees with the angle above only for 24 slots, as 360 / 24
        // = 15. The animal gets the same turn plus half a circle.
        base->setRotationY(float(15 * j % 360));
        m_ring->addChild(base);
        auto animal = C3DAnimal::create(animals, kRingKinds[j]);
        animal->setPosition3D(at);
        animal->setScale(kAnimalScale);
        animal->setRotationY(float((15 * j + 180) % 360));
        animal->setState(kStandby);
        m_animals[j] = animal;
        m_ring->addChild(animal, 1);
    }
}

// Each mode's effect hangs on its own hidden node, so showing or clearing an effect is one
// setVisible call. The index is the node's number in m_modes, which tickEndMode uses directly.
void CGameManager::loadModes(const AnimalTable& animals) {
    for (std::size_t mode = 0; mode < m_modes.size(); ++mode) {
        m_modes[mode] = engine::Node3D::create();
        m_modes[mode]->setVisible(false);
        // Mode 1 turns with the pointer.
        (mode == 1 ? m_pointer : m_board)->addChild(m_modes[mode]);
    }
    m_modes[1]->addChild(model("shexian_zhuanpan.c3b", "shexian_zhuanpan.jpg", {0, 100, 0}));
    m_halo = model("shexian_guangquan.c3b", "shexian_guangquan_r.jpg", {0, 100, 0});
    m_modes[1]->addChild(m_halo);
    m_beam = model("shexian.c3b", "shexian_0.png", {0, 100, 0});
    m_modes[1]->addChild(m_beam);

    m_modes[2]->setPosition3D({0, 80, 0});
    // The carousel's animals all stand on the same spot, so one at most should be visible; the
    // lion is the first.
    for (std::int32_t kind = 0; kind < kAnimalCount; ++kind) {
        auto animal = C3DAnimal::create(animals, kind);
        animal->setScale(0.6f);
        animal->setState(kStandby);
        animal->setVisible(kind == kLion);
        m_carousel[kind] = animal;
        m_modes[2]->addChild(animal);
    }
    auto crown = model("bonus_model.c3b", "bonus_model.jpg", {0, 300, 0});
    crown->setRotationY(180);
    crown->runAction(bobbing());
    m_modes[3]->addChild(crown);
    auto tv = model("tv_model.c3b", "tv_model.jpg", {0, 300, 0});
    tv->setRotationY(180);
    tv->runAction(bobbing());
    m_modes[4]->addChild(tv);
    // The number is a separate model with the same place and the same bobbing as the one before
    // it, so the two move together while the number's texture changes.
    m_number = model("tv_model_number.c3b", "tv_model_number.jpg", {0, 300, 0});
    m_number->setRotationY(180);
    m_number->setTexture("tv_model_number_1.png");
    m_number->runAction(bobbing());
    m_modes[4]->addChild(m_number);

    // The cache outlives this board, so a later visit reuses the animation. Frames missing from
    // the sprite cache are left out; with all six, a loop takes 6 * 0.08 = 0.48 seconds.
    auto& cache = engine::animationCache();
    if (!cache.hasAnimation("shandian")) {
        auto animation = engine::Animation::create();
        for (int frame = 1; frame <= 6; ++frame)
            if (auto* sprite =
                    engine::spriteFrameCache().getSpriteFrameByName(fmt::format("shandian{:03d}.png", frame)))
                animation->addSpriteFrame(sprite);
        animation->setDelayPerUnit(0.08f);
        animation->setRestoreOriginalFrame(false);
        cache.addAnimation(animation, "shandian");
    }
    auto lightning = engine::Sprite::createWithSpriteFrameName("shandian001.png");
    lightning->setAnchorPoint({0.5f, 0});
    lightning->setScale(2);
    if (auto* animation = cache.getAnimation("shandian"))
        lightning->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    m_lightning = lightning.get();
    m_modes[5]->addChild(lightning);
}

void CGameManager::setBaseColour(std::size_t slot, std::int32_t colour) {
    if (slot < kSlotCount) m_bases[slot]->setKind(colour);
}

void CGameManager::UpdataCamera() {
    const Eye eye = eyeOf(m_pose);
    m_camera->setPosition3D({eye.x, eye.y, eye.z});
    m_camera->lookAt({m_pose.targetX, m_pose.targetY, m_pose.targetZ});
}

// The phase step runs before the clock advances, so it sees the time reached by the previous
// frame. The spins step after it, so a spin planned in this frame also starts in it. The delta is
// limited, so after a long pause the clock and the animations go on from where they were instead
// of leaping ahead.
void CGameManager::Tick(std::int64_t, std::int64_t delta) {
    delta = std::clamp<std::int64_t>(delta, 0, kMaxFrameMs);
    switch (m_clock.phase()) {
    case kPhaseBetting: TickStart(); break;
    case kPhaseResult: TickEnd(delta); break;
    case kPhaseFree: TickFree(); break;
    default: break;
    }
    m_clock.tick(delta);
    const BoardSpins::Frame frame = m_spins.step(delta);
    // A frame carries an angle just for the part that is turning; the other keeps its rotation.
    if (frame.point) m_pointer->setRotationY(*frame.point);
    if (frame.ring) m_ring->setRotationY(*frame.ring);
    QiangbiAnimationUpdate(delta);
    updateUVAnimation(delta);
}

void CGameManager::TickStart() {
    m_sound.Play(1, true, true);
    const std::int64_t e = m_clock.elapsed();
    const std::int64_t p = m_clock.total() / 10;
    // During the first tenth of betting the new colours run around the bases. With a total of
    // 20000, p is 2000: at 1000 ms slot 11 is painted, at 1999 ms slot 21. Slow frames skip slots
    // and the last ones are not reached, so the pass after the sweep paints the whole circle once.
    // The check on p prevents a division by zero.
    if (e < p && p > 0) {
        setBaseColour(static_cast<std::size_t>(e * 22 / p), m_slotColours[static_cast<std::size_t>(e * 22 / p)]);
    } else if (m_sweep) {
        m_sweep = false;
        for (std::size_t slot = 0; slot < kSlotCount; ++slot)
            setBaseColour(slot, m_slotColours[slot]);
    }
    m_pose.distance = m_to.distance;
    m_pose.pitch = m_to.pitch;
    m_pose.targetX = m_to.targetX, m_pose.targetY = m_to.targetY, m_pose.targetZ = m_to.targetZ;
    UpdataCamera();
}

void CGameManager::TickEnd(std::int64_t delta) {
    m_sound.Play(2, true, true);
    // The mode step goes first: it may plan the next light's spin before the signal is handled.
    if (m_winner) tickEndMode(delta);
    if (m_spins.signal()) {
        m_spins.takeSignal();
        const int mode = m_result.mode;
        if (mode == kModeLights) {
            // Once the lights mode has started, the index stays at -100 until the first light
            // spins, so a signal before that belongs to the main result. Later the index names the
            // light whose spin was planned last.
            const bool main = m_lightIndex == -100 || m_lightIndex < 0;
            const tagLight light = main ? tagLight{m_result.animal, m_result.colour}
                                        : m_result.lights[static_cast<std::size_t>(m_lightIndex)];
            m_sound.Play(ForestGameSound::itemSound(light.animal, light.colour), false, false);
        } else if (mode != kModeColour && mode != kModeAnimal) {
            m_sound.Play(ForestGameSound::itemSound(m_result.animal, m_result.colour), false, true);
        }
    }
    m_pose.distance = m_from.distance;
    m_pose.pitch = m_from.pitch;
    m_pose.targetX = m_from.targetX, m_pose.targetY = m_from.targetY, m_pose.targetZ = m_from.targetZ;
    UpdataCamera();
}

// In the single mode the camera closes in on the winner over the first 40 percent of the phase.
// With a total of 10000 and 2000 ms gone, s is 0.5, so a distance of 1250 has come down to 875 on
// its way to 500. After 4000 ms the camera is left alone and keeps its last pose until betting
// begins.
void CGameManager::TickFree() {
    if (!m_winner) return;
    tickFreeMode();
    if (m_result.mode != kModeSingle) return;
    const double total = m_clock.total();
    const double e = double(m_clock.elapsed());
    if (total <= 0 || e >= 0.4 * total) return;
    const float s = float(e / (0.4 * total));
    m_pose.distance = m_base.distance + (500 - m_base.distance) * s;
    m_pose.pitch = m_base.pitch + (0.25f - m_base.pitch) * s;
    m_pose.yaw = m_base.yaw + (kPi - m_base.yaw) * s;
    m_pose.targetX = m_base.targetX, m_pose.targetZ = m_base.targetZ;
    m_pose.targetY = m_base.targetY + 80 * s;
    UpdataCamera();
}

// Needs a winner, which TickEnd checks. Each mode uses m_modeTimer in its own way, which is why
// startResult sets it back to zero.
void CGameManager::tickEndMode(std::int64_t delta) {
    const std::int64_t total = m_clock.total(), left = m_clock.left(), e = total - left;
    C3DAnimal* winner = m_animals[*m_winner].get();
    switch (m_result.mode) {
    case kModeSingle:
        // Pulses the winner in the last half second: the scale is 0.84 at 299 ms left and shrinks
        // to 0.7 at 0. OnSubGameFree sets the plain scale again.
        if (left < 500 && left >= 0) winner->setScale(kAnimalScale * (1 + 0.2f * float(left % 300) / 300));
        break;
    case kModeColour:
        if (e > 1000) {
            if (!m_haloShown) {
                m_haloShown = true;
                m_haloIndex = 0;
            }
            m_modes[1]->setVisible(true);
            if (e < 2000) {
                // Grows the effect from nothing to full size in one second, for example 0.5 at
                // 1500 ms. The halo starts changing colour after that, and OnSubGameFree puts the
                // result's colour in place.
                m_modes[1]->setScale(float(e - 1000) / 1000);
            } else {
                m_modes[1]->setScale(1);
                m_modeTimer += delta;
                if (m_modeTimer > 200) {
                    m_modeTimer = 0;
                    m_haloIndex = (m_haloIndex + 1) % 3;
                    m_halo->setTexture(kHalos[m_haloIndex]);
                }
            }
        }
        break;
    case kModeAnimal: {
        // The number of 500 ms steps in the first 95 percent of the phase. A total of 10000 gives
        // 19, so the carousel runs from 1000 to 9500 ms, and a change after 9000 ms shows the
        // result's animal instead of a random one.
        const std::int64_t m = std::int64_t(0.95 * double(total) / 500);
        if (e > 1000 && e < 500 * m) {
            m_modes[2]->setVisible(true);
            if (m_modeTimer + delta > 500) {
                m_modeTimer = 0;
                // Scales the draw to 0 to 3: the largest gives about 3.9, cut to 3.
                std::int32_t shown = static_cast<std::int32_t>(std::int64_t{draw31()} * 39 / 10 / 2147483648ll);
                if (e > 500 * m - 500) {
                    shown = m_result.animal;
                    m_sound.Play(6 + static_cast<std::size_t>(shown), false, true);
                }
                for (std::int32_t kind = 0; kind < kAnimalCount; ++kind)
                    m_carousel[kind]->setVisible(kind == shown);
            } else {
                m_modeTimer += delta;
            }
            // One full turn per step, for example 180 degrees at 250 ms. The hidden animals turn
            // as well, so a swap does not break the movement.
            for (auto& animal : m_carousel)
                animal->setRotationY(float(m_modeTimer * 360 / 500));
        } else {
            for (auto& animal : m_carousel)
                animal->setRotationY(180);
        }
        break;
    }
    case kModeCrown:
        m_sound.Play(31, false, true);
        if (e > 1100) m_modes[3]->setVisible(true);
        break;
    case kModeLights: {
        const std::int64_t n = static_cast<std::int64_t>(m_result.lightCount());
        if (e > 1000) {
            m_modes[4]->setVisible(true);
            if (!m_modeStarted) {
                m_modeStarted = true;
                m_lightIndex = -100;
                m_sound.Play(26, false, true);
            }
        }
        m_modeTimer += delta;
        // The last 7000 ms per light are kept for the light spins. With a total of 30000 and three
        // lights, random numbers flicker until 9000 ms and the lights follow at about 9000, 16000
        // and 23000 ms.
        if (e < total - 7000 * n) {
            if (m_modeTimer >= 500) {
                m_modeTimer = 0;
                // Gives 1 to 10; the largest draw alone would give 11, which the limit below turns
                // into 10.
                const auto shown = std::int64_t{draw31()} * 10 / 2147483647 + 1;
                m_number->setTexture(fmt::format("tv_model_number_{}.png", std::min<std::int64_t>(shown, 10)));
            }
        } else if (m_modeStarted) {
            if (m_lightIndex == -100) {
                // Set to the count, not the last index, because SetTickEndmode4 lowers it before
                // use.
                m_lightIndex = n;
                m_modeTimer = 0;
                SetTickEndmode4();
            } else if (m_modeTimer >= 7000) {
                m_modeTimer = 0;
                SetTickEndmode4();
            }
        }
        break;
    }
    case kModeLightning:
        if (!m_modeStarted) {
            m_modeStarted = true;
            m_modes[5]->setVisible(true);
            m_sound.Play(35, false, true);
            m_sound.Play(27, false, true);
        }
        if (e > 4000) m_modes[5]->setVisible(false);
        break;
    default: break;
    }
}

// Plays the lights from last to first: with three lights the index goes 2, 1, 0 and the number
// shows 3, 2, 1. Below zero there is nothing left to spin, and further calls return at once.
void CGameManager::SetTickEndmode4() {
    if (--m_lightIndex < 0) return;
    const auto m = static_cast<std::size_t>(m_lightIndex);
    if (m >= kMaxLights) return;
    m_number->setTexture(fmt::format("tv_model_number_{}.png", std::min<std::size_t>(m + 1, 11)));
    const tagLight& light = m_result.lights[m];
    const std::size_t base = baseOfColour(m_slotColours, light.colour, [this] { return draw31(); });
    const std::size_t slot = ringSlotOfAnimal(light.animal, [this] { return draw31(); });
    const SpinPlan point = lightPointPlan(m_pointer->getRotationY(), base);
    m_spins.setPoint(point.from, point.to, point.duration);
    // The old winner must be put back before the new one is chosen, because chooseWinner records
    // the animal's current place as its home. The same slot may win twice in a row.
    sendWinnerHome();
    chooseWinner(slot);
    const SpinPlan ring = lightRingPlan(m_ring->getRotationY(), base, slot);
    m_spins.setRing(ring.from, ring.to, ring.duration);
}

// Runs the winner's way to the middle by shares of the free phase: up to 10 percent it leaves its
// place, up to 30 percent it moves to the ring's centre, and then it dances there. With a total of
// 10000 and 2000 ms gone, f is 0.5 and the scale is 0.7 * 2 / 3, about 0.47. A zero total returns
// early because the steps divide by it.
void CGameManager::walkAndDance(bool showMarker) {
    C3DAnimal* winner = m_animals[*m_winner].get();
    const double total = m_clock.total();
    const double e = double(m_clock.elapsed());
    if (total <= 0) return;
    const Vec3 from = m_winnerAt;
    if (e < 0.1 * total) {
        winner->setPosition3D(from + Vec3{0, 0, float(50 * e / (0.2 * total))});
    } else if (e < 0.3 * total) {
        const float f = float((e - 0.1 * total) / (0.2 * total));
        const Vec3 raised = from + Vec3{0, 50, 0};
        winner->setPosition3D(raised + (Vec3{0, 50, 0} - raised) * f);
        winner->setRotationY(m_winnerTurn * f);
        winner->setScale(kAnimalScale * float(e / (0.3 * total)));
    } else {
        winner->setPosition3D({0, 50, 0});
        // The animal turns with the ring, so the ring's angle is taken off again: with the ring at
        // 90 it gets 450, which adds up to 540, the same as 180. It therefore faces one way
        // wherever the ring stopped.
        winner->setRotationY(540 - std::fmod(m_ring->getRotationY(), 360.0f));
        // Starting the dance on each frame would keep resetting it to its first frame.
        if (winner->state() != kDance) winner->setState(kDance);
        if (showMarker && !m_markerShown) {
            m_markerShown = true;
            m_modes[0]->setVisible(true);
        }
    }
}

void CGameManager::tickFreeMode() {
    const std::int64_t left = m_clock.left();
    // The stop comes after the play, so the sound ends silent in the last half second although
    // this runs on every frame.
    const auto soundFor = [&](std::size_t index) {
        m_sound.Play(index, false, true);
        if (left < 500) m_sound.Stop(index);
    };
    switch (m_result.mode) {
    case kModeSingle:
        soundFor(28);
        walkAndDance(true);
        break;
    case kModeLightning:
        soundFor(33);
        walkAndDance(false);
        break;
    case kModeColour: soundFor(29); break;
    case kModeAnimal: soundFor(30); break;
    case kModeCrown:
        // This sound was started in the result phase, so here it just has to end.
        if (left < 500) m_sound.Stop(31);
        break;
    case kModeLights: soundFor(32); break;
    default: break;
    }
}

// Also turns off the beam animation, which updateUVAnimation skips while the colour is -1.
void CGameManager::SetModeNodesVisible(bool visible) {
    for (auto& node : m_modes)
        node->setVisible(visible);
    m_beamColour = -1;
    m_beam->setTexture("shexian_0.png");
}

void CGameManager::SetQiangbiAnimation(bool on, int start) {
    m_qiangbi = on;
    // Both timers start above their limits of 800 and 100, so the first update changes the
    // textures at once.
    m_gemTimer = m_flashTimer = 1000;
    m_gemIndex = start;
    m_flashIndex = 0;
    if (!on) {
        m_gem->setTexture("scene_baoshi_b.jpg");
        m_flash->setTexture("light_flash_0.png");
    }
}

void CGameManager::QiangbiAnimationUpdate(std::int64_t delta) {
    if (!m_qiangbi) return;
    m_gemTimer += delta;
    m_flashTimer += delta;
    if (m_gemTimer > 800) {
        m_gemTimer = 0;
        // The index runs from 0 to 4, so entries 1 to 5 are shown and the first is passed over. A
        // start above 4 would read beyond the array.
        m_gem->setTexture(kGems[static_cast<std::size_t>(m_gemIndex + 1)]);
        m_gemIndex = (m_gemIndex + 1) % 5;
    }
    if (m_flashTimer > 100) {
        m_flashTimer = 0;
        m_flash->setTexture(fmt::format("light_flash_{}.png", m_flashIndex + 1));
        m_flashIndex = (m_flashIndex + 1) % 5;
    }
}

// Cycles the four beam textures of the chosen colour, one after more than 200 ms: colour 0 with
// frame 2 loads shexian_R_03.png.
void CGameManager::updateUVAnimation(std::int64_t delta) {
    if (m_beamColour < 0 || m_beamColour > 2) return;
    m_beamTime += delta;
    if (m_beamTime <= 200) return;
    m_beamTime = 0;
    m_beam->setTexture(fmt::format("shexian_{}_{:02d}.png", kBeamLetters[m_beamColour], m_beamFrame + 1));
    m_beamFrame = (m_beamFrame + 1) % 4;
}

// Uses m_winnerHome and not m_winnerAt, which OnSubGameFree may replace with the start of the
// walk. m_winner stays set, so a second call just repeats the same placing.
void CGameManager::sendWinnerHome() {
    if (!m_winner) return;
    C3DAnimal* winner = m_animals[*m_winner].get();
    winner->setState(kStandby);
    winner->setScale(kAnimalScale);
    winner->setPosition3D(m_winnerHome);
    winner->setRotationY(m_winnerTurn);
}

// Call this while the animal stands in its ring place, since its position and turn are recorded
// here for the way back.
void CGameManager::chooseWinner(std::size_t slot) {
    m_winner = slot;
    C3DAnimal* winner = m_animals[slot].get();
    m_winnerHome = m_winnerAt = winner->getPosition3D();
    m_winnerTurn = winner->getRotationY();
}

// Both plans start from the present rotations, so a new spin goes on from where the last one
// ended. The ring's plan needs the base as well as the slot, because the winner has to stop at the
// base the pointer shows.
void CGameManager::spinTo(std::size_t base, std::size_t slot, SpinDurations durations) {
    const SpinPlan point = pointPlan(m_pointer->getRotationY(), base, durations.point);
    m_spins.setPoint(point.from, point.to, point.duration);
    sendWinnerHome();
    chooseWinner(slot);
    const SpinPlan ring = ringPlan(m_ring->getRotationY(), base, slot, durations.ring);
    m_spins.setRing(ring.from, ring.to, ring.duration);
}

// Colour and animal are turned into a base and a slot, with draw31 handed over for choosing among
// those that fit. The base depends on m_slotColours, so the round's colours have to be assigned
// first.
void CGameManager::startResult(const tagResult& result, std::int64_t seconds, bool fromScene) {
    m_modeTimer = 0;
    m_result = result;
    m_haloShown = m_markerShown = m_modeStarted = false;
    const SpinDurations durations = resultDurations(result.mode, seconds, result.lightCount(), fromScene);
    const std::size_t base = baseOfColour(m_slotColours, result.colour, [this] { return draw31(); });
    const std::size_t slot = ringSlotOfAnimal(result.animal, [this] { return draw31(); });
    spinTo(base, slot, durations);
}

void CGameManager::OnSubGameEnd(const CMD_S_GameEnd& end) {
    m_sound.Stop(1);
    // The special modes start the gem and flash animation with the result; the single mode waits
    // for the free phase.
    if (end.result.mode >= kModeColour && end.result.mode <= kModeLightning) {
        m_sound.Play(34, false, true);
        SetQiangbiAnimation(true, 0);
    }
    startResult(end.result, end.cbTimeLeave, false);
}

// Assigns the new colours as data only; the bases keep their old look until the sweep in TickStart
// paints them. The last winner goes back to the ring before the next result picks one.
void CGameManager::OnSubGameStart(const CMD_S_GameStart& start) {
    m_sound.Reset();
    SetQiangbiAnimation(false, 0);
    SetModeNodesVisible(false);
    m_sweep = true;
    assignColours(m_slotColours, start.nRedCount, start.nGreenCount, [this] { return draw31(); });
    sendWinnerHome();
}

// Without a result seen just before, or without a winner, nothing is set up beyond stopping the
// sound. The walking modes record the winner's present place as the start of the walk.
void CGameManager::OnSubGameFree(bool afterResult) {
    m_sound.Stop(2);
    if (!afterResult || !m_winner) return;
    C3DAnimal* winner = m_animals[*m_winner].get();
    switch (m_result.mode) {
    case kModeSingle:
        m_winnerAt = winner->getPosition3D();
        m_winnerTurn = winner->getRotationY();
        winner->setScale(kAnimalScale);
        SetQiangbiAnimation(true, 0);
        break;
    case kModeColour: {
        const auto colour = static_cast<std::size_t>(std::clamp(m_result.colour, 0, 2));
        m_halo->setTexture(kHalos[colour]);
        m_beam->setTexture(fmt::format("shexian_{}_01.png", kBeamLetters[colour]));
        m_beamColour = static_cast<int>(colour);
        m_sound.Play(22 + colour, false, true);
        break;
    }
    case kModeCrown:
        SetQiangbiAnimation(true, 0);
        m_sound.Play(25, false, true);
        break;
    case kModeLightning:
        m_winnerAt = winner->getPosition3D();
        m_winnerTurn = winner->getRotationY();
        break;
    default: break;
    }
    // The camera move in TickFree starts from the pose at this moment, so there is no jump between
    // the phases.
    m_base = m_pose;
}

void CGameManager::OnGSFree() {
    UpdataCamera();
}

void CGameManager::OnGSPlaying() {
    SetQiangbiAnimation(false, 0);
}

// Joining a round under way paints the colours at once instead of sweeping them. The spins start
// only if the result phase is running, and then with the time that is left, so that durations can
// be chosen for a late arrival.
void CGameManager::OnGSEnd(const CMD_S_StatusPlay& scene) {
    m_modeTimer = 0;
    SetQiangbiAnimation(false, 0);
    m_result = scene.result;
    assignColours(m_slotColours, scene.nRedCount, scene.nGreenCount, [this] { return draw31(); });
    for (std::size_t slot = 0; slot < kSlotCount; ++slot)
        setBaseColour(slot, m_slotColours[slot]);
    if (scene.cbGameStatus == GS_GAME_END) startResult(scene.result, scene.cbTimeLeave, true);
}

} // namespace FORESETKINGDOM
