/*
 * Runs a bar of announcements fetched from the web service. `show` builds and places the bar and
 * sends a request; the reply fills `m_texts`, and `startNext` scrolls them one by one, called
 * again by the marquee as each text ends. After the last text it sends a new request, so the cycle
 * keeps itself going until a request fails, the list comes back empty or the bar is removed.
 * `m_next` is the index of the next text to start, not of the one moving.
 */
#include "Classes/Services/TrumPetHelper.h"

#include "Classes/Services/Overlay.h"
#include "engine/core/Deployment.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/ui/LayoutReader.h"
#include "libQuenmarix/Wire/TextCodec.h"

#include <rapidjson/document.h>

namespace {

constexpr std::string_view kLayout = "TrumpetNode.csb";
constexpr std::string_view kDefaultWebBase = "http://127.0.0.1:8080";
constexpr float kBarHeight = 50;

/// Replaces `first` and then `second` in each pass, from the start, until a pass misses either.
void replacePairs(std::string& text, std::string_view first, std::string_view firstBy, std::string_view second,
                  std::string_view secondBy) {
    // Each replacement shortens the text, so the loop must end. "1&lt;2&gt;0" becomes "1<2>0" in
    // the first pass, and the second pass finds no `first` and returns.
    for (;;) {
        const std::size_t a = text.find(first);
        if (a == std::string::npos) return;
        text.replace(a, first.size(), firstBy);
        const std::size_t b = text.find(second);
        if (b == std::string::npos) return;
        text.replace(b, second.size(), secondBy);
    }
}

} // namespace

TrumPetHelper* TrumPetHelper::getInstance() {
    return &engine::singleton<TrumPetHelper>();
}

void TrumPetHelper::destroyInstance() {
    engine::destroySingleton<TrumPetHelper>();
}

TrumPetHelper::TrumPetHelper()
    : m_marquee(kStep, kInterval, [this] { startNext(); }),
      m_transport([this](engine::HttpRequest request, Completion done) {
          engine::http().send(*this, std::move(request), std::move(done));
      }) {}

bool TrumPetHelper::build() {
    // The layout is loaded once and reused until `removeTrumpet` drops it.
    if (m_root) return true;
    m_root = engine::ui::loadLayout(kLayout);
    if (!m_root) return false;
    m_root->setTag(services::kTrumpetTag);
    m_strip = m_root->getChildByName("lanbaPanel");
    m_icon = m_root->getChildByName("plaza_gg_icon_1");
    if (engine::Node* message = m_root->getChildByName("mMessage")) {
        // The layout's own label only marks where texts start; it is hidden because the marquee
        // shows the texts itself.
        m_start = message->getPosition();
        message->setVisible(false);
    }
    const float iconWidth = m_icon ? m_icon->getContentSize().width : 0;
    const float stripWidth = m_strip ? m_strip->getContentSize().width : 0;
    m_root->setContentSize({iconWidth + stripWidth, kBarHeight});
    return true;
}

void TrumPetHelper::show(engine::Vec2 position, engine::Node* parent) {
    if (!parent) {
        engine::log::warning("TrumPetHelper parent is null");
        return;
    }
    if (!build()) return;
    // A bar that already has a parent stays under it, and the `parent` passed now is not used;
    // only the position changes.
    if (!m_root->getParent()) {
        m_parent = parent;
        parent->addChild(m_root, 0, services::kTrumpetTag);
    }
    m_position = position;
    m_root->setPosition(position);
    setVisible(true);
    requestNetWorld();
}

void TrumPetHelper::setVisible(bool visible) {
    if (m_root) m_root->setVisible(visible);
    // The marquee pauses with the bar, so no text scrolls past while it is hidden.
    m_marquee.setPaused(!visible);
}

void TrumPetHelper::removeTrumpet() {
    // Stopped first, while the strip it moves on still exists.
    m_marquee.stop();
    if (engine::Node* parent = m_parent.get()) parent->removeChildByTag(services::kTrumpetTag);
    // With no root left, the next `show` loads the layout again.
    m_root = nullptr;
    m_parent = nullptr;
    m_strip = nullptr;
    m_icon = nullptr;
    m_texts.clear();
    m_next = 0;
}

void TrumPetHelper::requestNetWorld() {
    const std::string base = engine::deployment()["web_base"].asString(kDefaultWebBase);
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = fmt::format("{}/WS/Validate.ashx/Info", base);
    request.body = "hall";
    request.tag = "requestPost";
    // A reply that comes after the bar has gone is dropped.
    m_transport(std::move(request),
                guard([this](const engine::HttpResponse& response) { onHttpRequestCompleted(response); }));
}

std::string TrumPetHelper::replaceEscapes(std::string text) {
    replacePairs(text, "&lt;", "<", "&gt;", ">");
    // Both halves of the pair are the same, so each pass replaces up to two quotes. With three,
    // the second pass replaces the last one and then returns.
    replacePairs(text, "&quot;", "\"", "&quot;", "\"");
    return text;
}

void TrumPetHelper::onHttpRequestCompleted(const engine::HttpResponse& response) {
    if (!response.tag.empty()) engine::log::info("TrumPetHelper::onHttpRequestCompleted() {} completed", response.tag);
    if (!response.succeeded) {
        engine::log::warning("response failed");
        engine::log::warning("error buffer: {}", response.error);
        engine::log::warning("response code:{}", response.status);
        return;
    }
    // The service sends a bare array; wrapped, `[{"c": "hi"}]` becomes `{"content": [{"c":
    // "hi"}]}`, so a successful parse always has a `content` member to look up. An empty body
    // leaves no value after the colon and fails the parse. The parse error must be tested first,
    // as the lookup needs a parsed object.
    const std::string wrapped = fmt::format(R"({{"content": {}}})", response.body);
    rapidjson::Document document;
    document.Parse(wrapped.c_str(), wrapped.size());
    // A body that is JSON but no array is as unusable as one that is no JSON.
    if (document.HasParseError() || !document["content"].IsArray()) {
        engine::log::warning("{}", wrapped);
        engine::log::warning("GetParseError code : {}", static_cast<int>(document.GetParseError()));
        return;
    }
    // Gathered apart from `m_texts`, so a reply rejected above leaves the current list alone. A
    // malformed entry ends the loop but keeps those before it: if the second of three has no `c`,
    // one text remains.
    std::vector<std::string> texts;
    for (const auto& entry : document["content"].GetArray()) {
        if (!entry.IsObject()) {
            engine::log::warning("dict is null");
            break;
        }
        const auto c = entry.FindMember("c");
        if (c == entry.MemberEnd() || !c->value.IsString()) {
            engine::log::warning("TrumPetHelper::onHttpRequestCompleted() Error! dict don't hasMember 'c' !");
            break;
        }
        const std::string gbk = replaceEscapes(std::string(c->value.GetString(), c->value.GetStringLength()));
        texts.push_back(CMUtf8::gbk_utf8(gbk));
    }
    m_texts = std::move(texts);
    m_next = 0;
    // A text still moving is left to finish; its end calls `startNext`, which then begins the new
    // list at index 0.
    if (!m_marquee.isMoving()) startNext();
}

void TrumPetHelper::startNext() {
    // After `removeTrumpet` there is no strip, so a reply arriving then starts nothing.
    if (!m_strip) return;
    if (m_next < m_texts.size()) {
        // With three texts, the first call starts index 0, sets `m_next` to 1 and prepares index
        // 1. The fourth call finds `m_next` at 3 and goes on to the new request.
        m_marquee.start(m_strip, m_start, m_texts[m_next++], true);
        if (m_next < m_texts.size()) services::Marquee::prepare(m_texts[m_next], true);
        return;
    }
    // An empty list sends no request, otherwise empty replies would set off one request after
    // another. The next `show` asks again.
    if (m_texts.empty()) return;
    // All shown: ask again, and the reply starts the cycle anew.
    m_texts.clear();
    m_next = 0;
    requestNetWorld();
}
