/*
 * Builds one betting area from its picture, win and lose glows, chip layer and two score labels,
 * and handles touches on it. After init, setLayerPos must place the area, because it sets the
 * rectangle used both for touches and for scattering chips. An accepted touch puts the player's
 * chip where the finger was, while addJetton drops other bets at random spots. Both go through
 * chipSprite, which records each chip so that removeOwnJetton can take back one of the player's
 * and clearJetton can empty the area.
 */
#include "Classes/Games/OxTable/JettonArea.h"

#include "Classes/Games/BankerTable/ChipPlace.h"
#include "Classes/Games/BankerTable/ChipSplit.h"
#include "Classes/Games/OxTable/Messages.h"
#include "Classes/Games/OxTable/TableLayout.h"
#include "Classes/Kit/UiFactory.h"
#include "Classes/Services/AudioHelper.h"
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
constexpr float kLabelSize = 40;
constexpr engine::Color kLabelOutline{8, 24, 14};
constexpr float kBlinkSeconds = 2;
constexpr unsigned kBlinks = 10;
/// The glows are drawn small and stretched over the area.
constexpr engine::Vec2 kGlowScale{2.0f, 2.3f};

std::string scoreText(Score score) {
    return score > 0 ? fmt::format("{}", score) : std::string();
}

} // namespace

// Returns null when init fails, which happens if the area picture or either glow cannot be loaded.
engine::Ref<CLayerJettonArea> CLayerJettonArea::create(std::string_view picture, int tag) {
    auto area = engine::make<CLayerJettonArea>();
    if (!area->init(picture, tag)) return nullptr;
    return area;
}

bool CLayerJettonArea::init(std::string_view picture, int tag) {
    setTag(tag);
    // Area numbers start at 1: tag 256 becomes area 1.
    m_area = static_cast<std::uint8_t>(tag - 255);
    auto image = engine::Sprite::create(picture);
    if (!image) return false;
    image->setTag(tag);
    m_picture = image.get();
    // The child orders set the layering: picture at -1, chips at 0, glows at 3 and labels at 4, so
    // the totals stay readable over a pile of chips.
    addChild(image, -1);
    auto win = engine::Sprite::create("JETTON_AREA_WIN.png");
    auto lose = engine::Sprite::create("JETTON_AREA_LOSE.png");
    if (!win || !lose) return false;
    win->setTag(kWinTag);
    lose->setTag(kLoseTag);
    for (engine::Sprite* glow : {win.get(), lose.get()}) {
        glow->setVisible(false);
        glow->setScale(kGlowScale.x, kGlowScale.y);
    }
    m_win = win.get();
    m_lose = lose.get();
    addChild(win, 3);
    addChild(lose, 3);
    auto chips = engine::Layer::create();
    m_chipLayer = chips.get();
    addChild(chips, 0);
    const float labelSize = kLabelSize * image->getScale();
    auto all = engine::ui::Text::create("", "body", labelSize);
    auto own = engine::ui::Text::create("", "body", labelSize);
    all->setTextColor(kAllColour);
    own->setTextColor(kOwnColour);
    all->enableOutline(kLabelOutline, 2);
    own->enableOutline(kLabelOutline, 2);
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
        // The sink is asked last, so it hears just of touches inside an enabled area, and a chip
        // is drawn only once it accepts the bet.
        if (m_touchable && m_rect.contains(touch.location) && m_sink && m_sink->onPlaceJettonResult(this))
            addOwnJetton(m_placeJetton, touch.location);
        return true;
    };
    engine::eventDispatcher().addListener(touches, this);
    return true;
}

// Places the parts around the picture and derives the touch rectangle from its anchor. A 300 x 200
// picture centred on (500, 400) puts the total at y 530, the own stake at y 278 and the
// rectangle's corner at (350, 300).
void CLayerJettonArea::setLayerPos(float x, float y) {
    const engine::Size size = m_picture->getContentSize();
    m_picture->setPosition({x, y});
    m_win->setPosition({x, y});
    m_lose->setPosition({x, y});
    m_allLabel->setPosition({x, y + size.height / 2 + 30});
    m_ownLabel->setPosition({x, y - size.height / 2 - 22});
    const engine::Vec2 anchor = m_picture->getAnchorPoint();
    m_rect = engine::Rect{x - anchor.x * size.width, y - anchor.y * size.height, size.width, size.height};
}

void CLayerJettonArea::setAllScore(Score score) {
    m_allLabel->setString(scoreText(score));
}

void CLayerJettonArea::setMyScore(Score score) {
    m_ownLabel->setString(scoreText(score));
}

void CLayerJettonArea::splashFlag(bool won, int notWon) {
    // The lose glow needs notWon to equal the number of areas, that is, a round in which none won;
    // an area that lost while another won shows nothing.
    engine::Sprite* glow = won ? m_win : notWon == kAreaCount ? m_lose : nullptr;
    if (glow == nullptr) return;
    // Stops a blink still running, whose closing step would otherwise hide the glow in the middle
    // of the new one.
    glow->stopAllActions();
    glow->setVisible(true);
    glow->runAction(engine::Sequence::create(engine::Blink::create(kBlinkSeconds, kBlinks),
                                             engine::CallFunc::create([glow] { glow->setVisible(false); })));
}

void CLayerJettonArea::clearJetton() {
    m_chipLayer->removeAllChildren(true);
    // Must go together with the sprites: a record left behind would let removeOwnJetton reach for
    // a chip that is no longer on the layer.
    m_chips.clear();
    m_win->stopAllActions();
    m_lose->stopAllActions();
    // A stopped blink never reaches its own hiding step, so the glows are hidden here.
    m_win->setVisible(false);
    m_lose->setVisible(false);
}

engine::Sprite* CLayerJettonArea::chipSprite(Score score, engine::Vec2 at, bool own) {
    // The index counts from 0 and the picture files from 1, so index 0 loads money_1.png. The
    // index is kept in the record, and removal matches on it instead of on the score.
    const std::size_t picture = BANKER::chipFor(score, g_lJettons);
    auto chip = createSprite(fmt::format("dazezireRes/money_{}.png", picture + 1));
    if (!chip) return nullptr;
    chip->setScale(layout::kChipScale);
    chip->setPosition(at);
    m_chipLayer->addChild(chip);
    m_chips.push_back({chip.get(), picture, own});
    return chip.get();
}

void CLayerJettonArea::addJetton(Score score) {
    // Zero width means not measured yet. The size is taken from the first chip picture once and
    // kept; if that picture fails to load, the next call tries again.
    if (m_chipRoom.width == 0) {
        if (const auto sample = createSprite("dazezireRes/money_1.png"))
            m_chipRoom = sample->getContentSize() * layout::kChipRoomScale;
    }
    std::uniform_real_distribution<float> unit(0, 1);
    const float across = unit(m_random);
    const float up = unit(m_random);
    // The ox table's room: the area less 0.8 of a chip and 10 units.
    const engine::Vec2 at{BANKER::placeAlong(m_rect.x, m_rect.width, m_chipRoom.width, across,
                                             m_rect.width - 0.8f * m_chipRoom.width - 10),
                          BANKER::placeAlong(m_rect.y, m_rect.height, m_chipRoom.height, up,
                                             m_rect.height - 0.8f * m_chipRoom.height - 10)};
    chipSprite(score, at, false);
}

void CLayerJettonArea::addOwnJetton(Score score, engine::Vec2 at) {
    // The sound depends on the sprite: when the chip picture cannot be loaded, nothing is recorded
    // or played.
    if (chipSprite(score, at, true)) CGAudioHelper::getInstance()->playVoice("Sound/PlaseBet_BT.mp3");
}

// Searches from the newest chip back and removes the first own one with the score's picture,
// passing over other players' chips. Returns false and changes nothing if there is none.
bool CLayerJettonArea::removeOwnJetton(Score score) {
    const std::size_t picture = BANKER::chipFor(score, g_lJettons);
    for (auto chip = m_chips.rbegin(); chip != m_chips.rend(); ++chip) {
        if (!chip->own || chip->picture != picture) continue;
        chip->sprite->removeFromParent(true);
        // A reverse iterator's base() lies one element further on, so stepping once first yields
        // the very chip found. The sprite is detached before this because erasing drops the record
        // that points to it, and the loop ends here since its iterator is no longer valid.
        m_chips.erase(std::next(chip).base());
        return true;
    }
    return false;
}

} // namespace DAZEZIRE
