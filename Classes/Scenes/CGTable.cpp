#include "Classes/Scenes/CGTable.h"

#include "Classes/Services/MaskHelper.h"
#include "engine/core/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/NodeActions.h"
#include "engine/ui/LayoutReader.h"
#include "libQuenmarix/Storage/ClientUserItem.h"
#include "libQuenmarix/Storage/TableViewFrame.h"

#include <fmt/format.h>

namespace {

constexpr float kBobHeight = 8;
constexpr float kBobSeconds = 0.3f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kMaskSeconds = 0.2f;
/// The mask of a four-chair table that offers only two chairs, shown with the two-people picture.
constexpr std::uint32_t kTwoOfFourMask = 10;

using Places = std::array<int, CGTable::kPlaces>;

// The places of each chair count: without disabled chairs, and with some.
constexpr std::array<Places, 8> kPlacesOpen{{{0},
                                             {6, 2},
                                             {2, 5, 6},
                                             {1, 2, 5, 6},
                                             {1, 2, 3, 5, 6},
                                             {0, 1, 2, 3, 5, 6},
                                             {0, 0, 0, 0, 0, 0, 0},
                                             {0, 1, 2, 3, 4, 5, 6, 7}}};
constexpr std::array<Places, 8> kPlacesMasked{{{0},
                                               {6, 2},
                                               {2, 5, 6},
                                               {2, 1, 6, 5},
                                               {1, 2, 3, 5, 6},
                                               {0, 1, 2, 3, 5, 6},
                                               {0, 0, 0, 0, 0, 0, 0},
                                               {0, 1, 2, 3, 4, 5, 6, 7}}};

} // namespace

std::optional<Places> CGTable::placesFor(std::uint16_t chairCount, std::uint32_t disabledMask) {
    if (chairCount < 1 || chairCount > kPlaces) return std::nullopt;
    return (disabledMask == 0 ? kPlacesOpen : kPlacesMasked)[chairCount - 1];
}

engine::Ref<CGTable> CGTable::create(std::uint16_t tableID, std::uint16_t chairCount, std::uint32_t disabledMask,
                                     ITableView* view, SitDown sitDown) {
    auto table = engine::make<CGTable>();
    if (!table->init(tableID, chairCount, disabledMask, view, std::move(sitDown))) return {};
    return table;
}

bool CGTable::init(std::uint16_t tableID, std::uint16_t chairCount, std::uint32_t disabledMask, ITableView* view,
                   SitDown sitDown) {
    const auto places = placesFor(chairCount, disabledMask);
    if (!places) {
        engine::log::warning("CGTable: no places for {} chairs", chairCount);
        return false;
    }
    auto node = engine::ui::loadLayout("Table.csb");
    if (!node) return false;
    m_node = node.get();
    m_node->setScale(kScale);
    addChild(node);
    m_chairCount = chairCount;
    m_disabledMask = disabledMask;
    m_sitDown = std::move(sitDown);
    m_tableNum = m_node->getChildByName<engine::ui::Text>("tableNum");

    std::array<engine::ui::Button*, kPlaces> buttons{};
    std::array<engine::Vec2, kPlaces> placePositions{};
    for (std::size_t i = 0; i < kPlaces; ++i) {
        m_sprites[i] = m_node->getChildByName<engine::Sprite>(fmt::format("sprite{}", i + 1));
        if (m_sprites[i]) m_sprites[i]->setOpacity(0);
        buttons[i] = m_node->getChildByName<engine::ui::Button>(fmt::format("btn{}", i + 1));
        if (buttons[i]) {
            placePositions[i] = buttons[i]->getPosition();
            buttons[i]->setVisible(false);
        }
    }

    std::size_t next = 0;
    for (std::uint16_t chair = 0; chair < chairCount; ++chair) {
        Chair& seat = m_chairs[chair];
        seat.place = (*places)[chair];
        if (disabledMask & (1u << chair)) continue;
        if (next >= kPlaces || !buttons[next]) continue;
        engine::ui::Button* button = buttons[next++];
        seat.button = button;
        button->setTag(chair + 1);
        button->setPosition(placePositions[static_cast<std::size_t>(seat.place)]);
        button->addTouchEventListener(
            [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) { touchEvent(sender, type); });
        button->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveBy::create(kBobSeconds, {0, kBobHeight}),
                                     engine::MoveBy::create(kBobSeconds, {0, -kBobHeight}))));
        button->setVisible(true);
    }
    if (auto* type = m_node->getChildByName<engine::Sprite>("tableType")) {
        const int people = disabledMask == kTwoOfFourMask ? 2 : chairCount;
        type->setTexture(fmt::format("imgTable/imgTable_table_{}_people.png", people));
    }
    setTableData(tableID, view);
    schedule("updateTableData", engine::Timing::every(kRefreshSeconds), [this](float) { updateTableData(); });
    return true;
}

void CGTable::setTableData(std::uint16_t tableID, ITableView* view) {
    m_tableID = tableID;
    m_view = view;
    if (m_tableNum) m_tableNum->setString(fmt::format("{:03d}", tableID + 1));
    for (Chair& chair : m_chairs)
        chair.occupied.reset();
    updateTableData();
}

void CGTable::updateTableData() {
    for (std::uint16_t chair = 0; chair < m_chairCount; ++chair) {
        Chair& seat = m_chairs[chair];
        engine::Sprite* sprite = m_sprites[static_cast<std::size_t>(seat.place)];
        IClientUserItem* user = m_view ? m_view->GetClientUserItem(chair) : nullptr;
        const bool occupied = user != nullptr;
        if (seat.occupied == occupied) continue;
        seat.occupied = occupied;
        if (!occupied) {
            if (sprite) sprite->runAction(engine::FadeOut::create(kFadeSeconds));
            if (seat.button) {
                seat.button->setEnabled(true);
                seat.button->runAction(engine::FadeIn::create(kFadeSeconds));
            }
            continue;
        }
        if (sprite) {
            const int place = seat.place + 1;
            const char gender = user->GetGender() == 1 ? 'B' : 'G';
            int look = static_cast<int>((user->GetUserID() + user->GetGender()) % 4);
            if (look == 0) look = 4;
            sprite->setTexture(fmt::format("imgTable/pos{}/{}{}_0{}.png", place, gender, look, place));
            sprite->runAction(engine::FadeIn::create(kFadeSeconds));
        }
        if (seat.button) {
            seat.button->setEnabled(false);
            seat.button->runAction(engine::FadeOut::create(kFadeSeconds));
        }
    }
}

void CGTable::touchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended || !sender) return;
    CGMaskHelper::getInstance()->show(kMaskSeconds);
    const int chair = sender->getTag() - 1;
    if (chair < 0 || chair >= m_chairCount) return;
    if (m_view && m_view->GetClientUserItem(static_cast<std::uint16_t>(chair))) return;
    const std::uint16_t table = m_tableID;
    const auto seat = static_cast<std::uint16_t>(chair);
    if (m_view && m_view->GetLockerFlag() && m_passwordAction) {
        m_passwordAction([sitDown = m_sitDown, table, seat] {
            if (sitDown) sitDown(table, seat, true);
        });
        return;
    }
    if (m_sitDown) m_sitDown(table, seat, false);
}

engine::ui::Button* CGTable::chairButton(std::uint16_t chair) const {
    return chair < m_chairCount ? m_chairs[chair].button : nullptr;
}
