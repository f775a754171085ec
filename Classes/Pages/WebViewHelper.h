#pragma once

#include "Classes/Pages/WebView.h"

#include "engine/core/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

/// The process-wide embedded web view: shown on a node, and closed by itself when the page navigates to an address
/// containing "myapp", which is how a web page hands control back to the application.
class CGWebViewHelper {
public:
    static CGWebViewHelper* getInstance();
    static void destroyInstance();

    /// A new web view on `parent` that loads `url`; nothing without a parent or a web view.
    void show(const std::string& url, engine::Node* parent);
    void setContentSize(engine::Size size);
    void setPosition(engine::Vec2 position);
    void loadURL(const std::string& url);
    void hide();
    void addJavascriptInterfaceEx(std::string_view) {}

    bool isShown() const { return m_shown; }
    pages::WebView* webView() const { return m_view.get(); }

private:
    engine::Ref<pages::WebView> m_view;
    bool m_shown = false;
};

/// Reads the polygon points of a physics-body description.
class CGPlistHelper {
public:
    static CGPlistHelper* getInstance();
    static void destroyInstance();

    /// The first four points of each polygon of each "POLYGON" fixture of each body, in order; empty for a file
    /// that is missing, damaged or has no "bodies".
    std::vector<engine::Vec2> loadPlistFile(std::string_view file) const;
};
