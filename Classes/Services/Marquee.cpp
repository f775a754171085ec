/*
 * Scrolls one rich text through a strip, driven by a repeating schedule that calls advance. The
 * moving text is held weakly, and that reference doubles as the busy flag that start checks. When
 * the text has passed the left side, advance stops the schedule and then tells the owner, who may
 * start the next text.
 */
#include "Classes/Services/Marquee.h"

#include "Classes/Services/RichMarkup.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Label.h"

namespace services {

namespace {

constexpr std::string_view kScrollKey = "marquee";

} // namespace

Marquee::Marquee(float step, float interval, std::function<void()> finished)
    : m_step(step), m_interval(interval), m_finished(std::move(finished)) {}

void Marquee::start(engine::Node* strip, engine::Vec2 at, std::string_view text, bool measureWithoutTags) {
    if (isMoving() || !strip) return;
    // Tags left in would count as visible characters and make the box too wide.
    const std::string measured = measureWithoutTags ? markup::withoutTags(text) : std::string(text);
    const engine::Size box = engine::Label::createWithTTF(measured, "", kFontSize)->getContentSize();
    const auto widget = RichTextEx::create(text, "", kFontSize, box);
    widget->setPosition(at);
    widget->setAnchorPoint({0, 0.5f});
    strip->addChild(widget);
    m_text = widget.get();
    m_size = widget->getContentSize();
    // A text whose node went without stop or forget leaves the schedule running, so it is reused
    // here.
    if (!engine::scheduler().isScheduled(*this, kScrollKey))
        engine::scheduler().schedule(*this, kScrollKey, engine::Timing::every(m_interval),
                                     [this](float) { advance(); });
}

void Marquee::prepare(std::string_view text, bool measureWithoutTags) {
    // As `start` lays it out: measured in the base font, then each run in its own look, with and without outline
    // (a shadow is the run again without one).
    engine::TextStyle style;
    style.size = kFontSize;
    engine::prepareText(measureWithoutTags ? markup::withoutTags(text) : std::string(text), style);
    // Reading the mark-up moves the style that carries over to the next text: it stays where it was.
    const markup::Style carried = markup::sharedStyle();
    for (const markup::Piece& piece : markup::parse(text, "", kFontSize)) {
        if (piece.kind != markup::PieceKind::Text) continue;
        style.font = piece.style.font;
        style.size = piece.style.fontSize;
        // The style is shared by all pieces, so an outline set for the previous one must be
        // cleared.
        style.outlineWidth = 0;
        engine::prepareText(piece.text, style);
        if (piece.style.outlineSize <= 0) continue;
        style.outlineWidth = static_cast<float>(piece.style.outlineSize);
        engine::prepareText(piece.text, style);
    }
    markup::sharedStyle() = carried;
}

void Marquee::advance() {
    // A false condition skips this firing only; the schedule goes on.
    if (m_condition && !m_condition()) return;
    RichTextEx* text = m_text.get();
    if (!text) return;
    text->setPositionX(text->getPositionX() - m_step);
    // The anchor's x is 0, so the position is the left edge: a text 300 wide is gone once x
    // reaches -300.
    if (text->getPositionX() > -text->getContentSize().width) return;
    // Must come before the callback, since start does nothing while a text is still held.
    stop();
    if (m_finished) m_finished();
}

void Marquee::stop() {
    engine::scheduler().unschedule(*this, kScrollKey);
    if (RichTextEx* text = m_text.get()) text->removeFromParent();
    m_text = nullptr;
}

void Marquee::forget() {
    engine::scheduler().unschedule(*this, kScrollKey);
    m_text = nullptr;
}

} // namespace services
