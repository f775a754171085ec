#pragma once

#include "engine/render/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

#include <initializer_list>
#include <string_view>

// One-call builders for screens made in code. "Frame or file" means: a frame of the shared frame cache when there
// is one of that name, else a picture of the pack.

/// Null when there is neither frame nor file.
engine::Ref<engine::Sprite> createSprite(std::string_view name, int tag = engine::Node::kNoTag);
engine::Ref<engine::Sprite> createSprite(std::string_view name, engine::Vec2 position, float scale = 1,
                                         engine::Vec2 anchor = {0.5f, 0.5f}, int tag = engine::Node::kNoTag);
/// Cut from a texture by a rectangle in its design units, y down.
engine::Ref<engine::Sprite> createSprite(engine::Texture* texture, const engine::Rect& rect, engine::Vec2 position,
                                         float scale = 1, engine::Vec2 anchor = {0.5f, 0.5f},
                                         int tag = engine::Node::kNoTag);

/// A label in the default (or named) font, centred horizontally and aligned to the top.
engine::Ref<engine::Label> createLabelTTF(std::string_view text, engine::Vec2 position, float fontSize,
                                          engine::Color colour = engine::kWhite, int tag = engine::Node::kNoTag,
                                          engine::Vec2 anchor = {0.5f, 0.5f}, std::string_view font = {});
engine::Ref<engine::Label> createLabelTTF(std::string_view text, engine::Vec2 position, float fontSize,
                                          engine::Size dimensions, engine::HAlign align,
                                          engine::Color colour = engine::kWhite, int tag = engine::Node::kNoTag,
                                          engine::Vec2 anchor = {0.5f, 0.5f}, std::string_view font = {});

/// A nine-slice picture of a file: `rect` of it (empty for all) with the insets, at `size`.
engine::Ref<engine::Scale9Sprite> createScale9Sprite(std::string_view file, engine::Size size, engine::Rect rect,
                                                     engine::Insets insets);

/// Black at 100 of 255 over the whole screen.
engine::Ref<engine::LayerColor> createMaskLayer();

/// A frame stretched to `size` by its corners, edges and middle; never smaller than the frame, which is then returned
/// as it is. An inset of 0 or less means half the frame. Null for an empty name or size.
engine::Ref<engine::Sprite> CreateStretchingSprite(std::string_view frame, engine::Size size, float insetX,
                                                   float insetY);

/// The outline of a label, `width` wide in `colour`: the label drawn round a circle into a texture that is placed
/// where the label stands, for the caller to add behind it.
engine::Ref<engine::RenderTexture> createStroke(engine::Label* label, float width, engine::Color colour);

/// An item showing the picture, pressed in the tint (180, 180, 10). Null when there is neither frame nor file.
engine::Ref<engine::MenuItemSprite> createMenuItemSpriteWithNormalFile(std::string_view name,
                                                                       engine::MenuCallback callback,
                                                                       engine::Vec2 position, float scale = 1);
/// An item cut from a strip of 2 or 3 equal cells: normal, pressed and disabled. Every call first shows the input
/// mask for 0.4 s, so that a screen being built takes no touches; null for other state counts or a missing picture.
engine::Ref<engine::MenuItemSprite> createMenuItemSpriteWithFile(std::string_view name, int states,
                                                                 engine::MenuCallback callback, float scale = 1);
engine::Ref<engine::Menu> createMenuWhitItem(engine::Vec2 position, engine::Vec2 anchor,
                                             engine::Ref<engine::MenuItem> item);
engine::Ref<engine::Menu> createMenuWhitItems(engine::Vec2 position, engine::Vec2 anchor,
                                              std::initializer_list<engine::Ref<engine::MenuItem>> items);

/// How long a factory-built menu item keeps touches off the screen.
inline constexpr float kMenuItemMaskSeconds = 0.4f;
