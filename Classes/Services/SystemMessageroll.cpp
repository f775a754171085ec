/*
 * Scrolls queued system messages one at a time through a bar on the running scene. A text enters
 * through `requestNetWorld`, is started by `startText` when the marquee is idle, and on leaving
 * calls `onTextGone`, which starts the next. The queue keeps texts that have already scrolled
 * until the last one has left, and `m_scrolled` is the index of the one now moving. The widgets
 * belong to the scene and are held weakly, so each use checks that they still exist.
 */
#include "Classes/Services/SystemMessageroll.h"

#include "Classes/Services/Overlay.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr std::string_view kLayout = "SystemMessager.csb";
constexpr int kBarZ = 1;
constexpr float kBarHeight = 50;

} // namespace

SystemMessageroll* SystemMessageroll::getInstance() {
    return &engine::singleton<SystemMessageroll>();
}

void SystemMessageroll::destroyInstance() {
    engine::destroySingleton<SystemMessageroll>();
}

SystemMessageroll::SystemMessageroll() : m_marquee(kStep, kInterval, [this] { onTextGone(); }) {
    // The marquee gets the same test that `requestNetWorld` uses, looked up by tag on whichever
    // scene is running at that moment.
    m_marquee.setCondition([this] { return barOnScene(); });
}

bool SystemMessageroll::barOnScene() const {
    const engine::Scene* scene = engine::director().runningScene();
    return scene && scene->getChildByTag(services::kSystemMessageTag);
}

void SystemMessageroll::show(engine::Vec2 position) {
    engine::Scene* scene = engine::director().runningScene();
    if (scene && scene->getChildByTag(services::kSystemMessageTag)) {
        scene->removeChildByTag(services::kSystemMessageTag);
        // The strip that the marquee was moving on has just gone with the old bar, so the marquee
        // must let go of it before a text starts on the new one.
        m_marquee.forget();
    }
    m_position = position;
    m_scrolled = 0;
    engine::Node* root = services::showOverlay(kLayout, services::kSystemMessageTag, kBarZ);
    m_root = root;
    // On failure the waiting texts stay queued for a later `show`.
    if (!root) return;
    root->setPosition(position);
    // Drawn for 1920 x 1080, the bar keeps its share of the screen in the games that run at 800 x 480.
    const engine::Vec2 scale = services::designScale();
    root->setScale(scale.x, scale.y);
    m_strip = root->getChildByName("lanbaPanel");
    m_icon = root->getChildByName("plaza_gg_icon_1");
    m_message = root->getChildByName("mMessage");
    if (engine::Node* message = m_message.get()) message->setVisible(false);
    const float iconWidth = m_icon ? m_icon->getContentSize().width : 0;
    const float stripWidth = m_strip ? m_strip->getContentSize().width : 0;
    root->setContentSize({iconWidth + stripWidth, kBarHeight});
    // `m_scrolled` is 0 here, so the front text is the one whose end `onTextGone` will count
    // first.
    if (!m_queue.empty()) startText(m_queue.front());
    // An empty bar stays out of sight until a text comes, as it goes once its last text has left.
    root->setVisible(!m_queue.empty());
}

void SystemMessageroll::requestNetWorld(std::string_view text) {
    if (barOnScene()) {
        if (engine::Node* root = m_root.get()) root->setVisible(true);
        // With an idle marquee the text starts at once and is queued below, as the moving text
        // also has its place in the queue. If another text is moving, this call does nothing and
        // the text just waits.
        startText(std::string(text));
    }
    // A text that waits for the one moving has its glyphs made meanwhile.
    if (m_marquee.isMoving()) services::Marquee::prepare(text, false);
    m_queue.emplace_back(text);
}

void SystemMessageroll::startText(const std::string& text) {
    if (m_marquee.isMoving()) return;
    engine::Node* strip = m_strip.get();
    if (!strip) return;
    engine::Vec2 at;
    if (engine::Node* message = m_message.get()) {
        at = message->getPosition();
    } else {
        // Without the layout's message widget the text starts at a quarter of the width and 85% of
        // the height: 480 and 918 on a visible size of 1920 x 1080.
        const engine::Size visible = engine::director().visibleSize();
        at = {visible.width / 4, visible.height * 0.85f};
    }
    // The game's texts are measured as they stand, tags included.
    m_marquee.start(strip, at, text, false);
}

void SystemMessageroll::onTextGone() {
    ++m_scrolled;
    // With three texts queued, the first two ends raise the count to 1 and 2 and start those
    // indexes; the third makes it 3, which empties the queue and hides the bar below.
    if (m_scrolled >= m_queue.size()) {
        m_scrolled = 0;
        m_queue.clear();
    } else {
        startText(m_queue[m_scrolled]);
    }
    if (engine::Node* root = m_root.get()) root->setVisible(!m_queue.empty());
}

void SystemMessageroll::SetSystemMessageVisible(bool visible) {
    if (engine::Node* root = m_root.get()) root->setVisible(visible);
}

void SystemMessageroll::ClearPointer() {
    m_marquee.forget();
    m_root = nullptr;
    m_strip = nullptr;
    m_icon = nullptr;
    m_message = nullptr;
    m_queue.clear();
    m_scrolled = 0;
}

bool SystemMessageroll::InsertSystemChat(std::string_view text) {
    requestNetWorld(std::string(text));
    return true;
}
