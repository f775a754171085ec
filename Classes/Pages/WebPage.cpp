#include "Classes/Pages/WebPage.h"

#include "Classes/Pages/PayClient.h"
#include "Classes/Services/ButtonTouch.h"
#include "Classes/Services/PopupWidget.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"

#include "engine/core/Log.h"
#include "engine/net/Form.h"

#include <fmt/format.h>

namespace pages {

namespace {
WebViewFactory& factory() {
    static WebViewFactory made;
    return made;
}
} // namespace

void setWebViewFactory(WebViewFactory made) {
    factory() = std::move(made);
}

engine::Ref<WebView> createWebView() {
    return factory() ? factory()() : nullptr;
}

WebPage::WebPage(Setup setup) : m_setup(std::move(setup)), m_screen(m_setup.layout, m_setup.tag, m_setup.z) {}

std::string WebPage::address(std::string_view path) {
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    const std::string uid = fmt::format("{}", user ? user->userId : 0);
    const std::string_view pwd = user ? std::string_view(user->dynamicPassword) : std::string_view();
    return fmt::format("{}{}?uid={}&pwd={}", payWebBase(), path, uid, engine::formEncode(pwd));
}

void WebPage::show() {
    engine::Node* root = m_screen.show();
    if (!root) return;
    engine::Node* panel = findPath(root, "Panel");
    if (!panel) return;
    popupWidget(panel);
    loadLayout(panel);
}

void WebPage::loadLayout(engine::Node* panel) {
    auto* closeButton = dynamic_cast<engine::ui::Widget*>(findPath(panel, "Button_close"));
    hookButton(
        closeButton, kCloseTag, [this](engine::ui::Widget*) { close(); }, -1);
    engine::Node* holder = findPath(panel, m_setup.viewName);
    if (!holder) return;
    engine::Ref<WebView> view = createWebView();
    if (!view) {
        engine::log::warning("no web view here: {}", m_setup.path);
        return;
    }
    const engine::Size size = holder->getContentSize();
    view->setContentSize(size);
    view->setAnchorPoint({0.5f, 0.5f});
    view->setPosition(size.width / 2, size.height / 2);
    view->setScalesPageToFit(m_setup.scalesPageToFit);
    view->setOnShouldStartLoading([](WebView*, const std::string& url) {
        engine::log::info("onWebViewShouldStartLoading, url is {}", addressWithoutQuery(url));
        return true;
    });
    view->setOnDidFinishLoading([](WebView*, const std::string& url) {
        engine::log::info("onWebViewDidFinishLoading, url is {}", addressWithoutQuery(url));
    });
    view->setOnDidFailLoading([](WebView*, const std::string& url) {
        engine::log::info("onWebViewDidFailLoading, url is {}", addressWithoutQuery(url));
    });
    holder->addChild(view, m_setup.viewZ);
    m_view = view.get();
    view->loadURL(address(m_setup.path));
}

void WebPage::close() {
    if (WebView* view = m_view.get()) view->removeFromParent();
    m_view = nullptr;
    m_screen.close();
}

} // namespace pages
