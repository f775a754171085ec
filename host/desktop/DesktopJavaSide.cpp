/*
 * Answers the requests that the game sends over its Java channel when there is no Java. revMessage
 * picks the reply by type, and answer posts it as a job that goes back through ToolJni, so the
 * asker has returned before its reply arrives. The machine identifier is held in memory after the
 * first request and on disk between runs.
 */
#include "host/desktop/DesktopJavaSide.h"

#include "engine/core/Files.h"
#include "engine/core/Jobs.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <random>

namespace host {
namespace {

constexpr std::size_t kMachineIdLength = 32;

bool isMachineId(std::string_view text) {
    return text.size() == kMachineIdLength &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string randomMachineId() {
    std::random_device device;
    std::string id;
    // One draw gives eight hex digits, so four rounds fill the 32.
    while (id.size() < kMachineIdLength)
        id += fmt::format("{:08x}", static_cast<std::uint32_t>(device()));
    return id.substr(0, kMachineIdLength);
}

} // namespace

DesktopJavaSide::DesktopJavaSide(std::filesystem::path machineIdFile, std::function<bool(const std::string&)> copy)
    : m_machineIdFile(std::move(machineIdFile)), m_copy(std::move(copy)) {}

const std::string& DesktopJavaSide::machineId() {
    if (!m_machineId.empty()) return m_machineId;
    if (auto stored = engine::readFile(m_machineIdFile)) {
        std::string text = *stored;
        // The file is written with a final newline, which must go before the length check.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        if (isMachineId(text)) return m_machineId = text;
        engine::log::warning("{} holds no machine identifier; a new one is made", m_machineIdFile.string());
    }
    m_machineId = randomMachineId();
    // A failed write costs only persistence: the new identifier still serves this run.
    if (!engine::writeFileAtomically(m_machineIdFile, m_machineId + "\n")) {
        engine::log::warning("cannot store the machine identifier in {}", m_machineIdFile.string());
    }
    return m_machineId;
}

bool DesktopJavaSide::revMessage(std::string_view text, int type) {
    switch (type) {
    case ToolJni::NetworkState: answer(std::to_string(kNetworkWifi), type); return true;
    case ToolJni::MachineId: answer(machineId(), type); return true;
    case ToolJni::CopyText:
        // The request counts as handled even when the copy fails.
        if (m_copy && !m_copy(std::string(text))) engine::log::warning("the clipboard refused the text");
        return true;
    default: return false;
    }
}

void DesktopJavaSide::answer(std::string text, int type) {
    // The job owns its text, because the caller's string is gone by the time it runs.
    engine::jobs().post(lifetime(),
                        [text = std::move(text), type] { ToolJni::init()->revMessage(text.c_str(), type); });
}

bool copyToClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

} // namespace host
