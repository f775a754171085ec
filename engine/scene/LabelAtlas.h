#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {

class Texture;

/// Text drawn from a strip of character pictures: cells of `itemWidth` x `itemHeight` design units, row by row,
/// the first holding `startChar`. Characters the strip lacks leave a blank cell.
class LabelAtlas : public Node {
public:
    static Ref<LabelAtlas> create(std::string_view text, std::string_view charMap, float itemWidth, float itemHeight,
                                  char startChar);
    LabelAtlas();

    void setString(std::string_view text);
    const std::string& getString() const { return m_text; }
    Texture* getTexture() const { return m_texture; }
    std::string describeText() const override { return m_text; }
    /// The character map's name.
    std::string describePicture() const override { return m_charMap; }

    void draw(Renderer& renderer, const Transform& nodeToWorld) override;

private:
    Ref<Texture> m_texture;
    std::string m_charMap;
    std::string m_text;
    float m_itemWidth = 0;
    float m_itemHeight = 0;
    unsigned char m_start = 0;
    std::vector<Quad> m_quads;
};

} // namespace engine
