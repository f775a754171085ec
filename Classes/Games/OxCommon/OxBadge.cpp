/*
 * Builds a badge from an optional plate with the type's picture above it.
 */
#include "Classes/Games/OxCommon/OxBadge.h"

#include "Classes/Kit/UiFactory.h"
#include "engine/scene/SpriteFrame.h"

namespace ox {

engine::Ref<MOxNode> MOxNode::create(std::string_view typeFrame, std::string_view backgroundFrame, float scale,
                                     Atlas atlas) {
    auto& frames = engine::spriteFrameCache();
    // The probe frame answers for the whole list: if it is cached, the list is not loaded again.
    if (!atlas.plist.empty() && !frames.hasSpriteFrame(atlas.probe)) frames.addSpriteFramesWithFile(atlas.plist);
    auto node = engine::make<MOxNode>();
    if (!node->init(typeFrame, backgroundFrame, scale)) return {};
    return node;
}

bool MOxNode::init(std::string_view typeFrame, std::string_view backgroundFrame, float scale) {
    if (!backgroundFrame.empty()) {
        // A plate that cannot be made is left out, while a missing type picture makes create
        // return an empty reference.
        if (auto plate = createSprite(backgroundFrame)) {
            m_background = plate.get();
            addChild(plate);
        }
    }
    auto type = createSprite(typeFrame);
    if (!type) return false;
    m_type = type.get();
    addChild(type, 1);
    setScale(scale);
    return true;
}

void MOxNode::DeleteMe() {
    removeAllChildren(true);
    // The children are gone, so the pointers must not outlive them.
    m_background = m_type = nullptr;
    removeFromParent(true);
}

} // namespace ox
