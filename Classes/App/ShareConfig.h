#pragma once

#include "Classes/Services/ShareSdk.h"

#include <optional>
#include <string>
#include <string_view>

/// What "ShareSDK.xml" registers with the sharing SDK.
struct ShareConfig {
    std::string appKey;
    IShareSdk::PlatformTable platforms;
};

/// Reads the share settings. A document that does not parse gives the parser's error code instead; a missing
/// platform element leaves that platform out, and a missing attribute is an empty text.
std::optional<ShareConfig> parseShareConfig(std::string_view xml, int* errorCode = nullptr);

/// Reads "ShareSDK.xml" through the search paths and registers it with the installed SDK; false when nothing was
/// registered.
bool initShareSDKConfig();
