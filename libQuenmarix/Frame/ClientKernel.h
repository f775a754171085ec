/*
 * Declares the kernel that joins the room connection, the user manager and the timer pulse to one
 * game. Incoming messages enter through OnProcessControlData, which spreads them over the private
 * handlers by main command; these update the state here and call the game's sink. Outgoing ones
 * leave through SendSocketData. The setters should supply the sinks, the socket and the game's
 * attributes before messages flow, as handlers skip a missing sink and the option message carries
 * the client version.
 */
#pragma once

#include "libQuenmarix/Frame/IClientKernelSink.h"
#include "libQuenmarix/Frame/TimerPulseEngine.h"
#include "libQuenmarix/Room/IClientKernel.h"
#include "libQuenmarix/Storage/UserManager.h"

#include <span>

/// The kernel between a room connection and the running game: it keeps the own table's users, the game status and
/// the one game clock, takes the room's in-process messages and sends the game's messages to the room's socket.
class CClientKernel final : public IClientKernel, public ITimerPulseSink, public IUserManagerSink {
public:
    /// The game option's frame version.
    static constexpr std::uint32_t kFrameVersion = 0x03030001;
    /// A chat message is built in 512 bytes: at most this many UTF-16 units of text.
    static constexpr std::size_t kMaxChatUnits = 251;

    CClientKernel();
    ~CClientKernel() override;
    // Copying is barred because the pulse, the user manager and the shared pointer hold this
    // object's address.
    CClientKernel(const CClientKernel&) = delete;
    CClientKernel& operator=(const CClientKernel&) = delete;

    /// The most recently created kernel.
    static inline CClientKernel* m_pClientKernel = nullptr;

    // This setter and the four after it store a plain pointer without taking ownership, so the
    // object has to outlive its use here or be replaced by null. They always return true.
    bool SetServerCenter(IServerCenter* center) override;
    bool SetTCPSocket(ITCPSocket* socket) override;
    bool SetStringMessage(IStringMessageSink* sink) override;
    bool SetClientKernelSink(IClientKernelSink* sink) override;
    bool SetClientPropertySink(IClientPropertySink* sink) override;
    bool SetGameAttribute(std::uint16_t kindID, std::uint16_t chairCount, std::uint32_t version,
                          std::string_view name) override;
    bool CreateConnect() override;
    bool IntermitConnect() override;
    bool StandUp() override;
    const tagUserAttribute& GetUserAttribute() const override { return m_userAttribute; }
    const tagGameAttribute& GetGameAttribute() const override { return m_gameAttribute; }
    const tagKernelServerAttribute& GetServerAttribute() const override { return m_serverAttribute; }
    // A kernel without a server centre runs alone: CreateConnect and IntermitConnect then refuse.
    // IsProcessReady is the exact opposite.
    bool IsSingleMode() const override { return m_serverCenter == nullptr; }
    bool IsLookonMode() const override;
    bool IsAllowLookon() const override;
    // True from the end of the room's configuration until the room is left or the own user is
    // reset.
    bool IsServiceStatus() const override { return m_serviceStatus != 0; }
    bool IsProcessReady() const override { return m_serverCenter != nullptr; }
    std::uint8_t GetGameStatus() const override { return m_gameStatus; }
    // The game may set the status itself; a status message from the room overwrites it, and a
    // reset returns it to 0.
    void SetGameStatus(std::uint8_t status) override { m_gameStatus = status; }
    std::uint16_t GetMeChairID() const override;
    IClientUserItem* GetMeUserItem() const override { return m_meUserItem; }
    IClientUserItem* GetTableUserItem(std::uint16_t chair) const override;
    IClientUserItem* SearchUserByUserID(std::uint32_t userID) const override;
    IClientUserItem* SearchUserByGameID(std::uint32_t gameID) const override;
    IClientUserItem* SearchUserByNickName(std::string_view nickName) const override;
    IClientUserItem* EnumLookonUserItem(std::size_t index) const override;
    bool OnProcessControlData(std::uint16_t main, std::uint16_t sub, const std::uint8_t* data,
                              std::size_t size) override;
    bool SendSocketData(std::uint16_t main, std::uint16_t sub) override;
    bool SendSocketData(std::uint16_t main, std::uint16_t sub, const void* data, std::size_t size) override;
    // Nothing is sent by this way: both forms report failure whatever they are given.
    bool SendProcessData(std::uint16_t, std::uint16_t) override { return false; }
    bool SendProcessData(std::uint16_t, std::uint16_t, const void*, std::size_t) override { return false; }
    bool SendUserReady(const void* data, std::size_t size) override;
    bool SendUserLookon(std::uint32_t userID, bool allow) override;
    bool SendUserExpression(std::uint32_t targetUserID, std::uint16_t index) override;
    bool SendUserChatMessage(std::uint32_t targetUserID, std::string_view text, std::uint32_t colour) override;
    void ActiveGameFrame() override {}
    std::uint16_t SwitchViewChairID(std::uint16_t chair) const override;
    // 0 while no clock runs, when the clock's chair is kInvalidChair.
    std::uint16_t GetClockID() const override { return m_clockID; }
    std::uint16_t GetClockChairID() const override { return m_clockChair; }
    bool KillGameClock(std::uint16_t clockID) override;
    bool SetGameClock(std::uint16_t chair, std::uint16_t clockID, std::uint32_t seconds) override;
    IStringMessageSink* GetIStringMessage() const override { return m_stringSink; }
    bool OnGameOptionChange() override;

    const char* GetCompilation() const { return ""; }
    /// Moves the game clock's pulse on; the network heart-beat calls it.
    void advanceClock(float seconds) { m_pulse.advance(seconds); }
    CTimerPulseEngine& timerPulse() { return m_pulse; }

    // ITimerPulseSink
    void OnNotifyTimer(std::uint16_t clockID) override;

    // IUserManagerSink
    void OnUserItemAcitve(IClientUserItem* item) override;
    void OnUserItemDelete(IClientUserItem* item) override;
    void OnUserFaceUpdate(IClientUserItem* item) override;
    void OnUserItemUpdate(IClientUserItem* item, const tagUserScore& previous) override;
    void OnUserItemUpdate(IClientUserItem* item, const tagUserStatus& previous) override;
    void OnUserItemUpdate(IClientUserItem* item, const tagUserAttrib& previous) override;

private:
    using Payload = std::span<const std::uint8_t>;

    // The handlers get a view of the caller's buffer, valid only during the call; whatever is to
    // last must be copied out. False means an unknown command or a malformed payload.
    bool OnProcessMainSocket(std::uint16_t sub, Payload payload);
    bool OnProcessMainControl(std::uint16_t sub, Payload payload);
    bool OnProcessMainConfig(std::uint16_t sub, Payload payload);
    bool OnProcessMainUserInfo(std::uint16_t sub, Payload payload);
    bool OnProcessMainPropertyInfo(std::uint16_t sub, Payload payload);
    /// A relayed room message that the kernel sink did not take.
    bool OnSocketMainGameFrame(std::uint16_t sub, Payload payload);
    bool OnSocketSubUserStatus(Payload payload);
    void sendGameOption();
    /// Forgets the own user and the table: the own user left it.
    void resetKernel();
    // Reads the item without a check, so callers test for null first, as IsLookonMode does.
    static bool isWatching(const IClientUserItem* item) { return item->GetUserStatus() == US_LOOKON; }

    IServerCenter* m_serverCenter = nullptr;
    ITCPSocket* m_socket = nullptr;
    std::uint8_t m_serviceStatus = 0;
    // Filled from the server info and emptied by a reset. A user ID of 0 means that the own user
    // is unknown. GetMeChairID asks the user item rather than the chair stored here.
    tagUserAttribute m_userAttribute;
    // Chair, ID and remaining seconds describe the one clock; SetGameClock and KillGameClock
    // change them together.
    std::uint16_t m_clockChair = kInvalidChair;
    std::uint16_t m_clockID = 0;
    std::uint32_t m_clockSeconds = 0;
    // The room's latest word on watching, from the game status or the watching status message;
    // IsAllowLookon consults it only after its other rules.
    bool m_allowLookon = false;
    std::uint8_t m_gameStatus = 0;
    // Points to an item of the user manager, not owned. It must be null before the manager drops
    // that item, which is why resetKernel clears it first.
    IClientUserItem* m_meUserItem = nullptr;
    tagGameAttribute m_gameAttribute;
    tagKernelServerAttribute m_serverAttribute;
    IStringMessageSink* m_stringSink = nullptr;
    IClientKernelSink* m_sink = nullptr;
    IClientPropertySink* m_propertySink = nullptr;
    // The pulse and the user manager call back into this kernel, so the destructor detaches both
    // before the members go.
    CTimerPulseEngine m_pulse;
    CGameUserManager m_userManager;
};
