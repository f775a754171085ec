/*
 * Shows the banker queue as a popup and keeps its rows and two buttons in step with the engine.
 * The layer holds no queue of its own: a refresh reads the chairs from the engine and the names
 * and gold from the view. The apply button's picture and request also come from the view, so both
 * places show the same state. The view must outlive the layer, which keeps a plain pointer to it.
 */
#include "Classes/Games/OxTable/ApplyBankerLayer.h"

#include "Classes/Games/OxTable/GameClientEngine.h"
#include "Classes/Games/OxTable/GameClientView.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Events.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace DAZEZIRE {
namespace {

constexpr int kListenerPriority = -128;
constexpr float kRowGap = 20;

} // namespace

engine::Ref<ListViewItem> ListViewItem::create(ChairId chair, std::string_view name, Score gold) {
    auto item = engine::make<ListViewItem>();
    if (!item->init(chair, name, gold)) return nullptr;
    return item;
}

// A missing layout fails the row, while a missing text field only leaves that text unset. The tag
// holds the chair, which is how deletListViewItem finds the row later.
bool ListViewItem::init(ChairId chair, std::string_view name, Score gold) {
    auto row = engine::ui::loadLayout("SingleListLayer.csb");
    if (!row) return false;
    const engine::Size size = row->getContentSize();
    // The gap is built into the item: a layout 100 high takes 120 in the list, and lifting it by
    // 10 splits the gap between both sides.
    setContentSize({size.width, size.height + kRowGap});
    setAnchorPoint({0, 1});
    setTag(chair);
    row->setPosition({0, kRowGap / 2});
    if (auto* text = row->getChildByName<engine::ui::Text>("bankerName")) text->setString(name);
    if (auto* text = row->getChildByName<engine::ui::Text>("bankerScore")) text->setString(fmt::format("{}", gold));
    addChild(row);
    return true;
}

engine::Ref<ApplyBankerLayer> ApplyBankerLayer::create(CGameClientView& view) {
    auto layer = engine::make<ApplyBankerLayer>();
    if (!layer->init(view)) return nullptr;
    return layer;
}

ApplyBankerLayer::~ApplyBankerLayer() = default;

bool ApplyBankerLayer::init(CGameClientView& view) {
    m_view = &view;
    auto root = engine::ui::loadLayout("dazezireApplyBankerLayer.csb");
    if (!root) return false;
    m_frame = root->getChildByName("bg");
    m_list = root->getChildByName<engine::ui::ListView>("mListView");
    m_apply = root->getChildByName<engine::ui::Button>("btn");
    m_grab = root->getChildByName<engine::ui::Button>("btnQiang");
    m_tip = root->getChildByName<engine::ui::Text>("tip");
    // The other methods use these pointers without testing them, so a layout lacking one of them
    // must fail here, before the observer and the listener are registered.
    if (!m_frame || !m_list || !m_apply || !m_grab || !m_tip) return false;
    addChild(root);
    engine::notifications().observe(*this, "updatebtn", [this](const engine::Value&) { updateBtnState(); });

    auto touches = engine::TouchListener::create();
    touches->setSwallowTouches(false);
    // Claiming the touch is what makes its end arrive at onTouchEnded.
    touches->onTouchBegan = [](const engine::Touch&) { return true; };
    touches->onTouchEnded = [this](const engine::Touch& touch) {
        // The bounding box is in the space of the frame's parent, so the touch is converted to
        // that space before the two are compared.
        const engine::Rect box = m_frame->getBoundingBox();
        const engine::Vec2 local = m_frame->getParent()->convertToNodeSpace(touch.location);
        if (!box.contains(local)) close();
    };
    engine::eventDispatcher().addListener(touches, *this, kListenerPriority);
    scheduleOnce("apply.step", 0.1f, [this] { gameStep(); });
    gameStep();
    return true;
}

// The flag makes a second call do nothing. Removal from the parent comes last because it can
// release the layer, after which no member may be touched.
void ApplyBankerLayer::close() {
    if (m_closing) return;
    m_closing = true;
    m_list->stopAllActions();
    m_view->removeChildByTag(kTagBackMenu);
    engine::eventDispatcher().removeListenersOf(*this);
    removeFromParent(true);
}

void ApplyBankerLayer::gameStep() {
    const CGameClientEngine& engine = m_view->engine();
    m_tip->setString(fmt::format("申请上庄必须大于{}筹码", engine.applyCondition()));
    updateAllListView();
    updateBtnState();
}

// The button's tag carries the request, 4 to apply and 5 to step down or cancel, so picture and
// tag must change together. A banker can press it only in the free phase; for a player who is not
// the banker it stays enabled in every phase.
void ApplyBankerLayer::updateBtnState() {
    const CGameClientEngine& engine = m_view->engine();
    const BankerButton button = m_view->bankerButton();
    m_apply->loadTextureNormal(button.picture);
    m_apply->setTag(button.request);
    enableButton(*m_apply, !(engine.flags().banker && engine.status() != BANKER::GS_FREE));
    enableButton(*m_grab, engine.grabOffered());
}

void ApplyBankerLayer::updateListView(ChairId chair, std::string_view name, Score gold) {
    if (auto row = ListViewItem::create(chair, name, gold)) m_list->pushBackCustomItem(row.get());
}

// Dropping the old row first moves a chair that is already listed to the top instead of listing it
// twice.
void ApplyBankerLayer::insertListTop(ChairId chair, std::string_view name, Score gold) {
    deletListViewItem(chair);
    if (auto row = ListViewItem::create(chair, name, gold)) m_list->insertCustomItem(row.get(), 0);
}

// Returns right after the removal, as the indexes behind it have shifted. A chair that is not
// listed changes nothing.
void ApplyBankerLayer::deletListViewItem(ChairId chair) {
    const auto& items = m_list->getItems();
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index]->getTag() != chair) continue;
        m_list->removeItem(index);
        return;
    }
}

void ApplyBankerLayer::updateAllListView() {
    m_list->removeAllItems();
    for (const ChairId chair : m_view->engine().queue().chairs()) {
        const auto [name, gold] = m_view->userOf(chair);
        updateListView(chair, name, gold);
    }
}

std::size_t ApplyBankerLayer::rowCount() const {
    return m_list->getItems().size();
}

// The first button gets a copy and the second the original; moving it first would leave the other
// button with an empty callback.
void ApplyBankerLayer::setCallBack(engine::ui::Widget::TouchCallback callback) {
    m_apply->addTouchEventListener(callback);
    m_grab->addTouchEventListener(std::move(callback));
}

} // namespace DAZEZIRE
