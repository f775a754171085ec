/*
 * Stands in for an embedded browser: it fetches a page over HTTP, shows its title and hands the
 * real browsing to the system browser. A load passes the base class's shouldStart check, records
 * the address, and ends in didFinish or didFail when the response comes. The full address in m_url
 * serves the button, while the label gets a copy without its query. Layout is redone from the
 * current size whenever that size is set.
 */
#include "host/webview/DesktopWebView.h"

#include "Classes/Pages/PayClient.h"

#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrame.h"

namespace host {

namespace {
constexpr engine::Color kPaper{14, 10, 40, 235};
constexpr engine::Color kPaleGold{255, 226, 150, 255};
constexpr engine::Color kIvory{255, 250, 235, 255};
} // namespace

// Finds the first lower-case title element and copies at most 200 bytes of it, leaving out line
// breaks and nested tags. "<title>A<b>B</b></title>" gives "AB". A missing opening or closing tag
// gives an empty string, which loadURL replaces with a fixed text.
std::string pageTitle(std::string_view html) {
    const std::size_t open = html.find("<title>");
    if (open == std::string_view::npos) return {};
    const std::size_t start = open + 7;
    const std::size_t end = html.find("</title>", start);
    if (end == std::string_view::npos) return {};
    std::string title;
    bool inTag = false;
    for (const char c : html.substr(start, std::min<std::size_t>(end - start, 200))) {
        // The flag is raised before the append test and lowered after it, so both angle brackets
        // are dropped along with the tag's name.
        if (c == '<') inTag = true;
        if (!inTag && c != '\n' && c != '\r') title += c;
        if (c == '>') inTag = false;
    }
    return title;
}

DesktopWebView::DesktopWebView() {
    m_background = engine::LayerColor::create(kPaper);
    addChild(m_background, 0);
    m_address = engine::ui::Text::create("", "body", 30);
    m_address->setTextColor(kPaleGold);
    addChild(m_address, 1);
    m_state = engine::ui::Text::create("", "body", 40);
    m_state->setTextColor(kIvory);
    m_state->setTextHorizontalAlignment(engine::HAlign::Centre);
    addChild(m_state, 1);
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("base_common.plist");
    m_open = engine::ui::Button::create("base_button_blue.png", "base_button_blue_pressed.png");
    m_open->setName("Button_open_browser");
    m_open->setTitleText("在浏览器中打开");
    m_open->setTitleFontSize(34);
    m_open->setScale9Enabled(true);
    m_open->setContentSize({360, 96});
    m_open->setTouchEnabled(true);
    m_open->addClickEventListener([this](engine::ui::Widget*) { openInBrowser(); });
    addChild(m_open, 1);
    place();
}

const std::string& DesktopWebView::shownState() const {
    return m_state->getString();
}

void DesktopWebView::setContentSize(engine::Size size) {
    pages::WebView::setContentSize(size);
    place();
}

void DesktopWebView::place() {
    const engine::Size size = getContentSize();
    m_background->setContentSize(size);
    // The lower bound keeps the text area's width positive when the view is narrower than its 80
    // units of margin, as it may be before a size is set.
    m_address->setTextAreaSize({std::max(size.width - 80, 10.0f), 50});
    m_address->setPosition(size.width / 2, size.height - 50);
    m_state->setTextAreaSize({std::max(size.width - 80, 10.0f), 120});
    m_state->setPosition(size.width / 2, size.height / 2 + 40);
    // The button sits 140 above the bottom, or at half height in a low view: a height of 200 puts
    // it at 100.
    m_open->setPosition(size.width / 2, std::min(140.0f, size.height / 2));
}

void DesktopWebView::loadURL(const std::string& url) {
    // A refused address changes nothing: the previous address, texts and button target all stay.
    if (!shouldStart(url)) return;
    m_url = url;
    m_shownAddress = pages::addressWithoutQuery(url);
    m_address->setString(m_shownAddress);
    m_state->setString("正在载入…");
    // The callback keeps its own copy of the address, so didFinish and didFail name the page this
    // request was for even if a later load has replaced m_url.
    engine::http().get(*this, url, "webview", [this, url](const engine::HttpResponse& response) {
        if (response.succeeded) {
            const std::string title = pageTitle(response.body);
            m_state->setString(title.empty() ? "页面已载入，请在浏览器中操作" : title);
            didFinish(url);
        } else {
            m_state->setString("页面载入失败");
            didFail(url);
        }
    });
}

void DesktopWebView::openInBrowser() {
    // Uses the whole address, query included, since the page may need it. Before the first
    // accepted load there is none and the button does nothing.
    if (!m_url.empty()) engine::director().openUrl(m_url);
}

void installWebView() {
    pages::setWebViewFactory([] { return engine::Ref<pages::WebView>(DesktopWebView::create()); });
}

} // namespace host
