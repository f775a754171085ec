#pragma once

#include "engine/scene/Events.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <initializer_list>

namespace engine {

class MenuItem;

using MenuCallback = std::function<void(MenuItem*)>;

/// Something in a menu that can be pressed. Its opacity and colour cascade to its images.
class MenuItem : public Node {
public:
    static Ref<MenuItem> create(MenuCallback callback = {}) { return make<MenuItem>(std::move(callback)); }
    explicit MenuItem(MenuCallback callback = {});

    void setCallback(MenuCallback callback) { m_callback = std::move(callback); }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    virtual void selected() { m_selected = true; }
    virtual void unselected() { m_selected = false; }
    bool isSelected() const { return m_selected; }
    /// Calls the callback, if enabled.
    virtual void activate();

private:
    MenuCallback m_callback;
    bool m_enabled = true;
    bool m_selected = false;
};

/// An item shown by one of three nodes: normal, selected (else normal) and disabled (else normal).
class MenuItemSprite : public MenuItem {
public:
    static Ref<MenuItemSprite> create(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled = nullptr,
                                      MenuCallback callback = {});
    static Ref<MenuItemSprite> create(Ref<Node> normal, Ref<Node> selected, MenuCallback callback) {
        return create(std::move(normal), std::move(selected), nullptr, std::move(callback));
    }
    explicit MenuItemSprite(MenuCallback callback) : MenuItem(std::move(callback)) {}

    void setNormalImage(Ref<Node> image);
    void setSelectedImage(Ref<Node> image);
    void setDisabledImage(Ref<Node> image);
    Node* getNormalImage() const { return m_normal; }
    Node* getSelectedImage() const { return m_selectedImage; }
    Node* getDisabledImage() const { return m_disabled; }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

private:
    void replace(Ref<Node>& slot, Ref<Node> image);
    void showImages();

    Ref<Node> m_normal;
    Ref<Node> m_selectedImage;
    Ref<Node> m_disabled;
};

/// A sprite item from three pictures of the pack; empty names leave a state to the normal picture.
class MenuItemImage {
public:
    static Ref<MenuItemSprite> create(std::string_view normal, std::string_view selected,
                                      std::string_view disabled = {}, MenuCallback callback = {});
    static Ref<MenuItemSprite> create(std::string_view normal, std::string_view selected, MenuCallback callback) {
        return create(normal, selected, {}, std::move(callback));
    }
};

/// Holds items and presses them: the item under a touch's start is selected while the touch is on it, and
/// activated when the touch ends on it. It takes a touch only when it and its ancestors are visible and enabled, and
/// then swallows it. As a layer it ignores its anchor; it starts at the centre of the visible area.
class Menu : public Layer {
public:
    static Ref<Menu> create() { return make<Menu>(); }
    static Ref<Menu> create(std::initializer_list<Ref<MenuItem>> items);
    Menu();

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    /// Lines the items up about the menu's origin.
    void alignItemsHorizontally(float padding = 5);
    void alignItemsVertically(float padding = 5);

    void onExit() override;

private:
    MenuItem* itemAt(Vec2 world) const;
    bool began(const Touch& touch);
    void moved(const Touch& touch);
    void ended(const Touch& touch);
    void cancelled();

    Ref<TouchListener> m_listener;
    Weak<MenuItem> m_selected;
    bool m_tracking = false;
    bool m_enabled = true;
};

} // namespace engine
