#pragma once

#include "engine/ui/ScrollView.h"

#include <vector>

namespace engine::ui {

enum class ListViewEvent { OnSelectedItemStart = 0, OnSelectedItemEnd = 1 };
enum class ListViewGravity { Left, Right, CentreHorizontal, Top, Bottom, CentreVertical };

/// A scroll view whose children are items in a row: from the top down when vertical, from the left when horizontal,
/// with a gap between them, and placed across by the gravity. The inner container grows to hold them. Pressing a
/// widget inside an item selects that item: "start" at the press, "end" at a release that did not scroll.
class ListView : public ScrollView {
public:
    using EventCallback = std::function<void(Widget* sender, ListViewEvent event)>;

    static Ref<ListView> create() { return make<ListView>(); }
    ListView();

    void pushBackCustomItem(Node* item);
    /// An index past the end appends.
    void insertCustomItem(Node* item, std::size_t index);
    /// A bad index does nothing.
    void removeItem(std::size_t index);
    void removeLastItem();
    void removeAllItems();
    void removeAllChildren(bool cleanup = true) override;
    Node* getItem(std::size_t index) const;
    const std::vector<Ref<Node>>& getItems() const { return m_items; }
    std::size_t getItemCount() const { return m_items.size(); }
    /// -1 when it is not an item.
    int getIndex(const Node* item) const;
    int getCurSelectedIndex() const { return m_selected; }

    void setItemsMargin(float gap);
    float getItemsMargin() const { return m_gap; }
    void setGravity(ListViewGravity gravity);
    /// Vertical or horizontal; a list does not scroll both ways.
    void setDirection(ScrollDirection direction) override;
    /// Places the items again, after their sizes changed.
    void refreshView();
    void doLayout() { refreshView(); }

    /// Brings the item to the top (or the left), as far as the edges allow.
    void jumpToItem(std::size_t index);
    void scrollToItem(std::size_t index, float seconds = 0.3f);
    void addEventListener(EventCallback callback) { m_listCallback = std::move(callback); }
    using ScrollView::addEventListener;

protected:
    void onSizeChanged() override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, const Touch& touch) override;

private:
    Vec2 itemPosition(std::size_t index) const;
    void fireListEvent(ListViewEvent event);

    std::vector<Ref<Node>> m_items;
    float m_gap = 0;
    ListViewGravity m_gravity = ListViewGravity::CentreHorizontal;
    int m_selected = -1;
    EventCallback m_listCallback;
};

} // namespace engine::ui
