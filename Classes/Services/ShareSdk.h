#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

/// The social-sharing SDK as the lobby uses it. The device's host provides the real one; the desktop's reports every
/// client as not installed, and tests install their own.
class IShareSdk {
public:
    /// Platform numbers of the SDK.
    enum Platform : int {
        SinaWeibo = 1,
        QZone = 6,
        WeChat = 22,
        WeChatMoments = 23,
        QQ = 24,
        WeChatRegistration = 997,
        QQRegistration = 998,
    };
    enum class State : int { Success = 1, Failure = 2, Cancelled = 3 };

    using Dictionary = std::map<std::string, std::string>;
    /// From the platform number as decimal text to that platform's settings.
    using PlatformTable = std::map<std::string, Dictionary>;
    /// (request ID, state, platform, result dictionary).
    using ResultHandler = std::function<void(int, State, int, const Dictionary&)>;

    virtual ~IShareSdk() = default;

    virtual void registerAppAndSetPlatformConfig(std::string_view appKey, const PlatformTable& platforms) = 0;
    virtual bool isClientInstalled(int platform) const = 0;
    virtual bool hasAuthorized(int platform) const = 0;
    virtual void authorize(int platform, ResultHandler handler) = 0;
    virtual void getUserInfo(int platform, ResultHandler handler) = 0;
    virtual void shareContent(int platform, const Dictionary& content, ResultHandler handler) = 0;
    virtual void showShareEditor(int platform, const Dictionary& content, ResultHandler handler) = 0;

    /// The installed SDK; not owned. Until one is installed it is one that has no client and fails every request.
    static IShareSdk& installed();
    static void install(IShareSdk* sdk);
};

/// The SDK where no sharing client exists: nothing is installed or authorised, and every request fails.
class AbsentShareSdk : public IShareSdk {
public:
    void registerAppAndSetPlatformConfig(std::string_view appKey, const PlatformTable& platforms) override;
    bool isClientInstalled(int) const override { return false; }
    bool hasAuthorized(int) const override { return false; }
    void authorize(int platform, ResultHandler handler) override;
    void getUserInfo(int platform, ResultHandler handler) override;
    void shareContent(int platform, const Dictionary&, ResultHandler handler) override;
    void showShareEditor(int platform, const Dictionary&, ResultHandler handler) override;

    std::size_t registeredPlatforms() const { return m_platforms.size(); }

private:
    void fail(int platform, const ResultHandler& handler);

    PlatformTable m_platforms;
};
