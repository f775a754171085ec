/*
 * Declares the status bits, the head strip's layout and the two nodes that draw a seat's avatar.
 * CGPlayerView owns a CGPlayerHead in its node tree and picks the frame for it from the status
 * bits and the user. Callers set user, seat and status, then refresh.
 */
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

#include <cstdint>

// Declared only, as this header handles it by pointer; code that reads its fields needs the full
// definition.
struct tagUserInfo;

namespace LANDLORD {

/// A seat avatar's state, as bits.
enum PlayerStatus : std::uint32_t {
    kStatusFarmer = 1,
    kStatusLord = 2,
    kStatusReady = 4,
    // Takes precedence over the farmer and lord pictures.
    kStatusFramed = 8,
    kStatusMale = 32,
    // The head shows the plain portrait and the role signs are hidden.
    kStatusTurned = 64,
    // Dropped at each refresh that finds a user.
    kStatusCleared = 128,
};

/// The frames of the head strip, eight side by side.
enum class HeadFrame : int {
    // Portrait, lord and farmer come in pairs with the male frame on the even number; the view
    // adds 1 for the other, so the pairs must stay together.
    PortraitMale = 0,
    Portrait = 1,
    LordMale = 2,
    Lord = 3,
    FarmerMale = 4,
    Farmer = 5,
    Framed = 6
};
// Frame widths are computed from this, so it must equal the number of frames in the picture, which
// is one more than HeadFrame names.
inline constexpr int kHeadFrames = 8;

/// A face cut from the head strip.
class CGPlayerHead : public engine::Node {
public:
    static engine::Ref<CGPlayerHead> create();

    void setHead(std::int16_t faceId, int frame);
    /// Frames outside the strip show frame 0.
    void setPlayHead(int frame);
    void setFlipX(bool mirrored);
    int frame() const { return m_frame; }
    engine::Sprite* sprite() const { return m_sprite; }

private:
    std::int16_t m_faceId = 0;
    int m_frame = 0;
    bool m_mirrored = false;
    engine::Sprite* m_sprite = nullptr;
};

/// A seat's avatar: head, role sign, ready tag and wealth, for the user sitting there.
class CGPlayerView : public engine::Sprite {
public:
    static engine::Ref<CGPlayerView> createPlayerView();

    void setSeatType(int seat);
    void loadToGameRender(engine::Node* parent);
    void unloadFromGameRender() { removeFromParent(); }
    // Keeps the pointer without owning the record, which must outlive its use here; pass null
    // before it goes. The display changes only at the next resetPlayerInfo.
    void setUser(const tagUserInfo* user) { m_user = user; }
    const tagUserInfo* user() const { return m_user; }
    void resetPlayerInfo();
    // Stores only; call resetPlayerInfo to show the result.
    void setStatus(std::uint32_t bits);
    void resetStatus(std::uint32_t bits);
    std::uint32_t status() const { return m_status; }
    static engine::Vec2 seatPosition(int seat);
    engine::Rect getHeadTouchArea() const;
    bool getIsShowing() const { return isVisible(); }
    bool getIsAnimating() const { return m_animating; }
    void headTurnAction(bool turned);

    CGPlayerHead* head() const { return m_head; }
    engine::Sprite* lordSign() const { return m_lordSign; }
    engine::Sprite* farmerSign() const { return m_farmerSign; }
    engine::Sprite* readyTag() const { return m_readyTag; }

private:
    void init();

    // Null means that the seat is empty.
    const tagUserInfo* m_user = nullptr;
    engine::Label* m_name = nullptr;
    engine::Label* m_wealth = nullptr;
    engine::Node* m_holder = nullptr;
    CGPlayerHead* m_head = nullptr;
    engine::Sprite* m_farmerSign = nullptr;
    engine::Sprite* m_lordSign = nullptr;
    engine::Sprite* m_readyTag = nullptr;
    engine::Size m_headSize;
    std::uint32_t m_status = 0;
    int m_seat = 0;
    bool m_animating = false;
};

} // namespace LANDLORD
