#pragma once

#include "libQuenmarix/Storage/ClientUserItem.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

/// What the frame calls on a game's view.
class IGameFrameView {
public:
    virtual ~IGameFrameView() = default;

    /// Games build and push their scene here.
    virtual bool CreateGameViewWnd() { return true; }
    virtual void SwitchToReadyStatus() = 0;
    virtual std::uint16_t GetUserClock(std::uint16_t seat) const = 0;
    /// Seat 0xFFFF sets every seat.
    virtual void SetUserClock(std::uint16_t seat, std::uint16_t value) = 0;
    virtual IClientUserItem* GetClientUserItem(std::uint16_t seat) const = 0;
    virtual void SetClientUserItem(std::uint16_t seat, IClientUserItem* user) = 0;
};

/// Base of every game view: a user and a clock value for each of the 100 view seats. It knows nothing of the engine
/// layer, so a view that is a scene node derives from its node class and from this; the newest view is the current
/// one until it is destroyed.
class CGameFrameView : public IGameFrameView {
public:
    static constexpr std::uint16_t kSeatCount = 100;
    static constexpr std::uint16_t kAllSeats = 0xFFFF;
    static inline CGameFrameView* m_pGameFrameView = nullptr;

    CGameFrameView();
    ~CGameFrameView() override;
    CGameFrameView(const CGameFrameView&) = delete;
    CGameFrameView& operator=(const CGameFrameView&) = delete;

    void SwitchToReadyStatus() override;
    std::uint16_t GetUserClock(std::uint16_t seat) const override;
    void SetUserClock(std::uint16_t seat, std::uint16_t value) override;
    IClientUserItem* GetClientUserItem(std::uint16_t seat) const override;
    void SetClientUserItem(std::uint16_t seat, IClientUserItem* user) override;
    virtual void CreateGameScene(int) {}
    /// The game frame's system message; games show the text themselves.
    virtual void OnNotifyMsg(std::uint16_t, std::string_view) {}

    virtual bool ResetGameView() { return true; }
    /// A game message through the current engine; false, and nothing sent, without one.
    bool SendSocketData(std::uint16_t sub);
    bool SendSocketData(std::uint16_t sub, const void* data, std::size_t size);
    bool SendUserChatMessage(std::uint32_t targetUserID, std::string_view text, std::uint32_t colour);

private:
    std::array<IClientUserItem*, kSeatCount> m_users{};
    std::array<std::uint16_t, kSeatCount> m_clocks{};
};
