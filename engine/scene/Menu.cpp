/*
 * Turns touches into presses of menu items. The menu's listener calls `began`, `moved` and then
 * `ended` or `cancelled`, which share `m_selected`, the item under the finger, and `m_tracking`,
 * set while a touch is held. An item changes its look in `selected` and `unselected`, and its
 * callback runs from `activate`. Image items keep up to three child nodes and show the one that
 * fits their state.
 */
#include "engine/scene/Menu.h"

#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/scene/Sprite.h"

namespace engine {

// --- items ---

MenuItem::MenuItem(MenuCallback callback) : m_callback(std::move(callback)) {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

void MenuItem::activate() {
    if (!m_enabled || !m_callback) return;
    // A copy, and the item kept, since the callback may replace either.
    const Ref<Node> keep(this);
    const auto callback = m_callback;
    callback(this);
}

Ref<MenuItemSprite> MenuItemSprite::create(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled,
                                           MenuCallback callback) {
    auto item = make<MenuItemSprite>(std::move(callback));
    item->setNormalImage(std::move(normal));
    item->setSelectedImage(std::move(selected));
    item->setDisabledImage(std::move(disabled));
    return item;
}

// Keeps slot and children in step: the old image leaves the tree and the new one is added with its
// lower-left corner on the item's. A null image just empties the slot.
void MenuItemSprite::replace(Ref<Node>& slot, Ref<Node> image) {
    if (slot == image) return;
    if (slot) removeChild(slot);
    slot = std::move(image);
    if (slot) {
        slot->setAnchorPoint({0, 0});
        slot->setPosition({0, 0});
        addChild(slot);
    }
    showImages();
}

void MenuItemSprite::setNormalImage(Ref<Node> image) {
    replace(m_normal, std::move(image));
    // The normal image alone sets the size, so the area that can be pressed stays the same
    // whichever image is shown.
    setContentSize(m_normal ? m_normal->getContentSize() : Size{});
}

void MenuItemSprite::setSelectedImage(Ref<Node> image) {
    replace(m_selectedImage, std::move(image));
}

void MenuItemSprite::setDisabledImage(Ref<Node> image) {
    replace(m_disabled, std::move(image));
}

// Must run after each change of state or image. A disabled item never shows its selected image,
// even if it is still marked as selected.
void MenuItemSprite::showImages() {
    Node* shown = m_normal;
    if (!isEnabled() && m_disabled) shown = m_disabled;
    if (isEnabled() && isSelected() && m_selectedImage) shown = m_selectedImage;
    for (Node* image : {m_normal.get(), m_selectedImage.get(), m_disabled.get()})
        if (image) image->setVisible(image == shown);
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showImages();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showImages();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showImages();
}

Ref<MenuItemSprite> MenuItemImage::create(std::string_view normal, std::string_view selected, std::string_view disabled,
                                          MenuCallback callback) {
    const auto sprite = [](std::string_view file) { return file.empty() ? nullptr : Ref<Node>(Sprite::create(file)); };
    return MenuItemSprite::create(sprite(normal), sprite(selected), sprite(disabled), std::move(callback));
}

// --- the menu ---

Ref<Menu> Menu::create(std::initializer_list<Ref<MenuItem>> items) {
    auto menu = make<Menu>();
    for (const auto& item : items)
        menu->addChild(item);
    return menu;
}

Menu::Menu() : m_listener(TouchListener::create()) {
    setPosition(director().visibleOrigin() + director().visibleSize().centre());
    // Like widgets, a menu fades and tints as a whole.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    m_listener->setSwallowTouches(true);
    // The callbacks capture a bare `this`: the menu holds the listener, so a counted reference
    // back would form a cycle and keep both alive.
    m_listener->onTouchBegan = [this](const Touch& touch) { return began(touch); };
    m_listener->onTouchMoved = [this](const Touch& touch) { moved(touch); };
    m_listener->onTouchEnded = [this](const Touch& touch) { ended(touch); };
    m_listener->onTouchCancelled = [this](const Touch&) { cancelled(); };
    eventDispatcher().addListener(m_listener, this);
}

MenuItem* Menu::itemAt(Vec2 world) const {
    const auto& children = getChildren();
    // Children are drawn from first to last, so the search runs backwards to find the uppermost of
    // overlapping items.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (item && item->isVisible() && item->isEnabled() && item->hitTest(world)) return item;
    }
    return nullptr;
}

bool Menu::began(const Touch& touch) {
    // One touch at a time: a second finger is refused while the first is held, as both would share
    // `m_selected`.
    if (m_tracking || !m_enabled || !isVisibleInTree()) return false;
    MenuItem* item = itemAt(touch.location);
    if (!item) return false;
    m_tracking = true;
    m_selected = item;
    item->selected();
    return true;
}

void Menu::moved(const Touch& touch) {
    MenuItem* item = itemAt(touch.location);
    // Also covers a finger moving over empty space, where both are null. Sliding back onto an item
    // selects it again, and sliding to another moves the selection there.
    if (item == m_selected.get()) return;
    if (MenuItem* old = m_selected) old->unselected();
    m_selected = item;
    if (item) item->selected();
}

void Menu::ended(const Touch& touch) {
    // The touch is forgotten before `activate`, so that a callback that removes the menu, and so
    // runs `onExit`, finds nothing left to cancel.
    m_tracking = false;
    MenuItem* item = m_selected;
    m_selected = nullptr;
    if (!item) return;
    item->unselected();
    // Looked up anew, since the item may have been hidden, disabled or left by the finger since
    // the last move.
    if (item == itemAt(touch.location)) item->activate();
}

void Menu::cancelled() {
    m_tracking = false;
    if (MenuItem* item = m_selected) item->unselected();
    m_selected = nullptr;
}

void Menu::onExit() {
    // Without this a menu removed during a touch could keep `m_tracking` set, and `began` would
    // refuse touches after its return.
    cancelled();
    Layer::onExit();
}

void Menu::alignItemsHorizontally(float padding) {
    // Each child adds one padding, but there is one gap fewer than children, hence the negative
    // start. Widths of 100 and 60 with padding 5 give -5 + 105 + 65 = 165, so the centres land at
    // -32.5 and 52.5.
    float width = -padding;
    for (const auto& child : getChildren())
        width += child->getContentSize().width * child->getScaleX() + padding;
    float x = -width / 2;
    for (const auto& child : getChildren()) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

void Menu::alignItemsVertically(float padding) {
    float height = -padding;
    for (const auto& child : getChildren())
        height += child->getContentSize().height * child->getScaleY() + padding;
    // With y up, the first child goes to the top and the rest follow downwards.
    float y = height / 2;
    for (const auto& child : getChildren()) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

} // namespace engine
