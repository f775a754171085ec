#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Layer.h"
#include "libQuenmarix/Wire/Record.h"

#include <random>
#include <string>
#include <vector>

namespace engine {
class Sprite;
namespace ui {
class Text;
}
} // namespace engine

namespace DAZEZIRE {

class CLayerJettonArea;

/// Asked by an area that the player touched whether a chip of its placing value is bet there.
class IPlaceJettonSink {
public:
    virtual bool onPlaceJettonResult(CLayerJettonArea* area) = 0;

protected:
    ~IPlaceJettonSink() = default;
};

/// One betting area: its picture, the win and lose glows, everybody's total and the player's own, and the chips
/// that lie on it. A touch inside asks the sink; the area's listener claims every touch but swallows none.
class CLayerJettonArea : public engine::Layer {
public:
    enum Tag : int { kWinTag = 1, kLoseTag = 2, kAllLabelTag = 3, kOwnLabelTag = 4 };

    static engine::Ref<CLayerJettonArea> create(std::string_view picture, int tag);

    /// The area's number, 1-4.
    std::uint8_t area() const { return m_area; }
    void setLayerPos(float x, float y);
    void setAllScore(Score score);
    void setMyScore(Score score);
    void setTouchable(bool touchable) { m_touchable = touchable; }
    /// Blinks the win glow, or the lose glow only when every area lost.
    void splashFlag(bool won, int notWon);
    void clearJetton();
    /// Somebody else's chip, at a random place of the area.
    void addJetton(Score score);
    /// The player's chip, where the area was touched.
    void addOwnJetton(Score score, engine::Vec2 at);
    /// Takes away one of the player's chips of that value; false when none lies here.
    bool removeOwnJetton(Score score);
    void setPlaceJettonSink(IPlaceJettonSink* sink) { m_sink = sink; }
    void setPlaceJetton(Score chip) { m_placeJetton = chip; }
    Score getPlaceJetton() const { return m_placeJetton; }
    std::size_t chipCount() const { return m_chips.size(); }
    engine::Rect touchRect() const { return m_rect; }
    void seed(std::uint32_t seed) { m_random.seed(seed); }

private:
    struct Chip {
        engine::Sprite* sprite;
        std::size_t picture;
        bool own;
    };

    bool init(std::string_view picture, int tag);
    engine::Sprite* chipSprite(Score score, engine::Vec2 at, bool own);

    std::uint8_t m_area = 0;
    engine::Sprite* m_picture = nullptr;
    engine::Sprite* m_win = nullptr;
    engine::Sprite* m_lose = nullptr;
    engine::ui::Text* m_allLabel = nullptr;
    engine::ui::Text* m_ownLabel = nullptr;
    engine::Layer* m_chipLayer = nullptr;
    engine::Rect m_rect{};
    /// What a chip takes of the area, for others' chips placed at random.
    engine::Size m_chipRoom{};
    Score m_placeJetton = 0;
    bool m_touchable = false;
    std::vector<Chip> m_chips;
    IPlaceJettonSink* m_sink = nullptr;
    std::mt19937 m_random{104};
};

} // namespace DAZEZIRE
