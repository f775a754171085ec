#include "Classes/Pages/PageText.h"

#include "engine/core/Files.h"
#include "engine/scene/Action.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextField.h"

namespace pages {

void setShownText(engine::Node* node, std::string_view text) {
    if (auto* label = dynamic_cast<engine::ui::Text*>(node))
        label->setString(text);
    else if (auto* atlas = dynamic_cast<engine::ui::TextAtlas*>(node))
        atlas->setString(text);
    else if (auto* button = dynamic_cast<engine::ui::Button*>(node))
        button->setTitleText(text);
    else if (auto* field = dynamic_cast<engine::ui::TextField*>(node))
        field->setString(text);
}

void setWidgetEnabled(engine::Node* node, bool enabled) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(node);
    if (!widget) return;
    widget->setEnabled(enabled);
    widget->setBright(enabled);
}

void popInAfter(engine::Node* node, float delay) {
    if (!node) return;
    node->setScale(0);
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::ScaleTo::create(0.1f, 1.1f),
                                             engine::ScaleTo::create(0.1f, 0.95f),
                                             engine::ScaleTo::create(0.1f, 1.0f)));
}

engine::Node* addPicture(engine::Node* parent, std::string_view file, engine::Vec2 position, int tag) {
    if (!parent || !engine::files().exists(file)) return nullptr;
    engine::Ref<engine::Sprite> sprite = engine::Sprite::create(file);
    if (!sprite) return nullptr;
    sprite->setPosition(position);
    if (tag >= 0) sprite->setTag(tag);
    parent->addChild(sprite);
    return sprite.get();
}

} // namespace pages
