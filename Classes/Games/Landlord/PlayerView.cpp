/*
 * Draws a seat's avatar from two sources, the user record and a set of status bits. The setters
 * for user and status only store; resetPlayerInfo is the one place that turns both into position,
 * head frame, signs and texts, so it has to run after a change for the change to show. The head is
 * a node of its own that cuts one frame from a strip picture. It sits in a holder, so that the
 * turning animation squeezes the face and leaves the name and signs alone.
 */
#include "Classes/Games/Landlord/PlayerView.h"

#include "Classes/Games/Landlord/PlayerRanks.h"
#include "Classes/Kit/UiFactory.h"
#include "engine/render/Texture.h"
#include "engine/scene/NodeActions.h"
#include "libQuenmarix/Storage/UserRecords.h"

#include <array>

namespace LANDLORD {

namespace {

constexpr const char* kHeadStrip = "ddz_pm_head.png";
// While one of these is set, the head's two sides can differ; headTurnAction animates only then.
constexpr std::uint32_t kRoleBits = kStatusFarmer | kStatusLord | kStatusFramed;

engine::Size headFrameSize() {
    auto strip = engine::Sprite::create(kHeadStrip);
    const engine::Size whole = strip->getContentSize();
    // The strip's frames are equally wide, so one frame is an eighth of its width.
    return {whole.width / kHeadFrames, whole.height};
}

} // namespace

engine::Ref<CGPlayerHead> CGPlayerHead::create() {
    auto head = engine::make<CGPlayerHead>();
    head->setAnchorPoint({0.5f, 0.5f});
    head->setPlayHead(0);
    return head;
}

void CGPlayerHead::setHead(std::int16_t faceId, int frame) {
    m_faceId = faceId;
    setPlayHead(frame);
}

void CGPlayerHead::setPlayHead(int frame) {
    // The strip is cut at m_frame times the frame width, so an index outside 0 to 7 must not get
    // through.
    m_frame = frame >= 0 && frame < kHeadFrames ? frame : 0;
    // Each change of frame replaces the sprite, so a pointer taken from sprite() earlier must not
    // be used afterwards.
    if (m_sprite) removeChild(m_sprite);
    const engine::Size size = headFrameSize();
    auto sprite = engine::Sprite::create(kHeadStrip, {size.width * float(m_frame), 0, size.width, size.height});
    sprite->setAnchorPoint({0, 0});
    // The new sprite starts unmirrored; without this a mirrored head would flip back at its next
    // frame.
    sprite->setFlippedX(m_mirrored);
    m_sprite = sprite;
    addChild(sprite);
    setContentSize(sprite->getContentSize());
}

void CGPlayerHead::setFlipX(bool mirrored) {
    m_mirrored = mirrored;
    if (m_sprite) m_sprite->setFlippedX(mirrored);
}

engine::Ref<CGPlayerView> CGPlayerView::createPlayerView() {
    auto view = engine::make<CGPlayerView>();
    view->init();
    return view;
}

void CGPlayerView::init() {
    setCascadeOpacityEnabled(true);
    m_headSize = headFrameSize();
    // The name stands on a dark strip, so that it reads on the felt as on the other tables.
    if (auto strip = createSprite("ddz_pm_name_back.png", {0, -60})) addChild(strip);
    auto name = createLabelTTF("游戏玩家", {0, -60}, 18, engine::Color{70, 150, 170, 255});
    m_name = name;
    addChild(name);
    auto wealth = createLabelTTF("", {0, -80}, 18, engine::Color{250, 220, 140, 255});
    wealth->setVisible(false);
    m_wealth = wealth;
    addChild(wealth);
    auto holder = engine::Node::create();
    m_holder = holder;
    addChild(holder);
    auto head = CGPlayerHead::create();
    m_head = head;
    holder->addChild(head);
    auto farmer = createSprite("ddz_pm_farm_sign.png");
    auto lord = createSprite("ddz_pm_lord_sign.png");
    auto ready = createSprite("ddz_pm_ready_tag.png");
    for (auto* sign : {farmer.get(), lord.get(), ready.get()})
        if (sign) {
            sign->setVisible(false);
            addChild(sign, 2);
        }
    m_farmerSign = farmer;
    m_lordSign = lord;
    m_readyTag = ready;
    // Stays hidden until resetPlayerInfo finds a user.
    setVisible(false);
}

void CGPlayerView::setSeatType(int seat) {
    m_seat = seat;
    resetPlayerInfo();
}

void CGPlayerView::loadToGameRender(engine::Node* parent) {
    if (!getParent() && parent) parent->addChild(this, 5);
    resetPlayerInfo();
}

engine::Vec2 CGPlayerView::seatPosition(int seat) {
    static constexpr std::array<engine::Vec2, 3> kSeats = {{{56, 430}, {56, 245}, {740, 430}}};
    // A seat outside 0 to 2 is placed like seat 1.
    return seat >= 0 && seat < 3 ? kSeats[std::size_t(seat)] : kSeats[1];
}

engine::Rect CGPlayerView::getHeadTouchArea() const {
    // Computed from the seat and not from the node's position, so it does not follow the node if
    // that is moved elsewhere.
    const engine::Vec2 centre = seatPosition(m_seat);
    return {centre.x - m_headSize.width / 2, centre.y - m_headSize.height / 2, m_headSize.width, m_headSize.height};
}

void CGPlayerView::setStatus(std::uint32_t bits) {
    // Zero clears the whole status; other values are added to it.
    if (bits == 0) {
        m_status = 0;
        return;
    }
    // The middle 16 bits act as one value that is replaced, not merged: with 0x0102 stored,
    // setting 0x0200 gives 0x0202. The low bits, where the PlayerStatus flags lie, accumulate, so
    // an old role has to be taken off with resetStatus.
    if (bits & 0x00FFFF00u) m_status &= ~0x00FFFF00u;
    m_status |= bits;
}

void CGPlayerView::resetStatus(std::uint32_t bits) {
    m_status &= ~bits;
}

void CGPlayerView::resetPlayerInfo() {
    // An empty seat loses its status too, so the next user does not inherit a role.
    if (!m_user) {
        m_status = 0;
        setVisible(false);
        return;
    }
    setVisible(true);
    const bool male = m_user->cbGender == 1;
    if (male)
        m_status |= kStatusMale;
    else
        m_status &= ~kStatusMale;
    // Male and ready are derived afresh from the record on each refresh, so setting those bits by
    // hand lasts only until the next one.
    if (m_user->cbUserStatus == US_READY)
        m_status |= kStatusReady;
    else
        m_status &= ~kStatusReady;
    m_status &= ~kStatusCleared;
    setPosition(seatPosition(m_seat));
    // The head is anchored at its centre on the seat point, which is also the axis the holder turns about.
    m_head->setPosition(0, 0);
    const bool mirrored = m_seat == 2;
    m_head->setFlipX(mirrored);
    const engine::Vec2 signs = mirrored ? engine::Vec2{30, -30} : engine::Vec2{-30, -30};
    const engine::Vec2 ready = mirrored ? engine::Vec2{-110, -42} : engine::Vec2{110, -42};
    for (auto* sign : {m_farmerSign, m_lordSign})
        if (sign) sign->setPosition(signs);
    if (m_readyTag) m_readyTag->setPosition(ready);

    // The strip pairs its frames, the male one first: a farmer is 4 + 0 if male, otherwise 4 + 1 =
    // 5.
    const int offset = male ? 0 : 1;
    int frame = int(HeadFrame::PortraitMale) + offset;
    const bool turned = m_status & kStatusTurned;
    if (m_lordSign) m_lordSign->setVisible(!turned && (m_status & kStatusLord));
    if (m_farmerSign) m_farmerSign->setVisible(!turned && (m_status & kStatusFarmer));
    // A turned head keeps the plain portrait. Otherwise framed comes before farmer and farmer
    // before lord, and the framed picture is the same for both genders.
    if (!turned) {
        if (m_status & kStatusFramed)
            frame = int(HeadFrame::Framed);
        else if (m_status & kStatusFarmer)
            frame = int(HeadFrame::FarmerMale) + offset;
        else if (m_status & kStatusLord)
            frame = int(HeadFrame::LordMale) + offset;
    }
    m_head->setPlayHead(frame);
    if (m_readyTag) m_readyTag->setVisible(m_status & kStatusReady);
    m_name->setString("游戏玩家");
    m_wealth->setString(wealthClass(m_user->lScore));
}

void CGPlayerView::headTurnAction(bool turned) {
    const bool now = m_status & kStatusTurned;
    if (now == turned) return;
    // With no role both sides show the portrait, so the bit is changed at once without an
    // animation.
    if (!(m_status & kRoleBits)) {
        if (turned)
            m_status |= kStatusTurned;
        else
            m_status &= ~kStatusTurned;
        resetPlayerInfo();
        return;
    }
    m_animating = true;
    // The holder narrows through zero width for 0.15 seconds, the face is exchanged, and it widens
    // again for another 0.15. status() therefore reports the old side during the first half, and
    // getIsAnimating stays true until the end.
    m_holder->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.15f, -0.5f, 1.0f), engine::CallFunc::create([this] {
            m_status ^= kStatusTurned;
            resetPlayerInfo();
        }),
        engine::ScaleTo::create(0.15f, 1.0f, 1.0f), engine::CallFunc::create([this] { m_animating = false; })));
}

} // namespace LANDLORD
