/*
 * Answers the engine's kernel calls from memory, so a game can run in a test without a server. A
 * test first seats users, whose items then answer the chair, user ID and nickname lookups, and
 * sets the public fields that the getters read back. What the engine sends through SendSocketData
 * piles up in `sent` for the test to inspect, and a clock being set is passed to a callback. Most
 * other calls just return a fixed answer and leave no trace.
 */
#pragma once

#include "libQuenmarix/Room/IClientKernel.h"
#include "libQuenmarix/Storage/ClientUserItem.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace test {

/// A client kernel with no room behind it: the game engine's own chair, users and status, and what it sends.
class FakeKernel final : public IClientKernel {
public:
    struct Sent {
        std::uint16_t main;
        std::uint16_t sub;
        std::vector<std::uint8_t> data;
    };

    /// Seats a user on `chair`; the first one seated is the player.
    CClientUserItem& seat(std::uint16_t chair, std::uint32_t userID, std::uint8_t gender = 1, Score score = 1000) {
        // Each item has its own heap allocation, so the returned reference and `m_me` stay valid
        // when a later call makes the vector grow.
        auto& user = *m_users.emplace_back(std::make_unique<CClientUserItem>());
        user.GetUserInfo()->dwUserID = userID;
        user.GetUserInfo()->wChairID = chair;
        user.GetUserInfo()->cbGender = gender;
        user.GetUserInfo()->lScore = score;
        user.GetUserInfo()->cbUserStatus = US_SIT;
        // Seating chair 2 and then chair 0 leaves the player on chair 2, so the order of calls
        // decides who the player is.
        if (!m_me) m_me = &user;
        return user;
    }

    /// The player's right word, as the room sent it.
    void setUserRight(std::uint32_t right) { m_user.dwUserRight = right; }

    // In sending order and never cleared here; a test that wants just the later messages has to
    // clear it or remember the size.
    std::vector<Sent> sent;
    /// Called as a clock is set; the room's kernel reports the clock's seconds to the engine there and then.
    std::function<void(std::uint16_t chair, std::uint16_t clockID, std::uint32_t seconds)> onClockSet;
    bool lookon = false;
    std::uint8_t status = 0;
    // Handed out by reference, so a change made here shows through a reference the engine already
    // holds.
    tagKernelServerAttribute server;

    bool SetServerCenter(IServerCenter*) override { return true; }
    bool SetTCPSocket(ITCPSocket*) override { return true; }
    bool SetStringMessage(IStringMessageSink*) override { return true; }
    bool SetClientKernelSink(IClientKernelSink*) override { return true; }
    bool SetClientPropertySink(IClientPropertySink*) override { return true; }
    bool SetGameAttribute(std::uint16_t kindID, std::uint16_t chairCount, std::uint32_t version,
                          std::string_view) override {
        // The attributes read back by GetGameAttribute; the fourth argument is dropped.
        m_game.wKindID = kindID;
        m_game.wChairCount = chairCount;
        m_game.dwClientVersion = version;
        return true;
    }
    bool CreateConnect() override { return true; }
    bool IntermitConnect() override { return true; }
    bool StandUp() override { return true; }
    const tagUserAttribute& GetUserAttribute() const override { return m_user; }
    const tagGameAttribute& GetGameAttribute() const override { return m_game; }
    const tagKernelServerAttribute& GetServerAttribute() const override { return server; }
    bool IsSingleMode() const override { return false; }
    bool IsLookonMode() const override { return lookon; }
    bool IsAllowLookon() const override { return false; }
    bool IsServiceStatus() const override { return true; }
    bool IsProcessReady() const override { return true; }
    std::uint8_t GetGameStatus() const override { return status; }
    void SetGameStatus(std::uint8_t value) override { status = value; }
    // 0xFFFF stands for no chair until the first user is seated.
    std::uint16_t GetMeChairID() const override { return m_me ? m_me->GetChairID() : 0xFFFF; }
    IClientUserItem* GetMeUserItem() const override { return m_me; }
    IClientUserItem* GetTableUserItem(std::uint16_t chair) const override {
        // Nothing stops two users from sharing a chair; the one seated earlier is found. An empty
        // chair gives null.
        for (const auto& user : m_users)
            if (user->GetChairID() == chair) return user.get();
        return nullptr;
    }
    IClientUserItem* SearchUserByUserID(std::uint32_t userID) const override {
        for (const auto& user : m_users)
            if (user->GetUserID() == userID) return user.get();
        return nullptr;
    }
    IClientUserItem* SearchUserByGameID(std::uint32_t) const override { return nullptr; }
    IClientUserItem* SearchUserByNickName(std::string_view nickName) const override {
        for (const auto& user : m_users)
            if (nickName == user->GetNickName()) return user.get();
        return nullptr;
    }
    IClientUserItem* EnumLookonUserItem(std::size_t) const override { return nullptr; }
    bool OnProcessControlData(std::uint16_t, std::uint16_t, const std::uint8_t*, std::size_t) override { return true; }
    bool SendSocketData(std::uint16_t main, std::uint16_t sub) override {
        // Goes through the longer overload so that a message without a payload is recorded too,
        // with empty `data`.
        return SendSocketData(main, sub, nullptr, 0);
    }
    bool SendSocketData(std::uint16_t main, std::uint16_t sub, const void* data, std::size_t size) override {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        // The bytes are copied, so the caller may reuse its buffer at once. A null `data` is fine
        // with size 0, since the range is then empty.
        sent.push_back({main, sub, std::vector<std::uint8_t>(bytes, bytes + size)});
        return true;
    }
    // Unlike SendSocketData, this and the user calls below report success without adding to
    // `sent`.
    bool SendProcessData(std::uint16_t, std::uint16_t) override { return true; }
    bool SendProcessData(std::uint16_t, std::uint16_t, const void*, std::size_t) override { return true; }
    bool SendUserReady(const void*, std::size_t) override { return true; }
    bool SendUserLookon(std::uint32_t, bool) override { return true; }
    bool SendUserExpression(std::uint32_t, std::uint16_t) override { return true; }
    bool SendUserChatMessage(std::uint32_t, std::string_view, std::uint32_t) override { return true; }
    void ActiveGameFrame() override {}
    // View seats equal chairs: chair 2 is seen at seat 2, whichever chair the player has.
    std::uint16_t SwitchViewChairID(std::uint16_t chair) const override { return chair; }
    std::uint16_t GetClockID() const override { return 0; }
    std::uint16_t GetClockChairID() const override { return 0xFFFF; }
    bool KillGameClock(std::uint16_t) override { return true; }
    bool SetGameClock(std::uint16_t chair, std::uint16_t clockID, std::uint32_t seconds) override {
        // Runs before SetGameClock returns, so the callback may re-enter the engine in the middle
        // of its own call. The check matters because calling an empty std::function throws. No
        // clock is stored, so GetClockID stays 0 afterwards.
        if (onClockSet) onClockSet(chair, clockID, seconds);
        return true;
    }
    IStringMessageSink* GetIStringMessage() const override { return nullptr; }
    bool OnGameOptionChange() override { return false; }

private:
    std::vector<std::unique_ptr<CClientUserItem>> m_users;
    // Points into `m_users`, which owns the item; null until the first seat.
    CClientUserItem* m_me = nullptr;
    // Separate from the seated player's item: seating does not fill it, and setUserRight changes
    // just the right word.
    tagUserAttribute m_user;
    tagGameAttribute m_game;
};

} // namespace test
