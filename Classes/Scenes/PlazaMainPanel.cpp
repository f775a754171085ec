/*
 * Fills and refreshes the lobby's main panel: the player's bar, the on-line count and two rows of
 * menu buttons that share the bottom bar. loadMainLayout has to run first, because it finds the
 * widgets by name and stores the pointers that the other methods use; a widget the layout lacks
 * stays null and is skipped. It also starts a timer on the scene that refreshes the player's bar.
 * Button touches are passed on to the scene. m_mainShown records which of the two rows is on
 * display, and both the view switch and the menu switch go by it.
 */
#include "Classes/Scenes/PlazaMainPanel.h"

#include "Classes/Scenes/PlazaScene.h"
#include "Classes/Scenes/WalkHorseLight.h"
#include "engine/core/Files.h"
#include "engine/scene/Action.h"
#include "engine/scene/NodeActions.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"
#include "libQuenmarix/Storage/ServerListData.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace {

constexpr float kZoom = -0.05f;
constexpr std::size_t kMainListLength = 7;
constexpr int kFaces = 12;
/// Server types whose players are counted as on line (a match room alone is not).
constexpr std::uint16_t kCountedTypes = 0x0B;
constexpr float kGoldWidthShare = 0.7f;
constexpr float kFoldSeconds = 0.2f;
constexpr float kFanDelay = 0.18f;
constexpr engine::Vec2 kActivityLightInset{80, 55};

/// The bottom menu's places whose buttons glint.
constexpr std::array<std::size_t, 2> kGlintingPlaces{5, 7};
constexpr float kGlintSeconds = 3;
constexpr float kVipPopDelay = 0.3f;

std::string menuPicture(std::string_view name) {
    return fmt::format("imgPlazaScene/plaza_tool_{}.png", name);
}

// A missing key or a value of the wrong type gives an empty list. Entries that are not strings are
// dropped and the later ones move up, so "a", 3, "b" puts "b" at index 1 and therefore on Panel_2.
std::vector<std::string> namesOf(const engine::Value& config, std::string_view key) {
    std::vector<std::string> names;
    if (!config.isMap() || !config.has(key) || !config[key].isList()) return names;
    for (const engine::Value& entry : config[key].asList())
        if (entry.isString()) names.push_back(entry.asString());
    return names;
}

} // namespace

void PlazaMainPanel::wire(engine::ui::Widget* widget, int tag) {
    m_scene.wire(widget, tag);
}

// Needs m_bottom to be set. Returns null when the holder or the picture is missing, and the
// callers then leave that place empty. The returned pointer does not own the button, which lives
// as a child of m_bottom.
engine::ui::Button* PlazaMainPanel::makeMenuButton(std::string_view name, engine::Node* holder) {
    const std::string picture = menuPicture(name);
    if (!holder || !engine::files().exists(picture)) return nullptr;
    auto button = engine::ui::Button::create(picture);
    button->setName(name);
    button->setZoomScale(kZoom);
    button->addTouchEventListener(
        [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) { m_scene.btnCallBack(sender, type); });
    // The holder only lends its position. It is taken over unconverted, so it fits only if the
    // holder is placed in m_bottom's own coordinates.
    button->setPosition(holder->getPosition());
    m_bottom->addChild(button);
    return button;
}

void PlazaMainPanel::loadMainLayout(engine::Node* panel, const engine::Value& config) {
    m_playerInfo = panel->getChildByName("PlayerInfo");
    m_roomInfo = panel->getChildByName("RoomInfo");
    m_bottom = panel->getChildByName("plaza_bottom_bg");
    m_goldBackground = panel->getChildByName("plaza_gold_bg");
    m_head = panel->getChildByName<engine::Sprite>("playerHead");
    m_nickname = panel->getChildByName<engine::ui::Text>("Text_nickname");
    m_gold = panel->getChildByName<engine::ui::Text>("text_goldnum");
    m_gameID = panel->getChildByName<engine::ui::Text>("playerId");
    m_online = panel->getChildByName<engine::ui::Text>("Text_online");
    m_pay = panel->getChildByName<engine::ui::Button>("btnPay");
    m_vip = panel->getChildByName<engine::ui::Button>("btnVip");

    wire(panel->getChildByName<engine::ui::Widget>("Button_head"), CPlazaScene::kHead);
    wire(panel->getChildByName<engine::ui::Widget>("btnBack"), CPlazaScene::kBack);
    wire(panel->getChildByName<engine::ui::Widget>("Button_Copy"), CPlazaScene::kCopy);
    if (m_pay)
        m_pay->addTouchEventListener(
            [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) { m_scene.btnCallBack(sender, type); });
    if (m_vip) {
        // The VIP badge carries the shop's tag but takes no action.
        m_vip->setTag(CPlazaScene::kVip);
        m_vip->setZoomScale(kZoom);
        G::g_runWalkHorseLightByNode(m_vip, kGlintSeconds, "imgPlazaScene/plaza_vip_1.png", {0, 0});
        popInAfter(m_vip, kVipPopDelay);
    }

    if (m_bottom) {
        const auto mainNames = namesOf(config, "btnList");
        for (std::size_t i = 0; i < mainNames.size(); ++i) {
            engine::ui::Button* button =
                makeMenuButton(mainNames[i], m_bottom->getChildByName(fmt::format("Panel_{}", i + 1)));
            if (!button) continue;
            if (mainNames[i] == "btnActivity") {
                auto light = engine::Sprite::create("imgPlazaScene/plaza_activity_light.png");
                const engine::Size size = button->getContentSize();
                light->setPosition(size.width - kActivityLightInset.x, size.height - kActivityLightInset.y);
                button->addChild(light);
            }
            // The index counts the configured names from zero, so these are the sixth and the
            // eighth name. A name that yields no button does not shift the ones after it.
            if (std::ranges::find(kGlintingPlaces, i) != kGlintingPlaces.end())
                G::g_runWalkHorseLightByNode(button, kGlintSeconds, menuPicture(mainNames[i]), {0, 0});
            // Only indexes 0 to 6 take part in the folding. A button from the eighth name on stays
            // in place when the rows change and disappears only together with m_bottom. The two
            // vectors must grow together, because setBottomMenuVisible pairs them by index.
            if (i < kMainListLength) {
                m_mainList.push_back(button);
                m_mainPlaces.push_back(button->getPosition());
            }
        }
        const auto moreNames = namesOf(config, "bntMoreList");
        for (std::size_t j = 0; j < moreNames.size(); ++j) {
            engine::ui::Button* button =
                makeMenuButton(moreNames[j], m_bottom->getChildByName(fmt::format("Panel_{}", j + 1)));
            if (!button) continue;
            // This row also starts at Panel_1 and so lies on the same places as the main row. It
            // has to start hidden, in step with m_mainShown being true at first.
            button->setVisible(false);
            m_moreList.push_back(button);
            m_morePlaces.push_back(button->getPosition());
        }
    }
    if (const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance(); user && m_gameID)
        m_gameID->setString(fmt::format("{}", user->gameId));
    // Called once directly so that the bar is filled at once. The timer callback holds this
    // panel's address, so the panel must outlive the schedule on the scene.
    updatePlayerInfo();
    m_scene.schedule("updatePlayerInfo", engine::Timing::every(kPlayerInfoSeconds),
                     [this](float) { updatePlayerInfo(); });
}

// Runs every second, so pictures are reloaded only when the face or the level differs from the one
// remembered. Both memories start empty, which makes the first run load them whatever the values
// are.
void PlazaMainPanel::updatePlayerInfo() {
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    if (!user) return;
    // Brings the ID into the range of picture numbers 1 to 12: 0 gives 1, 11 gives 12, and 12
    // starts again at 1.
    const int face = user->faceId % kFaces + 1;
    if (m_head && m_face != face) {
        m_face = face;
        m_head->setTexture(fmt::format("imgPersonalScene/personal_figure_{}.png", face));
    }
    if (m_nickname) m_nickname->setString(user->nickName);
    if (m_gold) {
        m_gold->setString(fmt::format("{}", user->gold));
        // Back to full size first, or a short amount would keep the shrinking of a longer one
        // before it. On a background 200 wide the limit is 140, so a text 280 wide is scaled to
        // 0.5. Without a background the limit is 0 and nothing is shrunk.
        m_gold->setScale(1);
        const float limit = m_goldBackground ? m_goldBackground->getContentSize().width * kGoldWidthShare : 0;
        const float width = m_gold->getContentSize().width;
        if (limit > 0 && width > limit) m_gold->setScale(limit / width);
    }
    const int level = user->memberOrder;
    if (m_vip && m_vipLevel != level) {
        m_vipLevel = level;
        const std::string picture = fmt::format("imgPlazaScene/plaza_vip_{}.png", level);
        m_vip->loadTextureNormal(picture);
        m_vip->loadTexturePressed(picture);
    }
}

void PlazaMainPanel::updateOnLine() {
    std::uint64_t count = 0;
    CServerListData* list = CServerListData::shared();
    for (auto position = list->ServerBegin();;) {
        // The loop header has no step: the call itself has to move the position on, and a null
        // item ends the walk.
        CGameServerItem* item = list->EmunGameServerItem(position);
        if (!item) break;
        // One shared bit is enough. Type 0x04 alone is left out, while 0x05 counts because of its
        // lowest bit.
        if (item->m_GameServer.serverType & kCountedTypes) count += item->m_GameServer.onLineCount;
    }
    if (m_online) m_online->setString(fmt::format("{}人在线", count));
}

void PlazaMainPanel::switchPlazaLeftTopInfo(bool lobbyView) {
    if (m_roomInfo) m_roomInfo->setVisible(!lobbyView);
    if (m_playerInfo) m_playerInfo->setVisible(lobbyView);
    if (m_bottom) m_bottom->setVisible(lobbyView);
    if (m_pay) m_pay->setVisible(lobbyView);
    // Only the row on display is switched. Touching the other one as well would lay it over the
    // first on return to the lobby view.
    for (engine::ui::Button* button : m_mainShown ? m_mainList : m_moreList)
        button->setVisible(lobbyView);
}

void PlazaMainPanel::setBottomMenuVisible(bool main) {
    // Asking for the row already shown does nothing, so its buttons do not fan out a second time.
    if (main == m_mainShown) return;
    auto& hiding = main ? m_moreList : m_mainList;
    auto& showing = main ? m_mainList : m_moreList;
    auto& showingPlaces = main ? m_mainPlaces : m_morePlaces;
    auto& hidingPlaces = main ? m_morePlaces : m_mainPlaces;

    // The hidden list folds onto its first button; the shown one fans out from its own first place.
    for (std::size_t i = 1; i < hiding.size(); ++i) {
        engine::ui::Button* button = hiding[i];
        const engine::Vec2 home = hidingPlaces[i];
        const bool last = i + 1 == hiding.size();
        engine::ui::Button* first = hiding.front();
        button->stopAllActions();
        // Hide comes before Place, so the button is not seen jumping back from the first place to
        // its own. The first button runs no sequence of its own; the last button's callback hides
        // it once the others have folded onto it.
        button->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::MoveTo::create(kFoldSeconds, hidingPlaces.front()),
                                  engine::FadeOut::create(kFoldSeconds)),
            engine::Hide::create(), engine::Place::create(home), engine::CallFunc::create([first, last] {
                if (last) first->setVisible(false);
            })));
    }
    // With a single button the loop above never runs, so nothing else would hide it. An empty list
    // passes through both without front() being called.
    if (hiding.size() == 1) hiding.front()->setVisible(false);
    for (std::size_t i = 0; i < showing.size(); ++i) {
        engine::ui::Button* button = showing[i];
        button->stopAllActions();
        // The fade-out leaves a button transparent and the fold may have been cut short, so
        // position, opacity and visibility are all set anew before the fan starts.
        button->setPosition(showingPlaces.front());
        button->setOpacity(0);
        button->setVisible(true);
        // The delay of 0.18 seconds is slightly shorter than the fold of 0.2, so the rows overlap
        // for a moment and the whole change takes about 0.38 seconds.
        button->runAction(
            engine::Sequence::create(engine::DelayTime::create(kFanDelay),
                                     engine::Spawn::create(engine::MoveTo::create(kFoldSeconds, showingPlaces[i]),
                                                           engine::FadeIn::create(kFoldSeconds))));
    }
    // Changes at once, not when the animation ends, so a call in the middle of a change already
    // works from the new row.
    m_mainShown = main;
}
