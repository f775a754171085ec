#pragma once

#include "Classes/Pages/WebView.h"

#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace host {

/// The desktop's web view. There is no embedded browser here: the view fetches the address, so that the page's load
/// callbacks fire as they would, shows the address without its query (which may carry a password) with the page's
/// title, and offers a button that opens the whole address in the system browser.
class DesktopWebView : public pages::WebView {
public:
    static engine::Ref<DesktopWebView> create() { return engine::make<DesktopWebView>(); }
    DesktopWebView();

    void loadURL(const std::string& url) override;
    void setContentSize(engine::Size size) override;

    /// What the view shows: the address without its query, then the state of the load.
    const std::string& shownAddress() const { return m_shownAddress; }
    const std::string& shownState() const;
    /// Opens the last address in the system browser, as the button does.
    void openInBrowser();

private:
    void place();

    std::string m_shownAddress;
    engine::Ref<engine::LayerColor> m_background;
    engine::Ref<engine::ui::Text> m_address;
    engine::Ref<engine::ui::Text> m_state;
    engine::Ref<engine::ui::Button> m_open;
};

/// Makes the pages' web views desktop ones. The host calls it once at start.
void installWebView();

/// The title of an HTML page, without tags; empty when it has none.
std::string pageTitle(std::string_view html);

} // namespace host
