#include "Classes/Pages/WebViewHelper.h"

#include "Classes/Pages/PayClient.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"

#include <cstdio>
#include <memory>

namespace {

template <class T> std::unique_ptr<T>& instance() {
    static std::unique_ptr<T> made;
    return made;
}

/// "{x, y}" as the engine writes a point; nothing when it is not one.
std::optional<engine::Vec2> parsePoint(const std::string& text) {
    float x = 0, y = 0;
    if (std::sscanf(text.c_str(), " { %f , %f }", &x, &y) != 2) return std::nullopt;
    return engine::Vec2{x, y};
}

} // namespace

CGWebViewHelper* CGWebViewHelper::getInstance() {
    if (!instance<CGWebViewHelper>()) instance<CGWebViewHelper>() = std::make_unique<CGWebViewHelper>();
    return instance<CGWebViewHelper>().get();
}

void CGWebViewHelper::destroyInstance() {
    if (auto& helper = instance<CGWebViewHelper>()) helper->hide();
    instance<CGWebViewHelper>().reset();
}

void CGWebViewHelper::show(const std::string& url, engine::Node* parent) {
    if (!parent) return;
    engine::Ref<pages::WebView> view = pages::createWebView();
    if (!view) return;
    hide();
    m_view = view;
    view->setScalesPageToFit(true);
    view->setOnShouldStartLoading([this](pages::WebView*, const std::string& address) {
        // The query may carry a password: it is never logged.
        engine::log::info("onWebViewShouldStartLoading, url is {}", pages::addressWithoutQuery(address));
        if (address.find("myapp") == std::string::npos) return true;
        hide();
        return false;
    });
    parent->addChild(view);
    m_shown = true;
    view->loadURL(url);
}

void CGWebViewHelper::setContentSize(engine::Size size) {
    if (m_view) m_view->setContentSize(size);
}

void CGWebViewHelper::setPosition(engine::Vec2 position) {
    if (m_view) m_view->setPosition(position);
}

void CGWebViewHelper::loadURL(const std::string& url) {
    if (m_view) m_view->loadURL(url);
}

void CGWebViewHelper::hide() {
    if (!m_view) return;
    // Kept to the frame's end: the view may be asking from inside its own load.
    engine::keepUntilFrameEnd(m_view.get());
    m_view->removeFromParent();
    m_view = nullptr;
    m_shown = false;
}

CGPlistHelper* CGPlistHelper::getInstance() {
    if (!instance<CGPlistHelper>()) instance<CGPlistHelper>() = std::make_unique<CGPlistHelper>();
    return instance<CGPlistHelper>().get();
}

void CGPlistHelper::destroyInstance() {
    instance<CGPlistHelper>().reset();
}

std::vector<engine::Vec2> CGPlistHelper::loadPlistFile(std::string_view file) const {
    std::vector<engine::Vec2> points;
    const std::optional<std::string> text = engine::files().read(file);
    const std::optional<engine::Value> plist = text ? engine::parsePropertyList(*text) : std::nullopt;
    if (!plist || !plist->isMap()) return points;
    const engine::Value& bodies = (*plist)["bodies"];
    if (!bodies.isMap()) return points;
    for (const auto& [name, body] : bodies.asMap()) {
        const engine::Value& fixtures = body["fixtures"];
        if (!fixtures.isList()) continue;
        for (const engine::Value& fixture : fixtures.asList()) {
            if (fixture["fixture_type"].asString() != "POLYGON" || !fixture["polygons"].isList()) continue;
            for (const engine::Value& polygon : fixture["polygons"].asList()) {
                if (!polygon.isList()) continue;
                const auto& corners = polygon.asList();
                for (std::size_t i = 0; i < corners.size() && i < 4; ++i)
                    points.push_back(parsePoint(corners[i].asString()).value_or(engine::Vec2{}));
            }
        }
    }
    return points;
}
