/*
 * Builds one row of menu buttons from a fixed table chosen by the row's kind, and turns a press
 * into a call on the delegate. create makes the node and then runs init, which fills two parallel
 * arrays, items and their actions; the later lookups and enable calls read those arrays. A press
 * travels from the item's callback to press, which also keeps the row's own state: the tip count,
 * which items are enabled, and the hiding of the start item.
 */
#include "Classes/Games/Landlord/PlayerControls.h"

#include "Classes/Kit/UiFactory.h"
#include "engine/scene/NodeActions.h"

#include <span>

namespace LANDLORD {

namespace {

struct RowItem {
    const char* picture;
    int states;
    // Measured from the row's origin; the four-item rows stand 130 apart, at -195, -65, 65 and
    // 195.
    float x;
    // The call items share the action Point, so the tag is what tells the delegate which bid was
    // pressed.
    int tag;
    RowAction action;
};

constexpr std::array kStartItems = {
    RowItem{"ddz_rule_aux_change_desk.png", 2, -125, engine::Node::kNoTag, RowAction::ChangeDesk},
    RowItem{"ddz_rule_aux_start.png", 2, 125, engine::Node::kNoTag, RowAction::Start},
};
// The order matters: init enables the bids by index, 0 for one point, 1 for two and 3 for no call.
constexpr std::array kCallItems = {
    RowItem{"ddz_rule_aux_1point.png", 3, -195, 1, RowAction::Point},
    RowItem{"ddz_rule_aux_2point.png", 3, -65, 2, RowAction::Point},
    RowItem{"ddz_rule_aux_3point.png", 2, 65, 3, RowAction::Point},
    RowItem{"ddz_rule_aux_no_call.png", 3, 195, engine::Node::kNoTag, RowAction::Point},
};
// setIsEnabled and updateEnabled address these by index, so moving an entry means changing those
// indexes too.
constexpr std::array kOutCardItems = {
    RowItem{"ddz_rule_aux_no_out.png", 3, -195, engine::Node::kNoTag, RowAction::NoOut},
    RowItem{"ddz_rule_aux_reselect.png", 3, -65, engine::Node::kNoTag, RowAction::ReSelect},
    RowItem{"ddz_rule_aux_tip.png", 2, 65, engine::Node::kNoTag, RowAction::Tip},
    RowItem{"ddz_rule_aux_out_card.png", 3, 195, engine::Node::kNoTag, RowAction::OutCard},
};
constexpr std::array kDoubleItems = {
    RowItem{"ddz_rule_aux_double.png", 3, -80, engine::Node::kNoTag, RowAction::Double},
    RowItem{"ddz_rule_aux_no_double.png", 2, 80, engine::Node::kNoTag, RowAction::NoDouble},
};

std::span<const RowItem> itemsOf(RowKind kind) {
    switch (kind) {
    case RowKind::Start: return kStartItems;
    case RowKind::Call: return kCallItems;
    case RowKind::OutCard: return kOutCardItems;
    case RowKind::Double: return kDoubleItems;
    }
    // A value outside the enum gives an empty span, and so a row without buttons.
    return {};
}

} // namespace

engine::Ref<CGControlRow> CGControlRow::create(RowKind kind, CGPlayerControlsDelegate* delegate, Options options) {
    auto row = engine::make<CGControlRow>(kind, delegate, options);
    row->init();
    return row;
}

CGControlRow::CGControlRow(RowKind kind, CGPlayerControlsDelegate* delegate, Options options)
    : m_kind(kind), m_delegate(delegate), m_options(options) {}

void CGControlRow::init() {
    auto menu = engine::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu);
    for (const RowItem& entry : itemsOf(m_kind)) {
        const RowAction action = entry.action;
        auto item = createMenuItemSpriteWithFile(entry.picture, entry.states, {});
        if (!item) continue;
        engine::MenuItemSprite* raw = item;
        // The callback holds plain pointers: the item sits in the menu below this row, so it is
        // expected to go when the row goes.
        item->setCallback([this, action, raw](engine::MenuItem*) { press(action, raw); });
        item->setPosition(entry.x, 0);
        item->setTag(entry.tag);
        // Named after its picture, so that a script can find the button: "ddz_rule_aux_start".
        const std::string_view picture = entry.picture;
        item->setName(picture.substr(0, picture.rfind('.')));
        menu->addChild(item);
        // Both arrays hold kMaxItems (4) entries and nothing checks m_count here, so no table may
        // grow beyond four.
        m_items[m_count] = raw;
        m_actions[m_count] = action;
        ++m_count;
    }
    // With a top bid of 1, one point is off and two points stays on; with 2, both are off. kNoBid
    // (255) leaves both on but turns no call off, so that a bid has to be made.
    const int bid = m_options.topBid;
    switch (m_kind) {
    case RowKind::Call:
        // Only a bid above the top one may be made; the 3-point bid always may.
        if (auto* one = m_count > 0 ? m_items[0] : nullptr) one->setEnabled(!(bid >= 1 && bid != kNoBid));
        if (auto* two = m_count > 1 ? m_items[1] : nullptr) two->setEnabled(!(bid >= 2 && bid != kNoBid));
        if (auto* none = m_count > 3 ? m_items[3] : nullptr) none->setEnabled(bid != kNoBid);
        break;
    case RowKind::OutCard:
        setIsEnabled(0, m_options.passAllowed);
        updateEnabled(m_options.playEnabled, m_options.reselectEnabled);
        break;
    case RowKind::Double:
        if (auto* twice = item(RowAction::Double)) twice->setEnabled(m_options.doubleAllowed);
        break;
    case RowKind::Start: break;
    }
}

engine::MenuItemSprite* CGControlRow::item(RowAction action) const {
    for (std::size_t i = 0; i < m_count; ++i)
        if (m_actions[i] == action) return m_items[i];
    return nullptr;
}

void CGControlRow::setIsEnabled(std::size_t index, bool on) {
    // Other kinds of row and indexes past the last item are ignored.
    if (m_kind == RowKind::OutCard && index < m_count) m_items[index]->setEnabled(on);
}

void CGControlRow::updateEnabled(bool play, bool reselect) {
    setIsEnabled(3, play);
    setIsEnabled(1, reselect);
}

void CGControlRow::hideStartMenu(bool animate) {
    // The start item is only disabled and hidden; it stays in m_items, so item() still finds it
    // afterwards.
    if (auto* start = item(RowAction::Start)) {
        start->setEnabled(false);
        start->setVisible(false);
    }
    auto* change = item(RowAction::ChangeDesk);
    if (!change) return;
    if (animate)
        change->runAction(engine::MoveTo::create(0.2f, {0, 0}));
    else
        change->setPosition(0, 0);
}

void CGControlRow::press(RowAction action, engine::MenuItem* sender) {
    // Without a delegate a press changes nothing, not even the tip count.
    if (!m_delegate) return;
    // The delegate may remove this row; keep it alive until the press is over.
    engine::Ref<CGControlRow> self(this);
    switch (action) {
    case RowAction::ChangeDesk: m_delegate->controlsMenuChangeDesk(sender); break;
    case RowAction::Start:
        m_delegate->controlsMenuStart(sender);
        hideStartMenu(true);
        break;
    case RowAction::Point: m_delegate->controlsMenuPoint(sender); break;
    case RowAction::NoOut: m_delegate->controlsMenuNoOut(sender); break;
    case RowAction::ReSelect:
        // The count and the buttons change before the delegate is told, so whatever it enables in
        // its handler stays enabled.
        m_tipCount = 0;
        updateEnabled(false, false);
        m_delegate->controlsMenuReSelect(sender);
        break;
    case RowAction::Tip:
        // The count is passed before it grows: the first press sends 0, the second 1, and the
        // first after a reselect 0 again.
        m_delegate->controlsMenuTip(sender, m_tipCount);
        ++m_tipCount;
        break;
    case RowAction::OutCard: m_delegate->controlsMenuOutCard(sender); break;
    case RowAction::Double: m_delegate->controlsMenuDouble(sender); break;
    case RowAction::NoDouble: m_delegate->controlsMenuNoDouble(sender); break;
    }
}

} // namespace LANDLORD
