/*
 * Puts short-lived particle effects, banners and a system text on two layers, each owned by its
 * own single store. An effect is built afresh for each call and removes itself when it finishes.
 * The message store works the other way round: initMessage builds hidden sprites and a label once,
 * and the show methods reveal them and run a delayed action that hides them again. Until
 * initMessage has run, the message methods do nothing. Destroying a store empties and detaches its
 * layer before the store itself goes.
 */
#include "Classes/Games/FishFramework/EffectRender.h"

#include "Classes/Games/FishFramework/ComponentHelper.h"
#include "Classes/Games/FishFramework/Effects.h"
#include "Classes/Games/FishFramework/GameDataHelper.h"
#include "Classes/Services/AudioHelper.h"

#include "engine/scene/Action.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/ParticleSystem.h"

#include <fmt/format.h>

#include <memory>

namespace fish {

namespace {

// Joined directly behind the resource root, so a root that is not empty must end with its own
// slash.
constexpr const char* kBackground = "background/";
/// The named pool's entry for effects: the effects themselves remove themselves and never use it, but the store
/// that goes takes whatever was kept there with it.
constexpr const char* kEffectPoolName = "C3D_EFFECT_KIND";

// Emptying the layer as well as detaching it matters when something else still holds a reference
// to it: no child is left behind on it.
void forget(engine::Layer* layer) {
    if (!layer) return;
    layer->stopAllActions();
    layer->removeAllChildren(true);
    layer->removeFromParent(true);
}

} // namespace

// ----- effects

C3DEffectRender::C3DEffectRender() : m_layer(engine::Layer::create()) {}

C3DEffectRender* C3DEffectRender::getInstance() {
    auto& store = storeSlot<C3DEffectRender>();
    if (!store) store.reset(new C3DEffectRender());
    return store.get();
}

void C3DEffectRender::destroyInstance() {
    auto& store = storeSlot<C3DEffectRender>();
    // This must come before the reset, because the layer is reached through the store.
    if (store) forget(store->m_layer);
    store.reset();
    C3DComponentHelper::getInstance()->removeAllComponents(kEffectPoolName);
}

void C3DEffectRender::showEffect(std::int32_t kind, engine::Vec2 at) {
    if (kind < 0 || kind >= std::int32_t(kEffectKinds.size())) return;
    const EffectKind& effect = kEffectKinds[std::size_t(kind)];
    // Kind 0 names 5 as its first effect, so particle_11 is added and then particle_1; kind 4 does
    // the same with 6. Kinds 5 and 6 name none, so the recursion stops after one step.
    if (effect.first >= 0) showEffect(effect.first, at);
    auto particles = engine::ParticleSystem::create(fmt::format("effect_plist/particle_{}.plist", effect.file));
    if (particles) {
        particles->setSpeed(particles->getSpeed() * effect.speed);
        // Life shrinks by 1.5 times the factor by which speed grows. For kind 0 the speed is 4
        // times the file's and the life one sixth, so a particle at steady speed covers about two
        // thirds of its original distance.
        particles->setLife(particles->getLife() / (1.5f * effect.speed));
        particles->setScale(gameData().m_screen.object() * effect.size);
        particles->setPosition(at);
        particles->setAutoRemoveOnFinish(true);
        m_layer->addChild(particles);
    }
    CGAudioHelper::getInstance()->playVoice("imgFishRes/music/superarm.ogg");
}

// ----- messages

C3DMessageRender::C3DMessageRender() : m_layer(engine::Layer::create()) {}

C3DMessageRender* C3DMessageRender::getInstance() {
    auto& store = storeSlot<C3DMessageRender>();
    if (!store) store.reset(new C3DMessageRender());
    return store.get();
}

void C3DMessageRender::destroyInstance() {
    auto& store = storeSlot<C3DMessageRender>();
    if (store) forget(store->m_layer);
    store.reset();
}

void C3DMessageRender::initMessage() {
    // Clearing the layer first lets a second call rebuild everything for another resource root
    // without doubling the sprites.
    m_layer->removeAllChildren(true);
    const C3DGameDataHelper& data = gameData();
    const engine::Size screen = data.m_screen.visible;
    const float k = data.m_screen.object();
    const std::string& root = data.m_szResourceRoot;
    const engine::Vec2 line{screen.width / 2, screen.height / 2 + 80 * k};
    for (std::size_t i = 0; i < m_banners.size(); ++i) {
        auto banner = engine::Sprite::create(fmt::format("{}{}Message_Fish{}.png", root, kBackground, i));
        banner->setScale(k);
        banner->setPosition(screen.centre());
        banner->setVisible(false);
        m_layer->addChild(banner);
        m_banners[i] = banner;
    }
    m_background = engine::Sprite::create(fmt::format("{}{}message_bg.png", root, kBackground));
    m_background->setScale(k);
    m_background->setVisible(false);
    m_background->setPosition(line);
    m_layer->addChild(m_background);
    // A long text wraps inside the line's picture rather than running off the screen.
    const float width = m_background->getContentSize().width * k * 0.94f;
    // The label is sized by its font and wrap width rather than by a scale: for a picture 1000
    // wide and k = 0.5, the font is 15 and the width 470.
    m_label = engine::Label::createWithSystemFont({}, {}, 30 * k, {width, 0}, engine::HAlign::Centre);
    m_label->setAnchorPoint({0.5f, 0.5f});
    m_label->setPosition(line);
    m_layer->addChild(m_label);
}

void C3DMessageRender::showMessage(std::int32_t index) {
    // The banners are filled together, so an empty first one means that initMessage has not run.
    if (index < 0 || index >= std::int32_t(m_banners.size()) || !m_banners[0]) return;
    for (auto& banner : m_banners)
        banner->setVisible(false);
    engine::Sprite& shown = *m_banners[std::size_t(index)];
    shown.setVisible(true);
    // Drops the hide still pending from an earlier showing. A banner shown at 0 s and again at 3 s
    // then stays until 8 s instead of vanishing at 5 s.
    shown.stopAllActions();
    shown.runAction(engine::Sequence::create(engine::DelayTime::create(kShowSeconds), engine::Hide::create()));
}

void C3DMessageRender::showSystemMessage(std::string_view text) {
    // An empty text would show the line's picture with nothing on it.
    if (!m_label || text.empty()) return;
    m_background->setVisible(true);
    m_label->setString(text);
    // As with the banners, a new text restarts the full time. The callback below uses this store,
    // so the action must not outlive it.
    m_label->stopAllActions();
    m_label->runAction(
        engine::Sequence::create(engine::DelayTime::create(kShowSeconds), engine::CallFunc::create([this] {
                                     m_label->setString({});
                                     m_background->setVisible(false);
                                 })));
}

void C3DMessageRender::hideAllMessage() {
    for (auto& banner : m_banners) {
        if (!banner) continue;
        banner->setVisible(false);
        banner->stopAllActions();
    }
    // The label is made after the background, so once it exists the background can be used without
    // a test of its own.
    if (!m_label) return;
    m_label->setString({});
    m_label->stopAllActions();
    m_background->setVisible(false);
}

std::string C3DMessageRender::systemText() const {
    // The background's visibility is what marks the line as showing.
    return m_label && m_background->isVisible() ? m_label->getString() : std::string();
}

bool C3DMessageRender::bannerShown(std::size_t index) const {
    return index < m_banners.size() && m_banners[index] && m_banners[index]->isVisible();
}

} // namespace fish
