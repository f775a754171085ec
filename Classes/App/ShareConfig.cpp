/*
 * Reads the sharing SDK's settings from XML and registers them at launch. A constant table drives
 * the parser: it says which element belongs to which platform and which attribute fills which key.
 * Failures to read and to parse end in the same warning, and the launch goes on, since the
 * application ignores the result.
 */
#include "Classes/App/ShareConfig.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <tinyxml2.h>

#include <array>
#include <utility>

namespace {

struct Setting {
    const char* key;
    const char* attribute;
};

// The array has room for three settings; a platform with two leaves the last one empty, with a
// null key.
struct PlatformElement {
    const char* element;
    int platform;
    std::array<Setting, 3> settings;
};

constexpr std::array kPlatforms{
    PlatformElement{"SinaWeibo",
                    IShareSdk::SinaWeibo,
                    {{{"app_key", "AppKey"}, {"app_secret", "AppSecret"}, {"redirect_uri", "RedirectUrl"}}}},
    PlatformElement{"QQ", IShareSdk::QQRegistration, {{{"app_id", "AppId"}, {"app_key", "AppKey"}, {}}}},
    PlatformElement{"QZone", IShareSdk::QZone, {{{"app_id", "AppId"}, {"app_key", "AppKey"}, {}}}},
    PlatformElement{"Wechat", IShareSdk::WeChatRegistration, {{{"app_id", "AppId"}, {"app_secret", "AppSecret"}, {}}}},
    PlatformElement{
        "WechatMoments", IShareSdk::WeChatMoments, {{{"app_id", "AppId"}, {"app_secret", "AppSecret"}, {}}}},
};

// Attribute gives null when the name is absent, and a std::string must not be built from null.
std::string attributeOf(const tinyxml2::XMLElement& element, const char* name) {
    const char* value = element.Attribute(name);
    return value ? value : "";
}

} // namespace

std::optional<ShareConfig> parseShareConfig(std::string_view xml, int* errorCode) {
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLError error = document.Parse(xml.data(), xml.size());
    // A text that holds just a comment parses without error but has no root element. It is
    // reported as an empty document, so that the root can be dereferenced below.
    if (error == tinyxml2::XML_SUCCESS && document.RootElement() == nullptr) {
        if (errorCode) *errorCode = tinyxml2::XML_ERROR_EMPTY_DOCUMENT;
        return std::nullopt;
    }
    if (error != tinyxml2::XML_SUCCESS) {
        if (errorCode) *errorCode = error;
        return std::nullopt;
    }
    // The root's own name is not checked; just its direct children are searched, and the first of
    // each name counts.
    const tinyxml2::XMLElement& root = *document.RootElement();
    ShareConfig config;
    if (const auto* sdk = root.FirstChildElement("ShareSDK")) config.appKey = attributeOf(*sdk, "androidAppKey");
    for (const PlatformElement& platform : kPlatforms) {
        const auto* element = root.FirstChildElement(platform.element);
        if (element == nullptr) continue;
        IShareSdk::Dictionary settings;
        for (const Setting& setting : platform.settings) {
            // Skips the unused third slot, whose null key could not become a string.
            if (setting.key) settings[setting.key] = attributeOf(*element, setting.attribute);
        }
        // The SDK's table is keyed by the platform number as decimal text, so a platform 1 would
        // be stored under "1".
        config.platforms[std::to_string(platform.platform)] = std::move(settings);
    }
    return config;
}

bool initShareSDKConfig() {
    const std::optional<std::string> text = engine::files().read("ShareSDK.xml");
    int errorCode = 0;
    // A file that cannot be read is parsed as empty text, which the parser refuses, so one branch
    // handles both cases and the log still gets an error code.
    const std::optional<ShareConfig> config = parseShareConfig(text ? *text : std::string(), &errorCode);
    if (!config) {
        engine::log::warning("----- initShareSDKConfig pError = {}", errorCode);
        return false;
    }
    IShareSdk::installed().registerAppAndSetPlatformConfig(config->appKey, config->platforms);
    return true;
}
