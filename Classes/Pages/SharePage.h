#pragma once

#include "Classes/Pages/SettingPages.h"
#include "Classes/Services/ShareSdk.h"

#include "engine/core/Value.h"
#include "engine/ui/Widget.h"

#include <string>

/// The share page: five platforms of the sharing SDK. The content comes from "ShareSDKConfig.xml" and a copy of
/// the application icon; a successful share is reported so that the server can award it.
class CGSharePage {
public:
    enum Tag : int { kQQ = 1, kQZone = 2, kSina = 3, kWeChat = 4, kMoments = 5, kClose = 6 };
    static constexpr const char* kIconFile = "icon.jpg";

    static CGSharePage* getInstance();
    static void destroyInstance();
    virtual ~CGSharePage() = default;

    void show(bool flag, float scale);
    void saveIcon(std::string_view file);
    std::string getStringByKey(std::string_view key) const;

    virtual std::string getShareTitle() const { return m_title; }
    virtual std::string getShareLink() const { return m_link; }
    virtual std::string getShareImgUrl() const { return m_imageUrl; }
    virtual std::string getShareText() const { return m_text; }

    void shareContentResultHandler(int requestId, IShareSdk::State state, int platform,
                                   const IShareSdk::Dictionary& result);
    void authSinaWeiboResultHandler(int requestId, IShareSdk::State state, int platform,
                                    const IShareSdk::Dictionary& result);

    /// The share type of the share started last: what a success report sends.
    static int sharTypeId() { return m_SharTypeID; }
    const std::string& iconPath() const { return m_iconPath; }
    const pages::PageScreen& screen() const { return m_screen; }

private:
    void touchEvent(engine::ui::Widget* sender);
    IShareSdk::Dictionary content(int type) const;
    void toastLater(std::string text);

    static inline int m_SharTypeID = 0;
    pages::PageScreen m_screen{"ShareScene.csb", pages::kSharePageTag};
    engine::Value m_settings;
    std::string m_iconPath;
    std::string m_title, m_link, m_imageUrl, m_text;
};
