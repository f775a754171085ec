/*
 * Turns a user record into six display strings and shows them beside a portrait in a pop-up panel.
 * makePlayerDetail computes the strings first, because init builds the labels from m_values. The
 * panel is then attached and taken away by the load and unload calls, at once or with a short
 * scaling animation.
 */
#include "Classes/Games/Landlord/PlayerDetail.h"

#include "Classes/Games/Landlord/PlayerRanks.h"
#include "Classes/Kit/UiFactory.h"
#include "engine/scene/NodeActions.h"
#include "libQuenmarix/Storage/UserRecords.h"

namespace LANDLORD {

namespace {

// Same order as the texts array in init, which pairs caption and value by index.
constexpr std::array<const char*, 6> kCaptions = {"昵  称：", "财  富：", "大师分：",
                                                  "称  号：", "胜  率：", "逃跑率："};
constexpr const char* kAnonymous = "游戏玩家";

} // namespace

PlayerDetailValues detailValues(const tagUserInfo& user, bool groupingRoom, bool own) {
    PlayerDetailValues values;
    const std::string nickname = user.szNickName.str();
    const std::string wealth(wealthClass(user.lScore));
    // Only a grouping room shows the stored nickname, with the anonymous name standing in for an
    // empty one. There, own decides whether the wealth class or "未知" appears; elsewhere own has no
    // effect.
    if (groupingRoom) {
        values.nickname = nickname.empty() ? kAnonymous : nickname;
        values.wealth = own ? wealth : "未知";
    } else {
        values.nickname = kAnonymous;
        values.wealth = wealth;
    }
    const auto experience = std::int32_t(user.dwExperience);
    // Experience is read as signed, so a stored 0xFFFFFFFF becomes -1 and is shown as 0.
    const std::int32_t master = experience < 0 ? 0 : experience;
    values.masterScore = std::to_string(master);
    values.title = getMaterTitle(master);
    const std::uint32_t win = user.dwWinCount, lost = user.dwLostCount, flee = user.dwFleeCount;
    values.winRate = winRateClass(ratePercent(win, win, lost, flee));
    values.fleeRate = fleeRateClass(ratePercent(flee, win, lost, flee));
    return values;
}

engine::Ref<CGPlayerDetail> CGPlayerDetail::makePlayerDetail(const tagUserInfo& user, bool groupingRoom, bool own) {
    auto detail = engine::make<CGPlayerDetail>();
    detail->m_values = detailValues(user, groupingRoom, own);
    detail->init(user);
    return detail;
}

void CGPlayerDetail::init(const tagUserInfo& user) {
    setCascadeOpacityEnabled(true);
    auto back = engine::Scale9Sprite::create("ddz_common_dialog_back9.png");
    back->setAnchorPoint({0.5f, 0.5f});
    back->setContentSize(m_size);
    addChild(back);
    auto head = CGPlayerHead::create();
    // Gender 1 gives frame 0 and gender 0 gives frame 1, matching the two portrait frames of the
    // head strip.
    head->setPlayHead(1 - int(user.cbGender));
    head->setScale(1.5f);
    head->setPosition(-104, 23);
    m_head = head;
    addChild(head);
    const std::array<const std::string*, 6> texts = {&m_values.nickname, &m_values.wealth,  &m_values.masterScore,
                                                     &m_values.title,    &m_values.winRate, &m_values.fleeRate};
    for (std::size_t i = 0; i < kCaptions.size(); ++i) {
        // The six lines run down from y = 72 in steps of 28, the last at -68, inside a panel that
        // reaches from -105 to 105.
        const float y = 72 - 28 * float(i);
        addChild(createLabelTTF(kCaptions[i], {-40, y}, 20, engine::Color{190, 231, 239, 255}, kNoTag, {0, 0.5f}));
        const engine::Color colour = i == 1 ? engine::Color{255, 222, 141, 255} : engine::kWhite;
        auto value = createLabelTTF(*texts[i], {35, y}, 20, colour, kNoTag, {0, 0.5f});
        value->setName("value" + std::to_string(i));
        addChild(value);
    }
}

void CGPlayerDetail::loadToGameRender(engine::Node* parent, bool animated) {
    // A panel that already has a parent is left as it is, so a second call neither moves it nor
    // restarts the animation.
    if (getParent() || !parent) return;
    setPosition(kPosition);
    parent->addChild(this, 100);
    if (!animated) return;
    setScale(0.2f);
    runAction(engine::Sequence::create(engine::ScaleTo::create(0.12f, 0.8f), engine::ScaleTo::create(0.08f, 1.1f),
                                       engine::ScaleTo::create(0.02f, 1.0f)));
}

void CGPlayerDetail::unloadFromGameRender(bool animated) {
    if (!animated) {
        removeFromParent();
        return;
    }
    // Stops an opening animation still under way, which would otherwise scale the panel against
    // the closing one.
    stopAllActions();
    setScale(1.1f);
    runAction(engine::Sequence::create(engine::ScaleTo::create(0.02f, 1.0f), engine::ScaleTo::create(0.08f, 0.9f),
                                       engine::ScaleTo::create(0.12f, 0.2f), engine::RemoveSelf::create()));
}

engine::Rect CGPlayerDetail::getTouchArea() const {
    const engine::Vec2 at = getPosition();
    // The background is centred on the node, so half the size is taken off: at (400, 280) the area
    // starts at (217.5, 175). Scale is ignored, so it has full size during the animations too.
    return {at.x - m_size.width / 2, at.y - m_size.height / 2, m_size.width, m_size.height};
}

void CGPlayerDetail::setSeatType(int seat) {
    m_seat = seat;
    if (m_head) m_head->setFlipX(seat == 2);
}

} // namespace LANDLORD
