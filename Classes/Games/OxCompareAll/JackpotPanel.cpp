/*
 * Runs the jackpot pop-up: loads its layout, scales it in and out, and lists the winners. `create`
 * comes first, and without a root or a list the other methods do nothing. `show` and `hide` share
 * `m_closing`, which tells a panel on its way out from an open one.
 */
#include "Classes/Games/OxCompareAll/JackpotPanel.h"

#include "Classes/Kit/UiFactory.h"
#include "engine/scene/Action.h"
#include "engine/scene/NodeActions.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"

#include <fmt/format.h>

#include <algorithm>

namespace OXTB {
namespace {

constexpr float kRowHeight = 90;
constexpr float kPopSeconds = 0.3f;
constexpr float kFontSize = 80;
constexpr float kAmountX = 1150;

} // namespace

bool JackpotPanel::create(engine::Node& parent, int zOrder) {
    auto root = engine::ui::loadLayout("CaiJingLayer.csb");
    if (!root) return false;
    // A plain pointer: the parent keeps the node alive once it is added below.
    m_root = root.get();
    m_background = root->getChildByName("CaiJingBg");
    m_info = root->getChildByName("CaiJingInfo");
    m_players = root->getChildByName("CaiJingPlayerInfo");
    m_list = root->getChildByName<engine::ui::ListView>("playerLisetView");
    m_close = root->getChildByName<engine::ui::Widget>("CaiJingClose");
    // Held by its top-right corner, where it stands, so that it pops in from there and scales back into it.
    const engine::Size size = root->getContentSize();
    root->setIgnoreAnchorPointForPosition(false);
    // With the anchor at the top right and the position at the layout's own size, the lower-left
    // corner stays at the parent's origin: a 1920 by 1080 layout is placed at (1920, 1080).
    root->setAnchorPoint({1, 1});
    root->setPosition({size.width, size.height});
    root->setVisible(false);
    parent.addChild(root, zOrder);
    // False reports a missing background, but the panel is already attached and can still be
    // shown.
    return m_background != nullptr;
}

void JackpotPanel::show(int tab) {
    if (!m_root) return;
    if (m_info) m_info->setVisible(tab == 0);
    if (m_players) m_players->setVisible(tab == 1);
    // A panel on its way out comes back from where it is.
    if (m_root->isVisible() && !m_closing) return;
    // Only a hidden panel starts from 0. One caught closing at scale 0.4 grows again from 0.4.
    if (!m_root->isVisible()) m_root->setScale(0);
    m_closing = false;
    m_root->setVisible(true);
    // Stops the closing sequence too, whose last step would hide the panel again.
    m_root->stopAllActions();
    m_root->runAction(engine::ScaleTo::create(kPopSeconds, 1));
}

void JackpotPanel::hide() {
    if (!m_root || !m_root->isVisible() || m_closing) return;
    m_closing = true;
    m_root->stopAllActions();
    m_root->runAction(
        engine::Sequence::create(engine::ScaleTo::create(kPopSeconds, 0), engine::CallFunc::create([this] {
                                     m_closing = false;
                                     m_root->setVisible(false);
                                 })));
}

void JackpotPanel::SetCaiJinPlayer(std::span<const CajinInfo> rows) {
    if (!m_list) return;
    // At least 1300 wide (1150 + 150), so that the amount's column lies inside the row even in a
    // narrow list.
    const float width = std::max(m_list->getContentSize().width, kAmountX + 150);
    for (const CajinInfo& row : rows) {
        auto item = engine::ui::Layout::create();
        item->setContentSize({width, kRowHeight});
        // The names are kept as they arrived, converted from the wire's UTF-16.
        auto name = createLabelTTF(row.szNickName, {50, 40}, kFontSize, engine::Color(120, 190, 255),
                                   engine::Node::kNoTag, {0, 0.5f});
        auto amount =
            createLabelTTF(fmt::format("{}", row.lScore), {kAmountX, 40}, kFontSize, engine::Color(110, 230, 120));
        item->addChild(name);
        item->addChild(amount);
        m_list->pushBackCustomItem(item.get());
    }
    m_list->refreshView();
}

} // namespace OXTB
