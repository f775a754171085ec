/*
 * Hands callers the SDK given to `install`, or a built-in fallback whose requests all end in
 * `fail`.
 */
#include "Classes/Services/ShareSdk.h"

#include "engine/core/Log.h"

namespace {

AbsentShareSdk s_absent;
IShareSdk* s_installed = nullptr;

} // namespace

IShareSdk& IShareSdk::installed() {
    return s_installed ? *s_installed : s_absent;
}

void IShareSdk::install(IShareSdk* sdk) {
    // Null brings the fallback back. The pointer is only borrowed, so the object must outlive its
    // time as the installed SDK.
    s_installed = sdk;
}

void AbsentShareSdk::registerAppAndSetPlatformConfig(std::string_view, const PlatformTable& platforms) {
    m_platforms = platforms;
}

void AbsentShareSdk::fail(int platform, const ResultHandler& handler) {
    engine::log::info("sharing platform {} is not installed", platform);
    // The handler runs before the request returns, with request ID 0. An empty one is skipped,
    // because calling an empty `std::function` throws.
    if (handler) handler(0, State::Failure, platform, {{"error", "not installed"}});
}

void AbsentShareSdk::authorize(int platform, ResultHandler handler) {
    fail(platform, handler);
}
void AbsentShareSdk::getUserInfo(int platform, ResultHandler handler) {
    fail(platform, handler);
}
void AbsentShareSdk::shareContent(int platform, const Dictionary&, ResultHandler handler) {
    fail(platform, handler);
}
void AbsentShareSdk::showShareEditor(int platform, const Dictionary&, ResultHandler handler) {
    fail(platform, handler);
}
