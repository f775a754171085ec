#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

#include <string_view>

/// One row of the remembered-accounts list, built from "LogonItem.csb" (whose size is the row's): the account in
/// "count" and the delete button "btnClose", whose tag is the row's index.
class LogonItem : public engine::ui::Widget {
public:
    /// Null when the row's layout cannot be loaded.
    static engine::Ref<LogonItem> create(std::string_view account, int index);

    engine::ui::Button* deleteButton() const { return m_delete; }
    void setIndex(int index);

private:
    engine::ui::Button* m_delete = nullptr;
};
