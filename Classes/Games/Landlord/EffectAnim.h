#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <optional>
#include <string_view>

namespace LANDLORD {

/// How many frames each flipbook of the effect atlas has.
namespace effectframes {
inline constexpr int kLinkPair = 5;
inline constexpr int kSmoke = 4;
inline constexpr int kPropeller = 2;
inline constexpr int kFuse = 3;
inline constexpr int kLittleBomb = 6;
inline constexpr int kRocketFire = 3;
inline constexpr int kBigBomb = 6;
inline constexpr int kSpring = 5;
} // namespace effectframes

/// The card-type effects: a straight's banner, link pairs, the airplane, the bombs, and the spring. Each effect is a
/// fresh layer that removes its pieces when its last action ends.
class CGEffectAnim : public engine::Layer {
public:
    static constexpr int kLabelTag = 88;

    static engine::Ref<CGEffectAnim> createAnimEffectplayer();

    void playStraightEffectAnim();
    void playLinkPairEffectAnim(int seat, float width);
    void playAirPlaneEffectAnim(int seat);
    void playSmallBombEffectAnim(int seat);
    void playBigBombEffectAnim(int seat);
    void playChunTianEffectAnim();
    static std::optional<engine::Vec2> getEffectBoardPos(int seat);

private:
    void init();
    engine::Ref<engine::Sprite> piece(std::string_view frame);
    /// The word of the effect over the seat's board.
    void addLabel(std::string_view frame, int seat);
    /// Runs a flipbook of `count` frames named by `pattern` (with %d) on `sprite`.
    void flip(engine::Sprite* sprite, std::string_view pattern, int first, int count, float delay, bool forever,
              bool removeAfter);
    void finish(engine::Node* node);

    engine::Size m_visible;
};

} // namespace LANDLORD
