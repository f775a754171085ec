#pragma once

#include "Classes/Pages/WebPage.h"

/// The withdraw page of the pay web service in a web view. Nothing in the lobby opens it yet.
class CGExchangePage {
public:
    static CGExchangePage* getInstance();
    static void destroyInstance();

    void show() { m_page.show(); }
    void close() { m_page.close(); }
    pages::WebPage& page() { return m_page; }

private:
    pages::WebPage m_page{{.layout = "ExchangeScene.csb",
                           .tag = pages::kExchangePageTag,
                           .viewName = "Panel_webview",
                           .path = "/mobile/withdraw.html",
                           .viewZ = 0,
                           .scalesPageToFit = false}};
};

/// The bank password reset page of the pay web service in a web view, opened from the bank page's forgot-password
/// buttons. It stands above the bank page that opens it.
class GForgetpasswordPage {
public:
    static GForgetpasswordPage* getInstance();
    static void destroyInstance();

    void show() { m_page.show(); }
    void close() { m_page.close(); }
    pages::WebPage& page() { return m_page; }

private:
    pages::WebPage m_page{{.layout = "ForgetpasswordScene.csb",
                           .tag = pages::kBankResetPageTag,
                           .viewName = "WebView",
                           .path = "/mobile/reset.html",
                           .viewZ = 10000,
                           .scalesPageToFit = true,
                           .z = pages::kBankPageZ + 1}};
};
