#include "Classes/Games/OxTable/JettonArea.h"

#include "Classes/Games/BankerTable/ChipSplit.h"
#include "Classes/Games/OxTable/Messages.h"
#include "Classes/Kit/UiFactory.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Events.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <fmt/format.h>

namespace DAZEZIRE {
namespace {

constexpr engine::Color kAllColour{100, 210, 50};
constexpr engine::Color kOwnColour{240, 240, 10};
constexpr float kLabelSize = 34;
constexpr float kBlinkSeconds = 2;
constexpr unsigned kBlinks = 10;
/// Chips keep this far inside the area's edge, and clear of its labels.
constexpr float kChipMargin = 26;
constexpr float kLabelBand = 64;

std::string scoreText(Score score) {
    return score > 0 ? fmt::format("{}", score) : std::string();
}

} // namespace

engine::Ref<CLayerJettonArea> CLayerJettonArea::create(std::string_view picture, int tag) {
    auto area = engine::make<CLayerJettonArea>();
    if (!area->init(picture, tag)) return nullptr;
    return area;
}

bool CLayerJettonArea::init(std::string_view picture, int tag) {
    setTag(tag);
    m_area = static_cast<std::uint8_t>(tag - 255);
    auto image = engine::Sprite::create(picture);
    if (!image) return false;
    image->setTag(tag);
    m_picture = image.get();
    addChild(image, -1);
    auto win = engine::Sprite::create("JETTON_AREA_WIN.png");
    auto lose = engine::Sprite::create("JETTON_AREA_LOSE.png");
    if (!win || !lose) return false;
    win->setTag(kWinTag);
    lose->setTag(kLoseTag);
    win->setVisible(false);
    lose->setVisible(false);
    m_win = win.get();
    m_lose = lose.get();
    addChild(win, 3);
    addChild(lose, 3);
    auto chips = engine::Layer::create();
    m_chipLayer = chips.get();
    addChild(chips, 0);
    auto all = engine::ui::Text::create("", "body", kLabelSize);
    auto own = engine::ui::Text::create("", "body", kLabelSize);
    all->setTextColor(kAllColour);
    own->setTextColor(kOwnColour);
    all->setTag(kAllLabelTag);
    own->setTag(kOwnLabelTag);
    all->setName(fmt::format("areaTotal{}", m_area));
    own->setName(fmt::format("areaOwn{}", m_area));
    m_allLabel = all.get();
    m_ownLabel = own.get();
    addChild(all, 4);
    addChild(own, 4);

    auto touches = engine::TouchListener::create();
    touches->setSwallowTouches(false);
    touches->onTouchBegan = [this](const engine::Touch& touch) {
        if (m_touchable && m_rect.contains(touch.location) && m_sink && m_sink->onPlaceJettonResult(this))
            addOwnJetton(m_placeJetton, touch.location);
        return true;
    };
    engine::eventDispatcher().addListener(touches, this);
    return true;
}

void CLayerJettonArea::setLayerPos(float x, float y) {
    const engine::Size size = m_picture->getContentSize();
    m_picture->setPosition({x, y});
    m_win->setPosition({x, y});
    m_lose->setPosition({x, y});
    m_allLabel->setPosition({x, y + size.height / 2 - 38});
    m_ownLabel->setPosition({x, y - size.height / 2 + 30});
    m_rect = engine::Rect{x - size.width / 2, y - size.height / 2, size.width, size.height};
}

void CLayerJettonArea::setAllScore(Score score) {
    m_allLabel->setString(scoreText(score));
}

void CLayerJettonArea::setMyScore(Score score) {
    m_ownLabel->setString(scoreText(score));
}

void CLayerJettonArea::splashFlag(bool won, int notWon) {
    engine::Sprite* glow = won ? m_win : notWon == kAreaCount ? m_lose : nullptr;
    if (glow == nullptr) return;
    glow->stopAllActions();
    glow->setVisible(true);
    glow->runAction(engine::Sequence::create(engine::Blink::create(kBlinkSeconds, kBlinks),
                                             engine::CallFunc::create([glow] { glow->setVisible(false); })));
}

void CLayerJettonArea::clearJetton() {
    m_chipLayer->removeAllChildren(true);
    m_chips.clear();
    m_win->stopAllActions();
    m_lose->stopAllActions();
    m_win->setVisible(false);
    m_lose->setVisible(false);
}

engine::Sprite* CLayerJettonArea::chipSprite(Score score, engine::Vec2 at, bool own) {
    const std::size_t picture = BANKER::chipFor(score, g_lJettons);
    auto chip = createSprite(fmt::format("dazezireRes/money_{}.png", picture + 1));
    if (!chip) return nullptr;
    chip->setPosition(at);
    m_chipLayer->addChild(chip);
    m_chips.push_back({chip.get(), picture, own});
    return chip.get();
}

void CLayerJettonArea::addJetton(Score score) {
    const engine::Size size = m_picture->getContentSize();
    std::uniform_real_distribution<float> unit(0, 1);
    const float width = size.width - 2 * kChipMargin;
    const float height = size.height - 2 * kChipMargin - 2 * kLabelBand;
    const engine::Vec2 at{m_rect.x + kChipMargin + unit(m_random) * width,
                          m_rect.y + kChipMargin + kLabelBand + unit(m_random) * height};
    chipSprite(score, at, false);
}

void CLayerJettonArea::addOwnJetton(Score score, engine::Vec2 at) {
    // Kept inside the area, clear of the labels, wherever the finger came down.
    const float left = m_rect.x + kChipMargin;
    const float bottom = m_rect.y + kChipMargin + kLabelBand;
    at.x = std::clamp(at.x, left, m_rect.x + m_rect.width - kChipMargin);
    at.y = std::clamp(at.y, bottom, m_rect.y + m_rect.height - kChipMargin - kLabelBand);
    if (chipSprite(score, at, true)) engine::audio().playEffect("Sound/PlaseBet_BT.mp3");
}

bool CLayerJettonArea::removeOwnJetton(Score score) {
    const std::size_t picture = BANKER::chipFor(score, g_lJettons);
    for (auto chip = m_chips.rbegin(); chip != m_chips.rend(); ++chip) {
        if (!chip->own || chip->picture != picture) continue;
        chip->sprite->removeFromParent(true);
        m_chips.erase(std::next(chip).base());
        return true;
    }
    return false;
}

} // namespace DAZEZIRE
