/*
 * Turns marked-up text into a row of coloured labels on a strip that slides in, waits and slides
 * out. Each showing ends in over(), which starts the next queued text or removes the banner, so
 * the queue moves on only when a showing finishes.
 */
#include "Classes/Games/Landlord/NetTips.h"

#include "Classes/Kit/UiFactory.h"
#include "engine/scene/Ease.h"
#include "engine/scene/NodeActions.h"

#include <charconv>

namespace LANDLORD {

// For example, "ab/<1/>cd" gives "ab" in colour 0 and "cd" in colour 1: "/<" closes "ab", the
// digit gathers as text, and "/>" turns it into the colour.
std::vector<TipsSegment> parseTipsMarkup(std::string_view text) {
    text = text.substr(0, std::min<std::size_t>(text.size(), 100));
    std::vector<TipsSegment> segments;
    std::string current;
    int colour = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A slash in the last place has no partner, so it is kept as text.
        if (text[i] != '/' || i + 1 >= text.size()) {
            current.push_back(text[i]);
            continue;
        }
        const char next = text[++i];
        if (next == '<') {
            segments.push_back({std::move(current), colour});
            // A moved-from string has no guaranteed content, so it is emptied explicitly.
            current.clear();
        } else if (next == '>') {
            // Text that is not a number leaves this 0, which shows as white.
            int value = 0;
            std::from_chars(current.data(), current.data() + current.size(), value);
            colour = value;
            current.clear();
        } else {
            current.push_back('/');
            current.push_back(next);
        }
    }
    if (!current.empty()) segments.push_back({std::move(current), colour});
    return segments;
}

engine::Ref<CGNetTips> CGNetTips::create(float seconds, std::string_view text) {
    auto tips = engine::make<CGNetTips>();
    tips->init(seconds, text);
    return tips;
}

void CGNetTips::init(float seconds, std::string_view text) {
    auto holder = engine::Node::create();
    m_holder = holder;
    addChild(holder, 1);
    auto back = engine::Scale9Sprite::create("ddz_comm_net_tips_bg.png");
    back->setAnchorPoint({0.5f, 0.5f});
    back->setContentSize({800, m_height});
    back->setPosition(0, m_height / 2);
    holder->addChild(back);
    setContentSize({800, m_height});
    auto line = engine::Node::create();
    line->setPosition(0, m_height / 2);
    m_text = line;
    holder->addChild(line, 1);
    // Comes last, since it uses both the holder and the text node.
    setString(seconds, text);
}

void CGNetTips::setString(float seconds, std::string_view text) {
    m_text->removeAllChildren();
    m_width = 0;
    for (const TipsSegment& segment : parseTipsMarkup(text)) {
        const engine::Color colour = segment.colour == 1 ? engine::Color{0, 255, 0, 255} : engine::kWhite;
        auto label = createLabelTTF(segment.text, {m_width, 0}, 24, colour, kNoTag, {0, 0.5f}, "DroidSansFallback");
        m_width += label->getContentSize().width;
        m_text->addChild(label);
    }
    // Centres the row: labels 100 and 60 wide start at 0 and 100, and the node moves to -80.
    m_text->setPositionX(-m_width / 2);
    // Stops a showing still under way, whose ending would otherwise call over() during the new
    // text.
    m_holder->stopAllActions();
    m_holder->setPosition(0, 0);
    m_holder->runAction(engine::Sequence::create(
        engine::Ease::create(engine::EaseCurve::Out, engine::MoveBy::create(0.2f, {0, -m_height}), 1),
        engine::DelayTime::create(seconds), engine::MoveBy::create(0.2f, {0, m_height}),
        engine::CallFunc::create([this] { over(); })));
}

void CGNetTips::addTips(float seconds, std::string_view text) {
    m_queue.push_back({seconds, std::string(text)});
}

void CGNetTips::over() {
    if (m_queue.empty()) {
        // This may destroy the banner, so no member is touched afterwards.
        removeFromParent();
        return;
    }
    Entry next = std::move(m_queue.front());
    m_queue.pop_front();
    setString(next.seconds, next.text);
}

} // namespace LANDLORD
