#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "libQuenmarix/Wire/Record.h"

#include <functional>
#include <string>

namespace engine::ui {
class Button;
class ListView;
class Text;
} // namespace engine::ui

namespace DAZEZIRE {

class CGameClientView;

/// One row of the banker queue: the applicant's nickname and gold, tagged with its server chair.
class ListViewItem : public engine::ui::Widget {
public:
    static engine::Ref<ListViewItem> create(ChairId chair, std::string_view name, Score gold);

private:
    bool init(ChairId chair, std::string_view name, Score gold);
};

/// The banker queue popup: the condition, the applicants in order, and the apply (or cancel) and grab buttons. Its
/// listener claims every touch but swallows none; a touch that ends outside the frame closes it.
class ApplyBankerLayer : public engine::Layer {
public:
    static engine::Ref<ApplyBankerLayer> create(CGameClientView& view);
    ~ApplyBankerLayer() override;

    void updateBtnState();
    void updateListView(ChairId chair, std::string_view name, Score gold);
    void insertListTop(ChairId chair, std::string_view name, Score gold);
    void deletListViewItem(ChairId chair);
    void updateAllListView();
    void setCallBack(engine::ui::Widget::TouchCallback callback);
    void gameStep();
    void close();

    std::size_t rowCount() const;

private:
    bool init(CGameClientView& view);

    CGameClientView* m_view = nullptr;
    engine::Node* m_frame = nullptr;
    engine::ui::ListView* m_list = nullptr;
    engine::ui::Button* m_apply = nullptr;
    engine::ui::Button* m_grab = nullptr;
    engine::ui::Text* m_tip = nullptr;
    bool m_closing = false;
};

} // namespace DAZEZIRE
