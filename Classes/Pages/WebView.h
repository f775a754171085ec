#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string>
#include <string_view>

namespace pages {

/// An embedded web view as the pages use it. The host supplies the real one through `setWebViewFactory`; without a
/// factory no web view is made and the pages show their frame alone.
class WebView : public engine::ui::Widget {
public:
    /// Asked before each load; false refuses it.
    using ShouldStart = std::function<bool(WebView* view, const std::string& url)>;
    using Loaded = std::function<void(WebView* view, const std::string& url)>;

    virtual void loadURL(const std::string& url) = 0;
    virtual void setScalesPageToFit(bool scales) { m_scalesPageToFit = scales; }
    bool scalesPageToFit() const { return m_scalesPageToFit; }
    /// The address last asked for.
    const std::string& url() const { return m_url; }

    void setOnShouldStartLoading(ShouldStart callback) { m_shouldStart = std::move(callback); }
    void setOnDidFinishLoading(Loaded callback) { m_didFinish = std::move(callback); }
    void setOnDidFailLoading(Loaded callback) { m_didFail = std::move(callback); }

protected:
    /// For implementations: runs the check before a load, then the outcome.
    bool shouldStart(const std::string& url) { return !m_shouldStart || m_shouldStart(this, url); }
    void didFinish(const std::string& url) {
        if (m_didFinish) m_didFinish(this, url);
    }
    void didFail(const std::string& url) {
        if (m_didFail) m_didFail(this, url);
    }

    std::string m_url;

private:
    bool m_scalesPageToFit = false;
    ShouldStart m_shouldStart;
    Loaded m_didFinish;
    Loaded m_didFail;
};

using WebViewFactory = std::function<engine::Ref<WebView>()>;
void setWebViewFactory(WebViewFactory factory);
/// A new web view, or null without a factory.
engine::Ref<WebView> createWebView();

} // namespace pages
