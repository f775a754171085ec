#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scale9Sprite.h"

#include <string_view>

namespace engine::ui {

/// A picture as widgets draw it: a frame of a loaded atlas or a whole picture file.
struct Picture {
    Ref<Texture> texture;
    /// In the texture's pixels, y down.
    Rect rect;

    explicit operator bool() const { return texture != nullptr; }
    /// In design units.
    Size size() const;
};

/// A frame of a loaded atlas by name, else a picture file of the pack. An empty name is no picture and no miss; an
/// absent one is reported once by name and gives an empty picture.
Picture findPicture(std::string_view name);

/// Loads an atlas's frames so that pictures may be named by frame.
void loadAtlas(std::string_view plist);

/// Shows `picture` in `sprite`, keeping the sprite's size when `keepSize`.
void showPicture(Scale9Sprite& sprite, const Picture& picture, bool keepSize);

} // namespace engine::ui
