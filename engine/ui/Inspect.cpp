/*
 * Reads the text or picture name out of a single node by testing its type in turn, where the first
 * match wins. Children are not searched. A button's title is itself a `Label` child, so a walk
 * over the whole tree meets that text twice.
 */
#include "engine/ui/Inspect.h"

#include "engine/scene/Label.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextField.h"

namespace engine::ui {

std::optional<std::string> shownText(const Node& node) {
    if (auto* text = dynamic_cast<const Text*>(&node)) return text->getString();
    if (auto* button = dynamic_cast<const Button*>(&node)) return button->getTitleText();
    if (auto* field = dynamic_cast<const TextField*>(&node)) return field->getShownText();
    if (auto* atlas = dynamic_cast<const TextAtlas*>(&node)) return atlas->getString();
    if (auto* label = dynamic_cast<const Label*>(&node)) return label->getString();
    if (auto* labelAtlas = dynamic_cast<const LabelAtlas*>(&node)) return labelAtlas->getString();
    if (auto* rich = dynamic_cast<const RichText*>(&node)) {
        std::string joined;
        // Runs are joined with no separator, and elements of other types are skipped. The type
        // check is what makes the `static_cast` valid.
        for (const Ref<RichElement>& element : rich->getElements())
            if (element->type() == RichElement::Type::Text)
                joined += static_cast<const RichElementText&>(*element).getText();
        return joined;
    }
    // Differs from an empty string, which means a text node that has nothing to show.
    return std::nullopt;
}

std::string shownPicture(const Node& node) {
    if (auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->getFileName();
    if (auto* image = dynamic_cast<const ImageView*>(&node)) return image->getPictureName();
    // Gives the normal picture's name even while the pressed or disabled one is on screen.
    if (auto* button = dynamic_cast<const Button*>(&node)) return button->getNormalPictureName();
    if (auto* box = dynamic_cast<const CheckBox*>(&node)) return box->getShownPictureName();
    return {};
}

} // namespace engine::ui
