#pragma once

#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <string_view>

namespace engine::ui {

/// A picture as widgets name it: a frame of a loaded atlas, else a picture file of the pack. An empty name is no
/// picture and no miss; an absent one is reported once by name and gives null.
Ref<SpriteFrame> findPicture(std::string_view name);

/// Shows `picture` in `sprite`, keeping the sprite's size when `keepSize`.
void showPicture(Scale9Sprite& sprite, SpriteFrame* picture, bool keepSize);

} // namespace engine::ui
