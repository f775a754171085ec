#pragma once

#include "engine/core/Owner.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pages {

/// Lobby pages stand on the running scene at this z-order, under their own tag; the bank page stands above them.
inline constexpr int kPageZ = 1;
inline constexpr int kBankPageZ = 2;

/// Tags of the pages this floor shows on the running scene. Showing one first removes the node with its tag.
enum PageTag : int {
    kExchangePageTag = 1121,
    kStorePageTag = 1123, ///< the recharge store and the older pay page share it: showing either replaces the other
    kBankLoginPageTag = 1129,
    kBankCreatePageTag = 1130,
    kBankRootTag = 1115, ///< the bank page's layout inside its own layer
    kBankResetPageTag = 3810,
};

/// One lobby page's screen: a layout loaded onto the running scene under the page's tag, in place of whatever had
/// that tag, and the registrations that live as long as that screen. A page object (usually a singleton) keeps one
/// and shows it again and again; each showing is a fresh screen, and whatever the previous one registered ends when
/// it leaves, whether by the page's close button, by a newer screen under the same tag, or with its scene.
class PageScreen {
public:
    PageScreen(std::string layout, int tag, int z = kPageZ);
    PageScreen(const PageScreen&) = delete;
    PageScreen& operator=(const PageScreen&) = delete;
    /// Closes the screen.
    ~PageScreen();

    /// Loads the layout and puts it on the running scene. Null when no scene runs or the layout is missing; the old
    /// node under the tag goes either way.
    engine::Node* show();
    /// Removes the screen from the running scene; nothing when it is not there.
    void close();

    /// The screen while it exists, on the running scene or not.
    engine::Node* root() const { return m_root.get(); }
    /// Whether this page's screen is the node with its tag on the running scene: what a late reply checks.
    bool isShown() const;

    int tag() const { return m_tag; }

    /// The owner of schedules, observers and requests that must end with the present screen; null without one.
    const engine::Owner* owner() const { return m_root.get(); }
    /// Runs `ending` once when the present screen leaves (closed, replaced or freed with its scene). Nothing happens
    /// when there is no screen.
    void onLeave(std::function<void()> ending);

    /// Finds a widget by a path of names under the screen, each looked up at any depth below the one before.
    engine::ui::Widget* find(std::string_view path) const;
    template <class T> T* find(std::string_view path) const { return dynamic_cast<T*>(findNode(path)); }
    engine::Node* findNode(std::string_view path) const;

private:
    std::string m_layout;
    int m_tag;
    int m_z;
    engine::Weak<engine::Node> m_root;
};

/// Finds a node by a path of names ("Panel_1/Button_ok") below `from`, each part at any depth under the one before.
engine::Node* findPath(engine::Node* from, std::string_view path);

/// Runs `ending` once when `node` leaves its tree for good (removed with clean-up, or freed): the way a page makes
/// its registrations end with its node. Adds a small invisible child to `node`.
void endWith(engine::Node* node, std::function<void()> ending);

/// Tags a button and gives it the lobby's habit (click, touch mask for `maskSeconds`, then the action; see
/// `services::onTouchEnd`). Nothing when the widget is missing.
void hookButton(engine::ui::Widget* button, int tag, std::function<void(engine::ui::Widget*)> action,
                float maskSeconds = 0.2f);

} // namespace pages
