#pragma once

#include "engine/scene/Node.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace LANDLORD {

/// A run of a banner's text in one colour: 1 is green, anything else white.
struct TipsSegment {
    std::string text;
    int colour = 0;
};

/// Reads the banner's mark-up in the first 100 bytes: "/<" ends a segment, "/>" ends a number that colours the
/// segments after it, and a slash before any other character stands for both.
std::vector<TipsSegment> parseTipsMarkup(std::string_view text);

/// The banner that slides down from the top edge, shows each queued text for its time, and goes.
class CGNetTips : public engine::Node {
public:
    static constexpr int kTag = 253;

    static engine::Ref<CGNetTips> create(float seconds, std::string_view text);

    void setString(float seconds, std::string_view text);
    void addTips(float seconds, std::string_view text);
    float lineWidth() const { return m_width; }
    engine::Node* textNode() const { return m_text; }

private:
    void init(float seconds, std::string_view text);
    void over();

    struct Entry {
        float seconds;
        std::string text;
    };
    std::deque<Entry> m_queue;
    engine::Node* m_holder = nullptr;
    engine::Node* m_text = nullptr;
    float m_width = 0;
    float m_height = 72;
};

} // namespace LANDLORD
