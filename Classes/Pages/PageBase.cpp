#include "Classes/Pages/PageBase.h"

#include "Classes/Services/ButtonTouch.h"
#include "Classes/Services/Overlay.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace pages {

namespace {

/// The invisible child through which `endWith` hears its parent go.
class LeaveGuard : public engine::Node {
public:
    explicit LeaveGuard(std::function<void()> ending) : m_ending(std::move(ending)) { setVisible(false); }
    ~LeaveGuard() override { fire(); }

    void cleanup() override {
        fire();
        engine::Node::cleanup();
    }

private:
    void fire() {
        if (auto ending = std::exchange(m_ending, nullptr)) ending();
    }

    std::function<void()> m_ending;
};

} // namespace

engine::Node* findPath(engine::Node* from, std::string_view path) {
    engine::Node* node = from;
    while (node && !path.empty()) {
        const std::size_t slash = path.find('/');
        node = node->getChildByName(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node;
}

void endWith(engine::Node* node, std::function<void()> ending) {
    if (!node) return;
    node->addChild(engine::make<LeaveGuard>(std::move(ending)));
}

void hookButton(engine::ui::Widget* button, int tag, std::function<void(engine::ui::Widget*)> action,
                float maskSeconds) {
    if (!button) return;
    button->setTag(tag);
    button->addTouchEventListener(services::onTouchEnd(std::move(action), maskSeconds));
}

PageScreen::PageScreen(std::string layout, int tag, int z) : m_layout(std::move(layout)), m_tag(tag), m_z(z) {}

// A page object that goes takes its screen with it, so that nothing registered for the screen outlives the page.
PageScreen::~PageScreen() {
    close();
}

engine::Node* PageScreen::show() {
    engine::Node* root = services::showOverlay(m_layout, m_tag, m_z);
    m_root = root;
    return root;
}

void PageScreen::close() {
    engine::Node* root = m_root.get();
    if (!root) return;
    if (root->getParent()) root->removeFromParent();
    m_root = nullptr;
}

bool PageScreen::isShown() const {
    engine::Node* root = m_root.get();
    const engine::Scene* scene = engine::director().runningScene();
    return root && scene && root->getParent() == scene && scene->getChildByTag(m_tag) == root;
}

void PageScreen::onLeave(std::function<void()> ending) {
    endWith(m_root.get(), std::move(ending));
}

engine::ui::Widget* PageScreen::find(std::string_view path) const {
    return find<engine::ui::Widget>(path);
}

engine::Node* PageScreen::findNode(std::string_view path) const {
    return findPath(m_root.get(), path);
}

} // namespace pages
