#pragma once

// The eight cannon positions of a fish table, on the screen: back plates, guns and multiples, fish scores, the own
// seat's marks and step buttons, lock badges and lines, the big-win wheel and the win bars; and the receiver of the
// coin store, since a coin has arrived when its battery's box holds it.

#include "Classes/Games/FishFramework/BatteryRules.h"
#include "Classes/Games/FishFramework/Effects.h"
#include "Classes/Games/FishFramework/Sinks.h"
#include "Classes/Games/FishFramework/WinBar.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Animation;
}

namespace fish {

struct C3DFishAttribute;

class C3DBatteryLayout : public engine::Layer, public C3DGoldRenderSink {
public:
    static engine::Ref<C3DBatteryLayout> create(std::string root);
    explicit C3DBatteryLayout(std::string root);
    ~C3DBatteryLayout() override;
    void onExit() override;

    void setSink(C3DBatteryLayoutSink* sink) { m_sink = sink; }
    bool loadGameUI();

    void setBatterysVisible(bool show, std::uint16_t seat);
    /// Kind 8 (the laser) shows the laser's pictures and is not stored. New pictures place the gun and the multiple
    /// again, a third of the way up their plates; the gun's place there is where it rests.
    void setCannonBulletKind(std::uint16_t seat, std::int32_t kind, bool keepPictures);
    std::int32_t shownBulletKind(std::uint16_t seat) const { return isSeat(seat) ? m_shownKind[seat] : 0; }
    void setBulletScore(std::uint16_t seat, std::int64_t multiple);
    void setExchangeScore(std::uint16_t seat, std::int64_t score);
    /// Steps the own cannon's multiple: the server decides in the path-table games, the trace games step it here.
    /// Refused while the own cannon is an ion cannon.
    void changeCannon(bool up);
    /// Where the gun rests, in its back plate's space.
    engine::Vec2 getCannonGunPosition(std::uint16_t seat) const;
    engine::Vec2 getCannonGunWorldPosition(std::uint16_t seat) const;
    /// The muzzle, in world space: a gun's length from where it rests, along its rotation.
    engine::Vec2 getCannonFirePosition(std::uint16_t seat) const;
    /// An aim on the screen (0 up, clockwise), turned by the seat's offset and kept out of its own side.
    void setCannonGunRotation(std::uint16_t seat, float angle);
    void setCannonGunRotation(std::uint16_t seat, engine::Vec2 target);
    /// The gun alone takes the angle as it stands.
    void setCannonGunNodeRotation(std::uint16_t seat, float angle);
    float getCannonGunRotation(std::uint16_t seat) const;
    float getCannonGunWorldRotation(std::uint16_t seat) const;
    /// The muzzle flash plays once at the muzzle, then hides.
    void playCannonFireAnimation(std::uint16_t seat);
    /// The flash, and the gun recoils along its barrel and comes back.
    void playCannonGunAnimation(std::uint16_t seat);
    void setLockFishQuanPosition(std::uint16_t seat, engine::Vec2 target);
    /// The lock badge shows the kind of the fish the seat has locked (a group or a king in its ring).
    void setLockFishAttribute(std::uint16_t seat, const C3DFishAttribute& attribute);
    void excuteBatteryEvent(std::uint16_t seat, enBatteryEvent event, bool show);
    void endCannonFireCallback(engine::Node* node);
    void SetBingoInfo(std::uint16_t seat, std::int64_t score);
    void addGolds(std::uint16_t seat, std::int64_t score, engine::Vec2 from, std::int32_t gameKind);
    void addBar(std::uint16_t seat, std::int64_t score);
    const WinBarRow& winBars(std::uint16_t seat) const { return m_seats[seat].barRow; }
    /// Win bars go on their timers; once a frame.
    void step(float dt);

    bool refreshGoldCallback(C3DGold* coin) override;

private:
    struct Seat {
        engine::Node* battery = nullptr;
        engine::Node* back = nullptr;
        engine::Node* gun = nullptr;
        engine::Node* special = nullptr;
        engine::Node* scoreBack = nullptr;
        engine::Node* multiple = nullptr;
        engine::Node* fishScore = nullptr;
        engine::Node* scorePlate = nullptr;
        engine::Node* up = nullptr;
        engine::Node* down = nullptr;
        engine::Node* me = nullptr;
        engine::Node* youHere = nullptr;
        engine::Node* super = nullptr;
        engine::Node* lockBadge = nullptr;
        engine::Node* unlock = nullptr;
        engine::Node* wheel = nullptr;
        engine::Node* wheelNumber = nullptr;
        engine::Node* barNode = nullptr;
        std::array<engine::Node*, 10> dots{};
        engine::Vec2 gunRest;
        /// Where the badges stand in the layout; a badge returns there before it jiggles again.
        engine::Vec2 superPosition, lockPosition;
        engine::Ref<engine::Sprite> badgeFish;
        /// The game kind word and the companion kind the lock badge shows; none yet.
        std::optional<std::pair<std::int32_t, std::int32_t>> badgeKind;
        engine::Rect arrival;
        engine::Ref<engine::Sprite> fire;
        WinBarStack bars;
        WinBarRow barRow;
    };
    void touchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    engine::Animation* framesAnimation(const std::string& name, int first, int last, const char* pattern, float delay);
    void showFish(engine::Sprite& sprite, std::int32_t kind);
    /// Lets go of the frames that the badges and flashes show and of the animations cached for them.
    void releaseShownFrames();
    /// Whether the seat's battery was found in the layout.
    bool ready(std::uint16_t seat) const { return isSeat(seat) && m_seats[seat].battery; }

    std::string m_root;
    C3DBatteryLayoutSink* m_sink = nullptr;
    std::array<Seat, kSeatCount> m_seats;
    std::array<std::int32_t, kSeatCount> m_shownKind{};
    std::vector<std::string> m_cachedAnimations;
};

/// The atlas of everything a game's eight seats draw, under its folder: the layout loads it, the table's close drops
/// it.
std::string batteriesAtlas(std::string_view root);

/// A node of a layout at any depth below `root`, by name.
engine::Node* findNode(engine::Node* root, std::string_view name);

} // namespace fish
