#include "Classes/Games/FishFramework/BatteryLayout.h"
#include "Classes/Services/AudioHelper.h"

#include "Classes/Games/FishFramework/GameDataHelper.h"

#include "engine/scene/Action.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/TextAtlas.h"

#include <cmath>
#include <fmt/format.h>

namespace fish {

namespace {

constexpr int kTagUnlock = 100, kTagDown = 101, kTagUp = 102, kTagYouHere = 103;
constexpr float kDegrees = 6.2831852f / 360;
/// A bar never has more slices than fit between the battery and the top of the screen.
constexpr std::int32_t kMaxSlices = 60;

void setText(engine::Node* node, const std::string& text) {
    if (auto* atlas = dynamic_cast<engine::ui::TextAtlas*>(node)) atlas->setString(text);
}

} // namespace

engine::Node* findNode(engine::Node* root, std::string_view name) {
    if (!root) return nullptr;
    for (const auto& child : root->getChildren()) {
        if (child->getName() == name) return child;
        if (engine::Node* found = findNode(child, name)) return found;
    }
    return nullptr;
}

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
    for (std::uint16_t i = 0; i < kSeatCount; ++i) {
        Seat& seat = m_seats[i];
        seat.battery = findNode(scene, fmt::format("Battery_{}", i));
        if (!seat.battery) return false;
        const auto in = [&](const char* name) { return findNode(seat.battery, name); };
        seat.back = in("Cannon_Back");
        seat.gun = in("Cannon");
        seat.special = in("Cannon_Special");
        seat.scoreBack = in("Cannon_Score_Back");
        seat.multiple = in("Cannon_Bullet_Score");
        seat.scorePlate = in("ShotNumBackBg");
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
        for (std::size_t j = 0; j < seat.dots.size(); ++j)
            seat.dots[j] = in(fmt::format("quan0_{}", j).c_str());
        if (!seat.back || !seat.gun || !seat.fishScore || !seat.multiple || !seat.barNode) return false;
        seat.gunRest = seat.gun->getPosition();
        const engine::Vec2 centre = seat.battery->convertToWorldSpace({150, 50});
        seat.arrival = {centre - engine::Vec2(50, 50), {100, 100}};
        seat.fire = engine::Sprite::create();
        seat.fire->setVisible(false);
        seat.fire->setScale(gameData().m_screen.object());
        seat.battery->addChild(seat.fire, 5);
        const auto listen = [this](engine::Node* node, int tag) {
            auto* button = dynamic_cast<engine::ui::Widget*>(node);
            if (!button) return;
            button->setTag(tag);
            button->addTouchEventListener([this](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
                if (type != engine::ui::TouchEventType::Ended) return;
                switch (sender->getTag()) {
                case kTagUnlock:
                    gameData().m_nLockedFishID[gameData().m_wMeSeat % kSeatCount] = 0;
                    if (m_sink) m_sink->unLockFishCallback();
                    break;
                case kTagDown:
                    if (m_sink && m_shownKind[gameData().m_wMeSeat % kSeatCount] <= 3) m_sink->changeCannon(false);
                    break;
                case kTagUp:
                    if (m_sink && m_shownKind[gameData().m_wMeSeat % kSeatCount] <= 3) m_sink->changeCannon(true);
                    break;
                case kTagYouHere: sender->setVisible(false); break;
                default: break;
                }
            });
        };
        listen(seat.unlock, kTagUnlock);
        listen(seat.down, kTagDown);
        listen(seat.up, kTagUp);
        listen(seat.youHere, kTagYouHere);
        if (seat.youHere)
            seat.youHere->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::Actions{engine::MoveBy::create(0.5f, {0, 20}), engine::MoveBy::create(0.5f, {0, -20})})));
        seat.battery->setVisible(false);
    }
    return true;
}

void C3DBatteryLayout::setBatterysVisible(bool show, std::uint16_t seat) {
    if (isSeat(seat)) m_seats[seat].battery->setVisible(show);
}

void C3DBatteryLayout::setCannonBulletKind(std::uint16_t seat, std::int32_t kind, bool keepPictures) {
    if (!isSeat(seat) || kind < 0 || kind > BULLET_KIND_LASER) return;
    if (kind < BULLET_KIND_LASER) {
        m_shownKind[seat] = kind;
        gameData().m_nBulletKind[seat] = kind;
    }
    if (keepPictures) return;
    Seat& s = m_seats[seat];
    const int style = kind == BULLET_KIND_LASER ? 2 : kind / 4;
    const int gun = kind == BULLET_KIND_LASER ? 1 : kind % 4;
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(s.back))
        image->loadTexture(fmt::format("{}battery/Cannon_Back_{}.png", m_root, style));
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(s.special))
        image->loadTexture(fmt::format("{}battery/Cannon_Special_{}.png", m_root, style));
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(s.gun))
        image->loadTexture(fmt::format("{}battery/Cannon_{}_Gun_{}.png", m_root, style, gun));
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(s.scoreBack))
        image->loadTexture(fmt::format("{}battery/Cannon_Scorebg_{}.png", m_root, style));
}

void C3DBatteryLayout::setBulletScore(std::uint16_t seat, std::int64_t multiple) {
    if (!isSeat(seat) || multiple <= 0) return;
    setText(m_seats[seat].multiple, fmt::format("{}", multiple));
    gameData().m_nBulletMultiple[seat] = static_cast<std::int32_t>(multiple);
    setCannonBulletKind(seat, cannonStyleOf(multiple), false);
}

void C3DBatteryLayout::setExchangeScore(std::uint16_t seat, std::int64_t score) {
    if (!isSeat(seat)) return;
    Seat& s = m_seats[seat];
    setText(s.fishScore, fmt::format("{}", score));
    const float limit = 0.9f * (s.scorePlate ? s.scorePlate->getContentSize().width : 170);
    const float width = s.fishScore->getContentSize().width;
    s.fishScore->setScale(width > limit && width > 0 ? limit / width : 1.0f);
}

void C3DBatteryLayout::setCannonGunRotation(std::uint16_t seat, engine::Vec2 target) {
    if (!isSeat(seat)) return;
    const float angle = C3DGameDataHelper::getC3DAngle(getCannonGunWorldPosition(seat), target);
    const float rotation = limitedGunRotation(seat, angle);
    // The special gun is drawn over the gun and turns with it.
    m_seats[seat].gun->setRotation(rotation);
    if (m_seats[seat].special) m_seats[seat].special->setRotation(rotation);
}

void C3DBatteryLayout::setCannonGunNodeRotation(std::uint16_t seat, float angle) {
    if (isSeat(seat)) m_seats[seat].gun->setRotation(angle);
}

float C3DBatteryLayout::getCannonGunWorldRotation(std::uint16_t seat) const {
    if (!isSeat(seat)) return 0;
    return m_seats[seat].gun->getRotation() - seatOffset(seat);
}

engine::Vec2 C3DBatteryLayout::getCannonGunWorldPosition(std::uint16_t seat) const {
    if (!isSeat(seat)) return {};
    return m_seats[seat].back->convertToWorldSpace(m_seats[seat].gunRest);
}

engine::Vec2 C3DBatteryLayout::getCannonFirePosition(std::uint16_t seat) const {
    if (!isSeat(seat)) return {};
    const Seat& s = m_seats[seat];
    const float r = s.gun->getRotation() * kDegrees;
    const float h = s.gun->getContentSize().height * 0.8f;
    return s.back->convertToWorldSpace(s.gunRest + engine::Vec2(h * std::sin(r), h * std::cos(r)));
}

void C3DBatteryLayout::playCannonGunAnimation(std::uint16_t seat) {
    if (!isSeat(seat)) return;
    Seat& s = m_seats[seat];
    const float r = s.gun->getRotation() * kDegrees;
    s.gun->stopAllActions();
    s.gun->setPosition(s.gunRest);
    s.gun->runAction(engine::Sequence::create(
        engine::Actions{engine::MoveTo::create(0.1f, s.gunRest - engine::Vec2(std::sin(r), std::cos(r)) * 10),
                        engine::MoveTo::create(0.1f, s.gunRest)}));
    if (auto* frame = engine::SpriteFrameCache::getInstance().getSpriteFrameByName("Effect500.png")) {
        s.fire->setSpriteFrame(frame);
        s.fire->setPosition(s.battery->convertToNodeSpace(getCannonFirePosition(seat)));
        s.fire->setRotation(s.gun->getRotation());
        s.fire->setVisible(true);
        s.fire->stopAllActions();
        s.fire->runAction(
            engine::Sequence::create(engine::Actions{engine::DelayTime::create(0.1f), engine::Hide::create()}));
    }
}

void C3DBatteryLayout::setLockFishQuanPosition(std::uint16_t seat, engine::Vec2 target) {
    if (!isSeat(seat)) return;
    setCannonGunRotation(seat, target);
    Seat& s = m_seats[seat];
    const engine::Vec2 from = getCannonFirePosition(seat);
    const engine::Vec2 step = (target - from) / 9;
    for (std::size_t j = 0; j < s.dots.size(); ++j)
        if (s.dots[j]) s.dots[j]->setPosition(s.battery->convertToNodeSpace(from + step * float(j)));
}

void C3DBatteryLayout::setLockFishAttribute(std::uint16_t seat, std::int32_t gameKind, std::int32_t kind) {
    if (!isSeat(seat)) return;
    Seat& s = m_seats[seat];
    if (!s.lockBadge || s.badgeKind == gameKind) return;
    s.badgeKind = gameKind;
    if (s.badgeFish) s.badgeFish->removeFromParent();
    s.badgeFish = nullptr;
    auto* frame = engine::SpriteFrameCache::getInstance().getSpriteFrameByName(fmt::format("FISH{}_01.png", kind));
    if (!frame) return;
    auto fish = engine::Sprite::createWithSpriteFrame(frame);
    // The badge's fish swim up the screen, but for the few kinds drawn upright.
    fish->setRotation(kind >= 19 && kind <= 22 ? 0 : 270);
    const engine::Size badge = s.lockBadge->getContentSize();
    const engine::Size own = fish->getContentSize();
    const float longest = std::max(own.width, own.height);
    if (longest > 0) fish->setScale(0.85f * std::min(badge.width, badge.height) / longest);
    fish->setPosition(badge.centre());
    s.lockBadge->addChild(fish, 0);
    if (s.unlock) s.unlock->setLocalZOrder(1);
    s.badgeFish = fish;
}

void C3DBatteryLayout::excuteBatteryEvent(std::uint16_t seat, enBatteryEvent event, bool show) {
    if (!isSeat(seat)) return;
    Seat& s = m_seats[seat];
    C3DGameDataHelper& data = gameData();
    switch (event) {
    case BATTERY_EVENT_SUPER_CANNON:
        if (s.super) s.super->setVisible(show);
        break;
    case BATTERY_EVENT_LOCK_BADGE:
        if (data.m_bLockBadgeShown[seat] == show) return;
        data.m_bLockBadgeShown[seat] = show;
        if (s.lockBadge) s.lockBadge->setVisible(show);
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
            s.wheel->stopAllActions();
            s.wheel->runAction(engine::Sequence::create(engine::Actions{
                engine::RotateBy::create(6, 3600),
                engine::CallFunc::create([this, seat] { excuteBatteryEvent(seat, BATTERY_EVENT_BIG_WIN, false); })}));
        }
        break;
    case BATTERY_EVENT_OWN_SEAT:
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

bool C3DBatteryLayout::refreshGoldCallback(C3DGold* coin) {
    if (!coin || !isSeat(std::uint32_t(coin->m_attribute.seat))) return true;
    if (!coinArrived(*coin, m_seats[std::size_t(coin->m_attribute.seat)].arrival)) return false;
    if (coin->m_attribute.seat == gameData().m_wMeSeat)
        CGAudioHelper::getInstance()->playVoice("imgFishRes/music/silver.ogg");
    return true;
}

void C3DBatteryLayout::addBar(std::uint16_t seat, std::int64_t score) {
    if (!isSeat(seat)) return;
    const std::int32_t slices = winBarSlices(score, gameData().m_nBulletMultiple[seat], kMaxSlices);
    m_seats[seat].bars.add(score, slices);
    drawBars(seat);
}

void C3DBatteryLayout::drawBars(std::uint16_t seat) {
    Seat& s = m_seats[seat];
    for (std::size_t slot = 0; slot < WinBarStack::kSlots; ++slot) {
        const auto& bar = s.bars.slots()[slot];
        if (!bar) {
            if (s.barNodes[slot]) s.barNodes[slot]->removeFromParent();
            s.barNodes[slot] = nullptr;
            s.barIds[slot] = 0;
            continue;
        }
        if (s.barIds[slot] == bar->id) {
            s.barNodes[slot]->setPosition({-30.0f * float(slot), 0});
            continue;
        }
        if (s.barNodes[slot]) s.barNodes[slot]->removeFromParent();
        auto node = engine::Node::create();
        for (std::int32_t i = 0; i < bar->slices; ++i) {
            auto slice = engine::Sprite::create("imgFishRes/fish_goldBar_single.png");
            slice->setPosition({0, float(i) * 6});
            node->addChild(slice);
        }
        auto label = engine::ui::TextAtlas::create(fmt::format("{}", bar->score),
                                                   bar->red ? "imgFishRes/fish_numberlabel_singlewin0.png"
                                                            : "imgFishRes/fish_numberlabel_singlewin1.png",
                                                   12, 20, "0");
        label->setPosition({0, float(bar->slices) * 6 + 14});
        node->addChild(label);
        node->setPosition({-30.0f * float(slot), 0});
        s.barNode->addChild(node);
        s.barNodes[slot] = node;
        s.barIds[slot] = bar->id;
    }
}

void C3DBatteryLayout::step(float dt) {
    for (std::uint16_t seat = 0; seat < kSeatCount; ++seat) {
        m_seats[seat].bars.step(dt);
        drawBars(seat);
    }
}

} // namespace fish
