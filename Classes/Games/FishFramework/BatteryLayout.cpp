/*
 * Builds the guns of a fish table from a scene file and drives what each seat shows: gun, muzzle
 * flash, lock badge and dotted line, win wheel and bars. Loading stores pointers to each seat's
 * nodes once, and the later calls work on those pointers and pass over a seat that is not ready.
 * Aiming comes first: the gun's rotation gives the muzzle point, from which the flash and the lock
 * line are placed. Multiples, bullet kinds and locks are shared with the rest of the game through
 * `gameData()`. Animations put into the shared cache here are taken out again when the layer
 * leaves the screen.
 */
#include "Classes/Games/FishFramework/BatteryLayout.h"
#include "Classes/Games/FishFramework/Fish.h"
#include "Classes/Games/FishFramework/GameDataHelper.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/MaskHelper.h"

#include "engine/scene/Action.h"
#include "engine/scene/Animation.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/TextAtlas.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace fish {

namespace {

// `touchEvent` tells the buttons apart by these tags alone; no seat travels with them, since a tap
// on any of them is for the player's own seat.
constexpr int kTagUnlock = 100, kTagDown = 101, kTagUp = 102, kTagYouHere = 103;
// Turns node rotations, which are in degrees, into the radians that `std::sin` and `std::cos`
// take: 90 becomes about 1.571.
constexpr float kDegrees = 6.2831852f / 360;
constexpr const char* kFireAnimation = "enC3DCannonFire";
/// How far a gun kicks back along its barrel when it fires.
constexpr float kRecoil = 20;
constexpr float kMaskSeconds = 0.2f;

// The cast gives null for a null node as well as for one of another type, so an optional label can
// be passed in without a check and is then left alone.
void setText(engine::Node* node, const std::string& text) {
    if (auto* atlas = dynamic_cast<engine::ui::TextAtlas*>(node)) atlas->setString(text);
}

// Like `setText`, does nothing for a missing node or one that is not an image view.
void loadPicture(engine::Node* node, const std::string& picture) {
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(node)) image->loadTexture(picture);
}

/// The top row sits turned over: its numbers are turned back so that they read upright.
void readUpright(engine::Node* node, std::uint16_t seat) {
    if (node && seat <= 2) node->setRotation(180);
}

/// A badge's wobble, forever: six small steps that come back to where they began.
engine::Ref<engine::Action> jiggle() {
    // The steps add up to nothing on both axes (-5+0+5+5+0-5 across, three times -5 and three
    // times 5 up), so the badge does not drift however long it runs. One round takes 6 x 0.25 =
    // 1.5 s.
    engine::Actions steps;
    for (const engine::Vec2 by : {engine::Vec2(-5, -5), engine::Vec2(0, -5), engine::Vec2(5, -5), engine::Vec2(5, 5),
                                  engine::Vec2(0, 5), engine::Vec2(-5, 5)})
        steps.push_back(engine::MoveBy::create(0.25f, by));
    return engine::RepeatForever::create(engine::Sequence::create(steps));
}

} // namespace

/// A named animation from the cache, made from numbered frames when missing. Nothing is cached while the frames are
/// not loaded yet, so that a later call still finds them. What the layout cached goes with it, so that no picture of
/// the table outlives the table.
engine::Animation* C3DBatteryLayout::framesAnimation(const std::string& name, int first, int last, const char* pattern,
                                                     float delay) {
    // The cache is shared by name, so the range, pattern and delay given here count only when the
    // name is not in it yet; otherwise the animation comes back as it was first made.
    auto& cache = engine::animationCache();
    if (!cache.hasAnimation(name)) {
        auto& frames = engine::SpriteFrameCache::getInstance();
        auto animation = engine::Animation::create({}, delay);
        for (int i = first; i <= last; ++i) {
            const std::string frame = fmt::format(fmt::runtime(pattern), i);
            // The first missing number ends the animation, so a caller may give a generous upper
            // bound: asked for 1 to 100 with 12 frames loaded, it gets 12. A gap in the numbering
            // cuts off what follows it.
            if (!frames.hasSpriteFrame(frame)) break;
            animation->addSpriteFrame(engine::Ref<engine::SpriteFrame>(frames.getSpriteFrameByName(frame)));
        }
        if (animation->getFrames().empty()) return nullptr;
        // The sprite stays on the last frame when the animation ends instead of jumping back to
        // the picture it had before.
        animation->setRestoreOriginalFrame(false);
        cache.addAnimation(animation, name);
        // Only names added here are noted, so `releaseShownFrames` leaves alone what others had
        // already cached.
        m_cachedAnimations.push_back(name);
    }
    return cache.getAnimation(name);
}

// Covers a layout that is destroyed without having left the screen. After `onExit` the list of
// names is already empty and the second pass changes nothing.
C3DBatteryLayout::~C3DBatteryLayout() {
    releaseShownFrames();
}

void C3DBatteryLayout::onExit() {
    // The table drops its pictures once its nodes are off the screen: nothing here may still hold them then.
    releaseShownFrames();
    engine::Layer::onExit();
}

// Removing the cache entries is not enough: a running action still holds its animation, and a
// sprite its current frame. So the actions are stopped, the frames cleared and the badge's child
// sprites dropped as well. Seats whose sprites were never made are skipped.
void C3DBatteryLayout::releaseShownFrames() {
    for (const std::string& name : m_cachedAnimations)
        engine::animationCache().removeAnimation(name);
    m_cachedAnimations.clear();
    for (Seat& seat : m_seats) {
        if (seat.badgeFish) {
            seat.badgeFish->stopAllActions();
            seat.badgeFish->removeAllChildren();
            seat.badgeFish->setSpriteFrame(static_cast<engine::SpriteFrame*>(nullptr));
            seat.badgeFish->setVisible(false);
            // Without this the next `setLockFishAttribute` for the same fish would take the
            // emptied badge for one already drawn and return early.
            seat.badgeKind.reset();
        }
        if (seat.fire) {
            seat.fire->stopAllActions();
            seat.fire->setSpriteFrame(static_cast<engine::SpriteFrame*>(nullptr));
            seat.fire->setVisible(false);
        }
    }
}

/// A sprite showing a fish kind as it swims: its frames repeated, or a turn for the kinds that spin.
void C3DBatteryLayout::showFish(engine::Sprite& sprite, std::int32_t kind) {
    // A sprite that was spinning can be stopped at any angle, so the turn is reset before the new
    // kind is shown.
    sprite.stopAllActions();
    sprite.setRotation(0);
    // The pattern is formatted twice: the doubled braces survive the first pass, so kind 7 gives
    // `FISH7_{:02d}.png`, from which the frames `FISH7_01.png`, `FISH7_02.png` and so on are made.
    engine::Animation* animation = framesAnimation(fmt::format("enC3DFishKind_{}", kind), 1, 100,
                                                   fmt::format("FISH{}_{{:02d}}.png", kind).c_str(), 0.1f);
    if (!animation) {
        sprite.setVisible(false);
        return;
    }
    sprite.setVisible(true);
    animation->setDelayPerUnit(0.1f);
    // The first frame is set at once rather than left to the action's first tick, because
    // `setLockFishAttribute` reads the sprite's size straight after this call.
    sprite.setSpriteFrame(animation->getFrames().front().get());
    // 10 degrees every 0.07 s makes a full turn in 36 steps, about 2.5 s.
    if (isSpinningKind(kind))
        sprite.runAction(engine::RepeatForever::create(engine::RotateBy::create(0.07f, 10)));
    else
        sprite.runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

// Searches depth first: a child, then everything below it, then the next sibling, and the first
// match wins. The root's own name is not compared, and a null root gives null.
engine::Node* findNode(engine::Node* root, std::string_view name) {
    if (!root) return nullptr;
    for (const auto& child : root->getChildren()) {
        if (child->getName() == name) return child;
        if (engine::Node* found = findNode(child, name)) return found;
    }
    return nullptr;
}

// The root is joined on without a separator, so it has to bring its own trailing slash; the other
// picture paths here are built the same way.
std::string batteriesAtlas(std::string_view root) {
    return fmt::format("{}battery/Batteries.plist", root);
}

// Loading can fail and a constructor cannot report that, so it is a second step. The caller gets
// an empty reference when the scene file or a required node is missing and has to test for it.
engine::Ref<C3DBatteryLayout> C3DBatteryLayout::create(std::string root) {
    auto layout = engine::make<C3DBatteryLayout>(std::move(root));
    if (!layout->loadGameUI()) return {};
    return layout;
}

C3DBatteryLayout::C3DBatteryLayout(std::string root) : m_root(std::move(root)) {
    C3DGoldRender::getInstance()->setSink(this);
}

bool C3DBatteryLayout::loadGameUI() {
    auto scene = engine::ui::loadLayout(m_root + "BatteryLayout.csb");
    if (!scene) return false;
    addChild(scene);
    // The scale for the sprites made in code, the flash and the badge's fish; the nodes from the
    // scene file do not get it.
    const float objectFactor = gameData().m_screen.object();
    for (std::uint16_t i = 0; i < kSeatCount; ++i) {
        Seat& seat = m_seats[i];
        engine::Node* battery = findNode(scene, fmt::format("Battery_{}", i));
        if (!battery) return false;
        // Searches below this battery only, because the batteries use the same names for their
        // parts and a search from the scene would find the first battery's each time.
        const auto in = [&](const char* name) { return findNode(battery, name); };
        seat.back = in("Cannon_Back");
        seat.gun = in("Cannon");
        seat.special = in("Cannon_Special");
        seat.scoreBack = in("Cannon_Score_Back");
        seat.multiple = in("Cannon_Bullet_Score");
        seat.scorePlate = in("ShotNumBack");
        seat.fishScore = in("Cannon_Player_Score");
        seat.up = in("Button_up");
        seat.down = in("Button_down");
        seat.me = in("Me");
        seat.youHere = in("YouHere");
        seat.super = in("supPao");
        seat.lockBadge = in("LockFish");
        seat.unlock = in("UnLockFish");
        seat.wheel = in("quan2");
        seat.wheelNumber = in("quan2_number");
        seat.barNode = in("goldBarNode");
        seat.barRow.attach(seat.barNode, i <= 2);
        for (std::size_t j = 0; j < seat.dots.size(); ++j)
            seat.dots[j] = in(fmt::format("quan0_{}", j).c_str());
        // These five are used later without a null check, so a battery lacking one of them fails
        // the whole load. The other parts are optional, and code that touches them has to test
        // them first.
        if (!seat.back || !seat.gun || !seat.fishScore || !seat.multiple || !seat.barNode) return false;
        seat.battery = battery;
        // The gun's resting place. Recoil moves the gun itself, so aiming and muzzle positions are
        // worked out from this point and not from where the gun happens to be.
        seat.gunRest = seat.gun->getPosition();
        // Coins fly to this point, and the 100 by 100 box around it decides when they have
        // arrived. It is taken once in world coordinates, so moving a battery afterwards would not
        // move its target.
        const engine::Vec2 centre = battery->convertToWorldSpace({150, 50});
        seat.arrival = {centre - engine::Vec2(50, 50), {100, 100}};
        seat.fire = engine::Sprite::create();
        seat.fire->setName("Cannon_Fire");
        seat.fire->setVisible(false);
        seat.fire->setScale(objectFactor);
        battery->addChild(seat.fire, 5);
        // Gives a button its tag and the common handler and hides it; `excuteBatteryEvent` shows
        // it when its turn comes. A node that is missing or is no widget is passed over.
        const auto listen = [this](engine::Node* node, int tag) {
            auto* button = dynamic_cast<engine::ui::Widget*>(node);
            if (!button) return;
            button->setTag(tag);
            button->setVisible(false);
            button->addTouchEventListener(
                [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) { touchEvent(sender, type); });
        };
        listen(seat.unlock, kTagUnlock);
        listen(seat.down, kTagDown);
        listen(seat.up, kTagUp);
        listen(seat.youHere, kTagYouHere);
        // The marker is a hint over the sea, not a wall: a tap on it puts it away and still reaches the fish or
        // the lock button beneath it.
        if (auto* here = dynamic_cast<engine::ui::Widget*>(seat.youHere)) here->setSwallowTouches(false);
        // Bobs 50 units up and back once a second. The action is started here once, so showing the
        // marker later only needs its visibility changed.
        if (seat.youHere)
            seat.youHere->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::Actions{engine::MoveBy::create(0.5f, {0, 50}), engine::MoveBy::create(0.5f, {0, -50})})));
        if (seat.me) seat.me->setVisible(false);
        // The wobble moves these badges about, so their home positions are kept for
        // `excuteBatteryEvent` to put them back.
        if (seat.super) {
            seat.super->setVisible(false);
            seat.superPosition = seat.super->getPosition();
        }
        if (seat.lockBadge) {
            seat.lockBadge->setVisible(false);
            seat.lockPosition = seat.lockBadge->getPosition();
            if (seat.unlock) seat.unlock->setLocalZOrder(10);
            // The badge's fish stands where the unlock button does, just under it.
            seat.badgeFish = engine::Sprite::create();
            seat.badgeFish->setName("LockFish_Kind");
            seat.badgeFish->setScale(objectFactor);
            // A node's position counts in its parent's space, so the button's can be reused only
            // when the button is itself a child of the badge. Otherwise the fish goes to the
            // badge's middle.
            const bool inBadge = seat.unlock && seat.unlock->getParent() == seat.lockBadge;
            seat.badgeFish->setPosition(inBadge ? seat.unlock->getPosition()
                                                : seat.lockBadge->getContentSize().centre());
            seat.badgeFish->setVisible(false);
            seat.lockBadge->addChild(seat.badgeFish, 9);
        }
        if (seat.wheel) {
            seat.wheel->setTag(i);
            seat.wheel->setVisible(false);
            seat.wheel->setScale(1.0f);
        }
        if (seat.wheelNumber) {
            seat.wheelNumber->setTag(i);
            seat.wheelNumber->setVisible(false);
            // Shrinks the number relative to the scale the scene file gave it, whereas the wheel
            // above is set to an absolute 1.
            seat.wheelNumber->setScale(0.8f * seat.wheelNumber->getScale());
            readUpright(seat.wheelNumber, i);
        }
        for (engine::Node* dot : seat.dots)
            if (dot) dot->setVisible(false);
        if (seat.dots.back())
            loadPicture(seat.dots.back(), fmt::format("{}imgBatteryLayout/lock_flag_{}.png", m_root, i));
        setText(seat.multiple, "0");
        setText(seat.fishScore, "0");
        readUpright(seat.multiple, i);
        readUpright(seat.fishScore, i);
        readUpright(seat.super, i);
        // A battery stays hidden until `setBatterysVisible` shows it for its seat.
        battery->setVisible(false);
    }
    return true;
}

// A press shows the mask for 0.2 s, and the button acts only on release over it; moves and
// cancelled touches do nothing.
void C3DBatteryLayout::touchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type) {
    if (!sender) return;
    if (type == engine::ui::TouchEventType::Began) {
        CGMaskHelper::getInstance()->show(kMaskSeconds);
        return;
    }
    if (type != engine::ui::TouchEventType::Ended) return;
    C3DGameDataHelper& data = gameData();
    switch (sender->getTag()) {
    case kTagUnlock:
        // 0 stands for no locked fish. It is written before the sink is told, so the sink already
        // finds the lock gone. The seat is tested first because it is used as an index.
        if (isSeat(data.m_wMeSeat)) data.m_nLockedFishID[data.m_wMeSeat] = 0;
        if (m_sink) m_sink->unLockFishCallback();
        break;
    case kTagDown: changeCannon(false); break;
    case kTagUp: changeCannon(true); break;
    case kTagYouHere: sender->setVisible(false); break;
    default: break;
    }
}

void C3DBatteryLayout::setBatterysVisible(bool show, std::uint16_t seat) {
    if (ready(seat)) m_seats[seat].battery->setVisible(show);
}

// Records a seat's bullet kind and, unless `keepPictures` is set, redraws the gun for it. Kinds
// outside 0 to the laser are ignored.
void C3DBatteryLayout::setCannonBulletKind(std::uint16_t seat, std::int32_t kind, bool keepPictures) {
    if (!isSeat(seat) || kind < 0 || kind > BULLET_KIND_LASER) return;
    // The laser changes the pictures only: the recorded kind stays that of the gun in use before
    // it.
    if (kind < BULLET_KIND_LASER) {
        m_shownKind[seat] = kind;
        gameData().m_nBulletKind[seat] = kind;
    }
    if (keepPictures || !ready(seat)) return;
    Seat& s = m_seats[seat];
    // Four guns make up a style: kind 3 is style 0, gun 3, and kind 4 is style 1, gun 0. The laser
    // is fixed at style 2, gun 1.
    const int style = kind == BULLET_KIND_LASER ? 2 : kind / 4;
    const int gun = kind == BULLET_KIND_LASER ? 1 : kind % 4;
    // Every catch message sets the kind again: a picture already shown is not looked up anew.
    const auto show = [](engine::Node* node, const std::string& picture) {
        if (auto* image = dynamic_cast<engine::ui::ImageView*>(node); image && image->getPictureName() != picture)
            image->loadTexture(picture);
    };
    show(s.back, fmt::format("{}battery/Cannon_Back_{}.png", m_root, style));
    // Read after the new back picture is loaded, because the special gun and the gun are placed by
    // its size.
    const engine::Size plate = s.back->getContentSize();
    show(s.special, fmt::format("{}battery/Cannon_Special_{}.png", m_root, style));
    if (s.special) s.special->setPosition(plate.centre());
    show(s.gun, fmt::format("{}battery/Cannon_{}_Gun_{}.png", m_root, style, gun));
    // The rest point moves with the new plate: 200 by 90 puts it at (100, 30). It has to be
    // updated along with the gun, or muzzle and recoil would still use the old place.
    s.gunRest = {plate.width / 2, plate.height / 3};
    s.gun->setPosition(s.gunRest);
    if (s.scoreBack) {
        show(s.scoreBack, fmt::format("{}battery/Cannon_Scorebg_{}.png", m_root, style));
        const engine::Size box = s.scoreBack->getContentSize();
        s.multiple->setPosition({box.width / 2, box.height / 3});
    }
}

// Sets the multiple of a seat's shots and picks the gun that goes with it. The figures are
// recorded even while the seat's nodes are not ready; zero and negative multiples are ignored.
void C3DBatteryLayout::setBulletScore(std::uint16_t seat, std::int64_t multiple) {
    if (!isSeat(seat) || multiple <= 0) return;
    if (ready(seat)) setText(m_seats[seat].multiple, fmt::format("{}", multiple));
    gameData().m_nBulletMultiple[seat] = static_cast<std::int32_t>(multiple);
    setCannonBulletKind(seat, cannonStyleOf(multiple), false);
}

void C3DBatteryLayout::setExchangeScore(std::uint16_t seat, std::int64_t score) {
    if (!ready(seat)) return;
    Seat& s = m_seats[seat];
    setText(s.fishScore, fmt::format("{}", score));
    // The number may fill nine tenths of its plate, or of 170 when there is none, which gives 153.
    // A wider one is scaled down: 306 wide gets 0.5. A shorter number goes back to full size.
    const float limit = 0.9f * (s.scorePlate ? s.scorePlate->getContentSize().width : 170);
    const float width = s.fishScore->getContentSize().width;
    s.fishScore->setScale(width > limit && width > 0 ? limit / width : 1.0f);
}

void C3DBatteryLayout::changeCannon(bool up) {
    C3DGameDataHelper& data = gameData();
    const std::uint16_t seat = data.m_wMeSeat;
    // The step buttons do nothing while the seat shows a gun above the first four kinds.
    if (!isSeat(seat) || m_shownKind[seat] > 3) return;
    // Outside the trace games the step is left to the sink and nothing changes here; in them it is
    // worked out and shown locally.
    if (!isTraceGame(data.m_nGameKind)) {
        if (m_sink) m_sink->changeCannon(up);
        return;
    }
    const std::int32_t low = data.m_nMinMultiple, high = data.m_nMaxMultiple;
    std::int32_t multiple = steppedMultiple(data.m_nBulletMultiple[seat], up, low, high);
    const std::int32_t kind = (data.m_nBulletKind[seat] / 4) * 4 + cannonStyleOf(multiple);
    // `std::clamp` is undefined when its lower bound is above the upper one, so the two limits are
    // put in order first.
    multiple = std::clamp(multiple, std::min(low, high), std::max(low, high));
    setCannonBulletKind(seat, kind, false);
    setBulletScore(seat, multiple);
}

engine::Vec2 C3DBatteryLayout::getCannonGunPosition(std::uint16_t seat) const {
    return isSeat(seat) ? m_seats[seat].gunRest : engine::Vec2{};
}

// `gunRest` is in the space of the back plate, so the plate converts it. Using the rest point
// keeps the aim steady while the gun recoils.
engine::Vec2 C3DBatteryLayout::getCannonGunWorldPosition(std::uint16_t seat) const {
    if (!ready(seat)) return {};
    return m_seats[seat].back->convertToWorldSpace(m_seats[seat].gunRest);
}

engine::Vec2 C3DBatteryLayout::getCannonFirePosition(std::uint16_t seat) const {
    if (!ready(seat)) return {};
    const Seat& s = m_seats[seat];
    // Rotation 0 points up and grows clockwise, hence sine for x and cosine for y. A gun 80 high
    // turned by 90 degrees has its muzzle 80 to the right of the rest point, before the plate's
    // own turn is applied.
    const float r = s.gun->getRotation() * kDegrees;
    const float h = s.gun->getContentSize().height;
    return s.back->convertToWorldSpace(s.gunRest + engine::Vec2(h * std::sin(r), h * std::cos(r)));
}

void C3DBatteryLayout::setCannonGunRotation(std::uint16_t seat, float angle) {
    if (!ready(seat)) return;
    Seat& s = m_seats[seat];
    const float rotation = limitedGunRotation(seat, angle);
    // The special gun is drawn over the gun and turns with it; the flash stays at the muzzle.
    s.gun->setRotation(rotation);
    if (s.special) s.special->setRotation(rotation);
    // The muzzle point is computed from the gun's current rotation, so this has to come after the
    // gun is turned.
    s.fire->setPosition(s.battery->convertToNodeSpace(getCannonFirePosition(seat)));
    s.fire->setRotation(rotation);
}

// Aims at a world point: the angle is taken from the gun's rest point in world space, then goes
// through the same limit as the other overload.
void C3DBatteryLayout::setCannonGunRotation(std::uint16_t seat, engine::Vec2 target) {
    if (!ready(seat)) return;
    setCannonGunRotation(seat, C3DGameDataHelper::getC3DAngle(getCannonGunWorldPosition(seat), target));
}

// Takes a node rotation as it stands, without the limit that `setCannonGunRotation` applies.
void C3DBatteryLayout::setCannonGunNodeRotation(std::uint16_t seat, float angle) {
    if (!ready(seat)) return;
    Seat& s = m_seats[seat];
    s.gun->setRotation(angle);
    s.fire->setPosition(s.battery->convertToNodeSpace(getCannonFirePosition(seat)));
    s.fire->setRotation(angle);
}

float C3DBatteryLayout::getCannonGunRotation(std::uint16_t seat) const {
    return ready(seat) ? m_seats[seat].gun->getRotation() : 0;
}

// Takes the seat's offset off the node rotation to get the barrel's direction in world space,
// which the lock line needs.
float C3DBatteryLayout::getCannonGunWorldRotation(std::uint16_t seat) const {
    if (!ready(seat)) return 0;
    return m_seats[seat].gun->getRotation() - seatOffset(seat);
}

void C3DBatteryLayout::playCannonFireAnimation(std::uint16_t seat) {
    // Off the screen (a shot's echo after the table closed) nothing takes the table's pictures again.
    if (!ready(seat) || !isRunning()) return;
    engine::Sprite& fire = *m_seats[seat].fire;
    fire.setVisible(true);
    // A quick second shot restarts the flash. The old sequence goes together with its closing
    // callback, which would otherwise hide the new flash early.
    fire.stopAllActions();
    engine::Actions steps;
    // Frames 500 to 508 at 0.05 s each last 0.45 s. When none are loaded the sequence holds only
    // the callback, and the flash is hidden again without having played.
    if (engine::Animation* animation = framesAnimation(kFireAnimation, 500, 508, "Effect{}.png", 0.05f)) {
        animation->setDelayPerUnit(0.05f);
        steps.push_back(engine::Animate::create(animation));
    }
    steps.push_back(engine::CallFuncN::create([this](engine::Node* node) { endCannonFireCallback(node); }));
    fire.runAction(engine::Sequence::create(steps));
}

void C3DBatteryLayout::endCannonFireCallback(engine::Node* node) {
    if (node) node->setVisible(false);
}

void C3DBatteryLayout::playCannonGunAnimation(std::uint16_t seat) {
    if (!ready(seat)) return;
    Seat& s = m_seats[seat];
    s.fire->setPosition(s.battery->convertToNodeSpace(getCannonFirePosition(seat)));
    s.fire->setRotation(s.gun->getRotation());
    playCannonFireAnimation(seat);
    const float r = s.gun->getRotation() * kDegrees;
    // Shots can follow faster than the 0.2 s the kick takes. Starting from the rest point each
    // time keeps the gun from creeping backwards.
    s.gun->stopAllActions();
    s.gun->setPosition(s.gunRest);
    s.gun->runAction(engine::Sequence::create(
        engine::Actions{engine::MoveTo::create(0.1f, s.gunRest - engine::Vec2(std::sin(r), std::cos(r)) * kRecoil),
                        engine::MoveTo::create(0.1f, s.gunRest)}));
}

void C3DBatteryLayout::setLockFishQuanPosition(std::uint16_t seat, engine::Vec2 target) {
    if (!ready(seat)) return;
    // The gun is turned first, because both the muzzle point and the world rotation read below
    // depend on it.
    setCannonGunRotation(seat, target);
    Seat& s = m_seats[seat];
    const engine::Vec2 from = getCannonFirePosition(seat);
    const float r = getCannonGunWorldRotation(seat) * kDegrees;
    // Ten dots along the barrel's line, the last (the seat's lock flag) as far off as the fish.
    const float step = (target - from).length() / 9;
    // The line follows the barrel, not the straight way to the target, so it still leaves the
    // muzzle properly when the gun's turn was limited. With the target 450 away the step is 50,
    // and the dots stand at 0, 50 and so on up to 450.
    const engine::Vec2 along{std::sin(r), std::cos(r)};
    for (std::size_t j = 0; j < s.dots.size(); ++j)
        if (s.dots[j]) s.dots[j]->setPosition(s.battery->convertToNodeSpace(from + along * (step * float(j))));
}

// Draws the locked fish in the seat's badge and fits it to the frame. It may be called repeatedly:
// the same fish returns early, and off the screen nothing is drawn, so no pictures are taken after
// `onExit` gave them back.
void C3DBatteryLayout::setLockFishAttribute(std::uint16_t seat, const C3DFishAttribute& attribute) {
    if (!ready(seat)) return;
    Seat& s = m_seats[seat];
    // A group is told by its companions too: two groups of one kind may carry different fish.
    const std::pair shown{attribute.gameKind, attribute.companionKind};
    if (!isRunning() || !s.lockBadge || !s.badgeFish || s.badgeKind == shown) return;
    s.lockBadge->setVisible(true);
    s.badgeKind = shown;
    engine::Sprite& badge = *s.badgeFish;
    badge.removeAllChildren();
    showFish(badge, attribute.kind);
    const bool upright = attribute.kind >= 19 && attribute.kind <= 22;
    engine::Size own = badge.getContentSize();
    const std::int32_t word = attribute.gameKind;
    // Words 24 to 29 get the ring of picture kind 25, words 30 to 39 that of kind 24; -1 means no
    // ring.
    const std::int32_t ringKind = word >= 24 && word <= 29 ? 25 : word >= 30 && word <= 39 ? 24 : -1;
    if (ringKind >= 0) {
        // A group or a king: its fish in its ring, and the badge as big as the ring.
        auto ring = engine::Sprite::create();
        showFish(*ring, ringKind);
        auto member = engine::Sprite::create();
        showFish(*member, attribute.kind);
        // A ring whose frames are not loaded has no size, and then the fish's own size goes on
        // being used for the fit.
        if (ring->getContentSize().height > 0) own = ring->getContentSize();
        ring->setPosition(badge.getContentSize().centre());
        member->setPosition(badge.getContentSize().centre());
        badge.addChild(ring);
        badge.addChild(member);
    } else if (attribute.companionKind >= 0 && attribute.companionKind < kFishKindCount) {
        // A group of the path-table games: its companions on the platter or in the wheel, as it swims.
        std::vector<engine::Vec2> spots = groupOffsets(attribute.kind);
        // These three kinds carry one companion more than `groupOffsets` has places for.
        if (attribute.kind == 92 || attribute.kind == 95 || attribute.kind == 96) spots.emplace_back();
        for (const engine::Vec2 at : spots) {
            auto member = engine::Sprite::create();
            showFish(*member, attribute.companionKind);
            member->setPosition(badge.getContentSize().centre() + at);
            member->setScale(attribute.kind == 92 ? 1.0f : 0.7f);
            badge.addChild(member);
        }
    }
    // Frame animations run on the badge itself; a spinning kind keeps turning, so its resting turn is set only once.
    const bool spinning = isSpinningKind(attribute.kind);
    if (!spinning) badge.setRotation(upright ? 0 : 270);
    // The picture fits the badge whole and keeps its proportions: a long group platter turned upright stays inside
    // the frame. A turning picture needs its longer side both ways.
    const bool across = !spinning && !upright;
    const float wide = spinning ? std::max(own.width, own.height) : across ? own.height : own.width;
    const float tall = spinning ? std::max(own.width, own.height) : across ? own.width : own.height;
    const engine::Size frame = s.lockBadge->getContentSize();
    // The smaller ratio wins, so neither side sticks out. A fish 200 by 100 turned by 270 degrees
    // stands 100 wide and 200 tall; in a 100 by 100 frame the ratios are 1 and 0.5, and it is
    // drawn at 0.5.
    if (wide > 0 && tall > 0) badge.setScale(std::min(frame.width / wide, frame.height / tall));
}

void C3DBatteryLayout::excuteBatteryEvent(std::uint16_t seat, enBatteryEvent event, bool show) {
    if (!ready(seat)) return;
    Seat& s = m_seats[seat];
    C3DGameDataHelper& data = gameData();
    // A badge goes back to its place, then shows (wobbling) or hides.
    const auto badge = [&](engine::Node* node, engine::Vec2 home) {
        if (!node) return;
        // The wobble may be stopped in mid-step, so the badge is put back home before it shows
        // again; otherwise each new wobble would start a little further off.
        node->stopAllActions();
        node->setPosition(home);
        node->setVisible(show);
        if (show) node->runAction(jiggle());
    };
    switch (event) {
    case BATTERY_EVENT_SUPER_CANNON: badge(s.super, s.superPosition); break;
    case BATTERY_EVENT_LOCK_BADGE:
        // Asking again for the state already shown does nothing, so repeated lock messages do not
        // restart the wobble. The flag lives in the shared data.
        if (data.m_bLockBadgeShown[seat] == show) return;
        data.m_bLockBadgeShown[seat] = show;
        badge(s.lockBadge, s.lockPosition);
        // Only the player's own badge offers the unlock button; other seats show the badge without
        // it.
        if (seat == data.m_wMeSeat && s.unlock) s.unlock->setVisible(show);
        break;
    case BATTERY_EVENT_LOCK_LINE:
        for (engine::Node* dot : s.dots)
            if (dot && dot->isVisible() != show) dot->setVisible(show);
        break;
    case BATTERY_EVENT_BIG_WIN:
        if (s.wheel) s.wheel->setVisible(show);
        if (s.wheelNumber) s.wheelNumber->setVisible(show);
        if (show && s.wheel) {
            // Ten turns in 6 s, then the event calls itself to hide wheel and number. A second win
            // within that time stops the first run and its callback, so the new figure gets its
            // full 6 s.
            s.wheel->stopAllActions();
            s.wheel->runAction(engine::Sequence::create(engine::Actions{
                engine::RotateBy::create(6, 3600),
                engine::CallFunc::create([this, seat] { excuteBatteryEvent(seat, BATTERY_EVENT_BIG_WIN, false); })}));
        }
        break;
    case BATTERY_EVENT_OWN_SEAT:
        // The own-seat mark is switched on whatever `show` says; only the bobbing marker follows
        // it.
        if (s.me) s.me->setVisible(true);
        if (s.youHere) s.youHere->setVisible(show);
        break;
    case BATTERY_EVENT_STEP_BUTTONS:
        if (s.up) s.up->setVisible(show);
        if (s.down) s.down->setVisible(show);
        break;
    }
}

void C3DBatteryLayout::SetBingoInfo(std::uint16_t seat, std::int64_t score) {
    if (!isSeat(seat) || score <= 0) return;
    if (seat == gameData().m_wMeSeat) {
        // The voice is heard for the player's own win only. An odd random number picks the `b`
        // set, an even one `g`, and the low three bits of a second one pick 0 to 7, as in
        // `b_5.ogg`.
        const bool boy = C3DGameDataHelper::getC3DRandom() % 2 == 1;
        const std::uint32_t voice = C3DGameDataHelper::getC3DRandom() & 7;
        CGAudioHelper::getInstance()->playVoice(fmt::format("imgFishRes/music/{}_{}.ogg", boy ? "b" : "g", voice));
    }
    setText(m_seats[seat].wheelNumber, fmt::format("{}", score));
    excuteBatteryEvent(seat, BATTERY_EVENT_BIG_WIN, true);
}

void C3DBatteryLayout::addGolds(std::uint16_t seat, std::int64_t score, engine::Vec2 from, std::int32_t gameKind) {
    if (!isSeat(seat)) return;
    addCatchCoins(seat, score, from, gameKind, m_seats[seat].arrival.centre());
}

// Tells whether a coin is done. One without a valid seat counts as done too, since it has nowhere
// to arrive; the cast makes a negative seat a huge number, which `isSeat` turns down.
bool C3DBatteryLayout::refreshGoldCallback(C3DGold* coin) {
    if (!coin || !isSeat(std::uint32_t(coin->m_attribute.seat))) return true;
    if (!coinArrived(*coin, m_seats[std::size_t(coin->m_attribute.seat)].arrival)) return false;
    // Coins reaching the other seats land silently.
    if (coin->m_attribute.seat == gameData().m_wMeSeat)
        CGAudioHelper::getInstance()->playVoice("imgFishRes/music/silver.ogg");
    return true;
}

void C3DBatteryLayout::addBar(std::uint16_t seat, std::int64_t score) {
    // A layout whose scene file could not be read has no place for bars.
    if (!ready(seat) || !m_seats[seat].barNode) return;
    // The limit on a bar's height depends on where the seat's bars stand in the world, so the
    // node's origin is converted first. The slices then come from the score and the seat's
    // multiple at the moment of the catch.
    const std::int32_t limit = winBarSliceLimit(seat, m_seats[seat].barNode->convertToWorldSpace({}));
    const std::int32_t slices = winBarSlices(score, gameData().m_nBulletMultiple[seat], limit);
    // The bars are drawn once a frame, in `step`: a bomb's catches arrive hundreds to a message burst, and each new
    // bar moves every other one to the next slot.
    m_seats[seat].bars.add(score, slices);
}

void C3DBatteryLayout::step(float dt) {
    for (std::uint16_t seat = 0; seat < kSeatCount; ++seat) {
        if (!ready(seat)) continue;
        // The bars' time moves on before they are drawn, so one frame shows both the bars added
        // since the last one and those that have changed.
        m_seats[seat].bars.step(dt);
        m_seats[seat].barRow.show(m_seats[seat].bars);
    }
}

} // namespace fish
