/*
 * Builds the picture, its dimmer and the return button once in init, then only swaps the picture's
 * texture. onEnter registers a swallowing listener, and the end of a touch goes to showPage with
 * the next number. Touches on the button are refused there, so the button's own handler gets them
 * and removes the layer.
 */
#include "Classes/Games/SlotMachine/HelpLayer.h"

#include "Classes/Games/SlotMachine/GameClientView.h"
#include "engine/core/Log.h"
#include "engine/scene/Events.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

#include <fmt/format.h>

namespace DAVUDAVOREV {

engine::Ref<SHZClientIntro> SHZClientIntro::create() {
    auto layer = engine::make<SHZClientIntro>();
    layer->init();
    return layer;
}

void SHZClientIntro::init() {
    setName("SHZClientIntro");
    auto picture = engine::Sprite::create("DavudAvorev_intro1.jpg");
    // A missing picture ends the set-up here: m_picture and m_back stay null, which showPage and
    // the touch handler test for.
    if (!picture) return;
    const engine::Size size = picture->getContentSize();
    setContentSize(size);
    setPosition({(SHZClientView::kDesign.width - size.width) / 2, (SHZClientView::kDesign.height - size.height) / 2});
    picture->setPosition({size.width / 2, size.height / 2});
    // The reel screen stays dimmed behind the page, so that its buttons do not read as part of it.
    const engine::Size screen = SHZClientView::kDesign;
    auto dim = engine::LayerColor::create({0, 0, 0, 160}, screen.width, screen.height);
    // The layer's origin is the picture's corner, so the offset leads back to the screen's: with
    // 800 and 600 wide the layer stands at 100 and the dimmer at -100.
    dim->setPosition({(size.width - screen.width) / 2, (size.height - screen.height) / 2});
    addChild(dim, -1);
    m_picture = picture.get();
    addChild(picture);
    auto back = engine::ui::Button::create("DavudAvorev_BtnReturnPress.png", "DavudAvorev_BtnReturn.png");
    back->setName("Button_Return");
    back->setPosition({back->getContentSize().width / 2 + 20, size.height - back->getContentSize().height / 2 - 20});
    back->addTouchEventListener([this](engine::ui::Widget*, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended) removeFromParent();
    });
    m_back = back.get();
    addChild(back, 1);
}

void SHZClientIntro::showPage(int page) {
    // Pages count from 1, hence the shift around the remainder: page 5 gives 4 % 4 + 1 = 1. Pass 1
    // or more.
    m_page = (page - 1) % kPages + 1;
    if (m_picture) m_picture->setTexture(fmt::format("DavudAvorev_intro{}.jpg", m_page));
}

void SHZClientIntro::onEnter() {
    engine::Layer::onEnter();
    auto touches = engine::TouchListener::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](const engine::Touch& touch) {
        // The return button takes its own touches.
        if (m_back && m_back->hitTest(touch.location)) return false;
        engine::log::info("Touch Began");
        return true;
    };
    touches->onTouchEnded = [this](const engine::Touch&) { showPage(m_page + 1); };
    engine::eventDispatcher().addListener(touches, this);
}

void SHZClientIntro::onExit() {
    // The listener's lambdas hold this layer, and onEnter adds a new one at each entry, so leaving
    // must remove it.
    engine::eventDispatcher().removeListenersOf(*this);
    engine::Layer::onExit();
}

} // namespace DAVUDAVOREV
