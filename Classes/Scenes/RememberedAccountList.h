#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Owner.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

#include <functional>
#include <string>

/// The drop-down list of remembered accounts under the log-on panel's account field: "Panel" holds the list view
/// "mListView" and the hint "tip"; "btnSelect" opens and closes it and is dark while it is open. The accounts are
/// the private data store's list, most recent last, with sealed passwords; the list opens them when one is chosen.
class RememberedAccountList : public engine::Owner {
public:
    /// A chosen account and its password in clear (empty when it cannot be opened).
    using Chosen = std::function<void(const std::string& account, const std::string& password)>;
    /// An account that was deleted.
    using Deleted = std::function<void(const std::string& account)>;

    /// Finds the list's widgets in the log-on panel; false when one is missing.
    bool bind(engine::Node* logonPanel, Chosen chosen, Deleted deleted);

    /// The toggle of "btnSelect".
    void toggle();
    /// Hides the list, "btnSelect" bright again.
    void close();
    void showCountList();

    bool isOpen() const;
    engine::ui::ListView* listView() const { return m_list; }

private:
    void selectItemCallBack(engine::ui::Widget* sender, engine::ui::ListViewEvent event);
    void itemSelectCloseCallBack(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void deleteCountList(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void fitRows(std::size_t rows);
    void fitGround();

    engine::Node* m_panel = nullptr;
    engine::ui::ListView* m_list = nullptr;
    engine::Node* m_tip = nullptr;
    engine::Node* m_ground = nullptr;
    engine::ui::Button* m_select = nullptr;
    Chosen m_chosen;
    Deleted m_deleted;
    float m_rowHeight = 0;
    /// The list view's size with no rows; `bind` takes it from the layout.
    engine::Size m_initialSize{110, 110};
    int m_deleteIndex = -1;
};
