/*
 * Shows short notes on a plate above the running scene. The public methods differ only in the
 * `ToastLook` they pass to `showToast`, which builds the plate, adds it to the scene and gives it
 * a timed action that removes it. No pointer to a toast is kept: the scene owns it, and a
 * replaceable one is found again by its node name.
 */
#include "Classes/Services/Toast.h"

#include "Classes/Services/Overlay.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

#include <vector>

namespace {

constexpr std::string_view kBackground = "showTextBg.jpg";
constexpr std::string_view kToastFont = "PlazaResources/imgCommon/fonts/fzcyt.ttf";
// Added to the text's size as a total, not per side: a text of 200 x 40 gets a plate of 280 x 70.
constexpr engine::Size kPadding{80, 30};
/// The plate's round corners keep their shape however long the text is.
constexpr engine::Insets kBackgroundInsets{21, 21, 21, 21};

// What sets one kind of toast apart from another; a field left out by the designated initialisers
// is value-initialised, so `replaces` is empty unless given.
struct ToastLook {
    std::string_view font;
    float fontSize;
    /// The toast's centre, as a share of the visible height.
    float heightShare;
    float seconds;
    /// A toast that replaces the earlier ones of its name; an empty name replaces nothing.
    std::string_view replaces;
};

constexpr std::string_view kReplacingName = "ShowTextUntil";

/// Puts the plate with its text on the running scene and lets it remove itself.
void showToast(std::string_view text, const ToastLook& look) {
    engine::Scene* scene = engine::director().runningScene();
    // With no running scene the text is dropped, not kept for later.
    if (!scene) return;
    if (!look.replaces.empty()) {
        // Collected first, because removing a child while walking the scene's own child list would
        // change the list under the loop.
        std::vector<engine::Node*> earlier;
        for (const auto& child : scene->getChildren())
            if (child->getName() == look.replaces) earlier.push_back(child.get());
        for (engine::Node* toast : earlier)
            scene->removeChild(toast);
    }
    const auto plate = engine::Scale9Sprite::create(kBackground, kBackgroundInsets);
    plate->setAnchorPoint({0.5f, 0.5f});
    // A plain toast gets an empty name here, so `replaceText` does not find it and leaves it on
    // screen.
    plate->setName(look.replaces);
    const auto label = engine::ui::Text::create(text, look.font, look.fontSize);
    label->setTextColor(engine::kWhite);
    // The plate takes its size from the finished label, and the label is then centred in that
    // size, so this order matters.
    const engine::Size textSize = label->getContentSize();
    plate->setContentSize({textSize.width + kPadding.width, textSize.height + kPadding.height});
    label->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
    plate->addChild(label);

    const engine::Size visible = engine::director().visibleSize();
    const engine::Vec2 origin = engine::director().visibleOrigin();
    // The share is measured from the bottom of the visible area: with an origin of 0 and a height
    // of 1080, 1/6 puts the centre at 180 and 1/5 at 216.
    plate->setPosition(origin.x + visible.width / 2, origin.y + visible.height * look.heightShare);
    scene->addChild(plate, services::kToastZ);
    plate->runAction(engine::Sequence::create(engine::DelayTime::create(look.seconds), engine::RemoveSelf::create()));
}

} // namespace

ShowTextUntil* ShowTextUntil::getInstance() {
    return &engine::singleton<ShowTextUntil>();
}

void ShowTextUntil::destoryInstance() {
    engine::destroySingleton<ShowTextUntil>();
}

void ShowTextUntil::showText(std::string_view text, float fontSize, float seconds) {
    showToast(text, {.font = kToastFont, .fontSize = fontSize, .heightShare = 1.0f / 6, .seconds = seconds});
}

void ShowTextUntil::replaceText(std::string_view text, float fontSize, float seconds) {
    showToast(text, {.font = kToastFont,
                     .fontSize = fontSize,
                     .heightShare = 1.0f / 6,
                     .seconds = seconds,
                     .replaces = kReplacingName});
}

// Returns `ok` unchanged, so it can stand directly in a handler's return statement. A failure is
// logged before anything is drawn, so the log has it even when no toast can be shown.
bool CGAssertHelper::Assert(bool ok, std::string_view text) {
    if (ok) return true;
    engine::log::error("{}", text);
    // Without the plate's picture the failure is only logged.
    if (!engine::files().exists(kBackground)) return false;
    showToast(text, {.font = "", .fontSize = 40, .heightShare = 1.0f / 5, .seconds = 1.5f});
    return false;
}
