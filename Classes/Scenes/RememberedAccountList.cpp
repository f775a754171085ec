#include "Classes/Scenes/RememberedAccountList.h"

#include "Classes/Scenes/LogonItem.h"
#include "Classes/Scenes/RememberedAccounts.h"
#include "Classes/Scenes/WalkHorseLight.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/MaskHelper.h"
#include "engine/core/Log.h"
#include "engine/scene/NodeActions.h"

namespace {

constexpr std::size_t kShownRows = 5;
constexpr float kRowPopStep = 0.1f;

} // namespace

bool RememberedAccountList::bind(engine::Node* logonPanel, Chosen chosen, Deleted deleted) {
    if (logonPanel == nullptr) return false;
    m_panel = logonPanel->getChildByName("Panel");
    m_select = logonPanel->getChildByName<engine::ui::Button>("btnSelect");
    if (m_panel == nullptr || m_select == nullptr) return false;
    m_list = m_panel->getChildByName<engine::ui::ListView>("mListView");
    m_tip = m_panel->getChildByName("tip");
    if (m_list == nullptr || m_tip == nullptr) return false;
    m_initialSize = m_list->getContentSize();
    m_ground = m_panel->getChildByName("Panel_bg");
    m_chosen = std::move(chosen);
    m_deleted = std::move(deleted);
    m_list->addEventListener(
        [this](engine::ui::Widget* sender, engine::ui::ListViewEvent event) { selectItemCallBack(sender, event); });
    m_panel->setVisible(false);
    return true;
}

bool RememberedAccountList::isOpen() const {
    return m_panel && m_panel->isVisible();
}

void RememberedAccountList::toggle() {
    CGMaskHelper::getInstance()->show(0.2f);
    if (m_select->isBright()) {
        m_list->jumpToTop();
        m_panel->setVisible(true);
        m_select->setBright(false);
        showCountList();
    } else {
        close();
    }
}

void RememberedAccountList::close() {
    if (m_panel) m_panel->setVisible(false);
    if (m_select) m_select->setBright(true);
}

void RememberedAccountList::showCountList() {
    const std::vector<RememberedAccount> accounts = rememberedAccounts();
    if (accounts.empty()) {
        m_list->removeAllItems();
        fitRows(0);
        m_tip->setVisible(true);
        m_tip->setOpacity(0);
        m_tip->runAction(engine::FadeIn::create(0.3f));
        return;
    }
    m_tip->setVisible(false);
    if (m_list->getItemCount() == accounts.size()) {
        for (std::size_t i = 0; i < accounts.size(); ++i)
            popInAfter(m_list->getItem(i), static_cast<float>(i) * kRowPopStep);
        return;
    }
    m_list->removeAllItems();
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        auto item = LogonItem::create(accounts[i].account, static_cast<int>(i));
        if (!item) return;
        if (m_rowHeight <= 0) m_rowHeight = item->getContentSize().height;
        if (auto* button = item->deleteButton()) {
            button->setTouchEnabled(true);
            // A press on the delete button is not a choice of its row: the list stays open while it asks.
            button->setPropagateTouchEvents(false);
            button->addTouchEventListener([this](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
                itemSelectCloseCallBack(sender, type);
            });
        }
        m_list->pushBackCustomItem(item.get());
        if (i < kShownRows) fitRows(i + 1);
        popInAfter(item.get(), static_cast<float>(i) * kRowPopStep);
    }
}

void RememberedAccountList::fitRows(std::size_t rows) {
    const engine::Size size =
        rows == 0 ? m_initialSize : engine::Size{m_initialSize.width, static_cast<float>(rows) * m_rowHeight};
    m_list->setContentSize(size);
    fitGround();
}

void RememberedAccountList::fitGround() {
    // The ground under the rows, when the layout has one, ends with them; the list hangs from the panel's top.
    if (m_ground == nullptr) return;
    const float top = m_list->getPositionY() + (1 - m_list->getAnchorPoint().y) * m_list->getContentSize().height;
    const float bottom = m_list->getPositionY() - m_list->getAnchorPoint().y * m_list->getContentSize().height;
    const float margin = m_panel->getContentSize().height - top;
    const float height = m_panel->getContentSize().height - bottom + margin;
    m_ground->setContentSize({m_ground->getContentSize().width, height});
    m_ground->setPositionY(m_panel->getContentSize().height - height / 2);
}

void RememberedAccountList::selectItemCallBack(engine::ui::Widget*, engine::ui::ListViewEvent event) {
    if (event != engine::ui::ListViewEvent::OnSelectedItemEnd) return;
    const int index = m_list->getCurSelectedIndex();
    const std::vector<RememberedAccount> accounts = rememberedAccounts();
    if (index < 0 || static_cast<std::size_t>(index) >= accounts.size()) return;
    const RememberedAccount& chosen = accounts[static_cast<std::size_t>(index)];
    if (m_chosen) m_chosen(chosen.account, openPassword(chosen.sealedPassword));
    close();
}

void RememberedAccountList::itemSelectCloseCallBack(engine::ui::Widget* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended) return;
    m_deleteIndex = sender->getTag();
    engine::Weak<RememberedAccountList> self(this);
    CDialogHelper::getInstance()->show("您确定要删除这个账号吗？",
                                       [self](engine::ui::Widget* button, engine::ui::TouchEventType touch) {
                                           if (auto* list = self.get()) list->deleteCountList(button, touch);
                                       });
}

void RememberedAccountList::deleteCountList(engine::ui::Widget* sender, engine::ui::TouchEventType type) {
    CGMaskHelper::getInstance()->show(0.5f);
    if (type != engine::ui::TouchEventType::Ended || sender == nullptr || sender->getTag() != CDialogHelper::kOkTag)
        return;
    if (m_deleteIndex < 0) return;
    const auto index = static_cast<std::size_t>(m_deleteIndex);
    const std::optional<RememberedAccount> removed = forgetAccount(index);
    if (!removed) return;
    if (m_deleted) m_deleted(removed->account);
    m_list->removeItem(index);
    const std::size_t rows = m_list->getItemCount();
    if (rows < kShownRows) fitRows(rows);
    for (std::size_t i = 0; i < rows; ++i) {
        if (auto* item = dynamic_cast<LogonItem*>(m_list->getItem(i))) item->setIndex(static_cast<int>(i));
    }
    if (rows == 0) m_select->setBright(true);
    m_deleteIndex = -1;
}
