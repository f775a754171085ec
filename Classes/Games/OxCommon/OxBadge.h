#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ox {

/// The badge of a hand's type over a seat: an optional plate and the type's picture, centred on the node.
class MOxNode : public engine::Node {
public:
    /// The sprite-frame list that holds a game's badges, loaded unless its probe frame is cached.
    struct Atlas {
        std::string_view plist;
        std::string_view probe;
    };

    /// `typeFrame` and `backgroundFrame` are frame or file names; an empty background draws none.
    static engine::Ref<MOxNode> create(std::string_view typeFrame, std::string_view backgroundFrame = {},
                                       float scale = 1, Atlas atlas = {});
    MOxNode() = default;

    void DeleteMe();
    engine::Sprite* typeSprite() const { return m_type; }
    engine::Sprite* backgroundSprite() const { return m_background; }

private:
    bool init(std::string_view typeFrame, std::string_view backgroundFrame, float scale);

    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_type = nullptr;
};

} // namespace ox
