#pragma once

#include "Classes/Pages/PageBase.h"
#include "Classes/Pages/WebView.h"

#include <string>
#include <string_view>

namespace pages {

/// A pop-in page that shows one page of the pay web service in a web view: the bank password reset page and the
/// withdraw page. The address carries the user ID and the dynamic password, as the service asks; it is logged and
/// shown without its query only.
class WebPage {
public:
    struct Setup {
        std::string layout;   ///< the screen's file, with a "Panel" holding "Button_close" and the view's layout
        int tag;              ///< the screen's tag on the running scene
        std::string viewName; ///< the layout that the web view fills
        std::string path;     ///< the service page, e.g. "/mobile/reset.html"
        int viewZ;            ///< the web view's z-order inside its layout
        bool scalesPageToFit;
        int z = kPageZ; ///< the screen's z-order on the running scene
    };

    static constexpr int kCloseTag = 777;

    explicit WebPage(Setup setup);

    /// Replaces the screen under the tag by a fresh one and loads the service page.
    void show();
    /// Removes the web view before the page's node.
    void close();

    engine::Node* root() const { return m_screen.root(); }
    WebView* webView() const { return m_view.get(); }
    /// The address with the user's query, as loaded; for the tests of what was asked.
    static std::string address(std::string_view path);

private:
    void loadLayout(engine::Node* panel);

    Setup m_setup;
    PageScreen m_screen;
    engine::Weak<WebView> m_view;
};

} // namespace pages
