#pragma once

#include "libQuenmarix/Room/IClientKernel.h"
#include "libQuenmarix/Room/IServerCenter.h"
#include "libQuenmarix/Storage/ServerListData.h"
#include "libQuenmarix/Storage/TableViewFrame.h"
#include "libQuenmarix/Storage/UserManager.h"
#include "libQuenmarix/ZNetwork/TCPSocket.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

class CParameterGame;
class CParameterServer;

/// The match texts that (9, 408) carries.
struct tagMatchDesc {
    std::array<FixedText<32>, 4> titles;
    std::array<FixedText<128>, 4> descriptions;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
};

/// What `SearchGameTable` looks for, and what it found.
struct tagSearchTable {
    bool bOneNull = false;    ///< a table with exactly one free chair
    bool bTwoNull = false;    ///< exactly two free chairs
    bool bAllNull = false;    ///< every chair free
    bool bNotFull = false;    ///< any free chair
    bool bFilterPass = false; ///< skip locked tables
    std::uint16_t wStartTableID = 0;
    std::uint16_t wResultTableID = kInvalidTable;
    std::uint16_t wResultChairID = kInvalidChair;
};

/// The client of one game-room server: it logs on with the signed-in user, takes the room's configuration, keeps its
/// users and tables, sends the player's room actions and hands the own table to the client kernel.
///
/// The lobby makes one for every room it enters and destroys it when the room is left.
class CMServerCenter final : public ITCPSocketSink, public IServerCenter, public IUserManagerSink {
public:
    CMServerCenter();
    ~CMServerCenter() override;
    CMServerCenter(const CMServerCenter&) = delete;
    CMServerCenter& operator=(const CMServerCenter&) = delete;

    // IServerCenter
    bool SetServerItemSink(IServerCenterSink* sink) override;
    bool SetChatSink(IChatSink* sink) override;
    bool SetStringMessageSink(IStringMessageSink* sink) override;
    bool SetMatchMsgDelegate(MatchMsgDelegate* sink) override;
    bool ConnectServer(CGameServerItem* item) override;
    bool IntermitConnect(bool force) override;
    const tagUserAttribute& GetUserAttribute() const override { return m_userAttribute; }
    const tagServerAttribute& GetServerAttribute() const override { return m_serverAttribute; }
    enServiceStatus GetServiceStatus() const override { return m_serviceStatus; }
    IClientUserItem* GetMeUserItem() const override { return m_meUserItem; }
    IClientUserItem* GetTableUserItem(std::size_t index) const override;
    IClientUserItem* SearchUserByUserID(std::uint32_t userID) const override;
    IClientUserItem* SearchUserByGameID(std::uint32_t gameID) const override;
    IClientUserItem* SearchUserByNickName(std::string_view nickName) const override;
    bool SendSocketData(std::uint16_t main, std::uint16_t sub) override;
    bool SendSocketData(std::uint16_t main, std::uint16_t sub, const void* data, std::size_t size) override;
    bool PerformQuickSitDown() override;
    bool PerformTable() override;
    bool PerformLookonAction(std::uint16_t table, std::uint16_t chair) override;
    bool PerformStandUpAction(std::uint16_t table, std::uint16_t chair) override;
    bool PerformSitDownAction(std::uint16_t table, std::uint16_t chair, bool wantPassword) override;
    bool PerformBuyProperty(std::uint8_t area, std::uint32_t targetGameID, std::uint16_t propertyIndex,
                            std::uint16_t count) override;
    bool OnGFGameReady() override;
    bool OnGFGameClose(int code) override;
    bool GFSendData(std::uint16_t main, std::uint16_t sub, const void* data, std::size_t size) override;

    bool SetClientKernl(IClientKernel* kernel);
    bool SetPropertySink(IPropertySink* sink);
    bool applySocketServerSink();
    /// Closes the connection; the shut event follows.
    void CloseSocket();

    /// Whether the own user may sit (or watch, when `watch`) at the seat under the table's rules.
    bool EfficacyTableRule(std::uint16_t table, std::uint16_t chair, bool watch) const;
    bool SendUserRulePacket();
    /// Whether a chat text may be sent now; the reason goes to the string-message receiver when not.
    bool EfficacyUserChat(std::string_view text, std::uint32_t targetUserID);
    /// The first table from the start table on (round the room) that fits the criteria; false when none does.
    bool SearchGameTable(tagSearchTable& criteria) const;
    /// Starts the game of the own table through the lobby; closes it again when that fails.
    bool CreateGameProcess();
    bool OnGameProcessCreate(bool keepSocket);
    bool OnGameProcessClose(bool standUp);

    /// The room's tables, which the lobby's table view shows and focuses.
    CTableViewFrame& GetTableViewFrame() { return m_tableFrame; }
    const CTableViewFrame& GetTableViewFrame() const { return m_tableFrame; }
    const tagMatchDesc& GetMatchDesc() const { return m_matchDesc; }
    std::uint16_t GetPendingTable() const { return m_pendingTable; }
    std::uint16_t GetPendingChair() const { return m_pendingChair; }

    // ITCPSocketSink
    void OnEventTCPSocketLink(std::uint16_t socketID, int error) override;
    void OnEventTCPSocketShut(std::uint16_t socketID, std::uint8_t reason) override;
    bool OnEventTCPSocketRead(std::uint16_t socketID, TCP_Command command, std::span<const std::uint8_t> data) override;

    // IUserManagerSink
    void OnUserItemAcitve(IClientUserItem* item) override;
    void OnUserItemDelete(IClientUserItem* item) override;
    void OnUserFaceUpdate(IClientUserItem* item) override;
    void OnUserItemUpdate(IClientUserItem* item, const tagUserScore& previous) override;
    void OnUserItemUpdate(IClientUserItem* item, const tagUserStatus& previous) override;
    void OnUserItemUpdate(IClientUserItem* item, const tagUserAttrib& previous) override;

private:
    using Payload = std::span<const std::uint8_t>;

    bool dispatch(std::uint16_t main, std::uint16_t sub, Payload payload);
    bool OnSocketMainLogon(std::uint16_t sub, Payload payload);
    bool OnSocketMainConfig(std::uint16_t sub, Payload payload);
    bool OnSocketMainUser(std::uint16_t sub, Payload payload);
    bool OnSocketMainStatus(std::uint16_t sub, Payload payload);
    bool OnSocketMainInsure(std::uint16_t sub, Payload payload);
    bool OnSocketMainMatch(std::uint16_t sub, Payload payload);
    bool OnSocketMainSystem(std::uint16_t sub, Payload payload);

    bool OnSocketSubLogonFinish();
    bool OnSocketSubUpdateNotify(Payload payload);
    bool OnSocketSubUserEnter(Payload payload);
    bool OnSocketSubUserScore(Payload payload);
    bool OnSocketSubUserStatus(Payload payload);
    bool OnSocketSubRequestFailure(Payload payload);
    bool OnSocketSubChat(std::uint16_t sub, Payload payload);
    bool OnSocketSubProperty(std::uint16_t sub, Payload payload);

    void SetServerAttribute(CGameServerItem* item);
    bool SendLogonPacket();
    /// Relays a room message to the kernel as (1, 2) while its game is ready.
    bool relayToKernel(std::uint16_t main, std::uint16_t sub, Payload payload);
    bool sendToKernel(std::uint16_t main, std::uint16_t sub, Payload payload = {});
    void SendUserItemToGEngine(IClientUserItem* item);
    void sendStatusToKernel(std::uint32_t userID, std::uint16_t table, std::uint16_t chair, std::uint8_t status);
    void showStringMessage(std::string_view text);
    bool isOwnTable(std::uint16_t table) const;
    /// Takes the own user off the seat it asked for in the table view.
    void clearPendingSeatView();
    bool isPendingSeat(std::uint16_t table, std::uint16_t chair) const;

    IServerCenterSink* m_serverSink = nullptr;
    IChatSink* m_chatSink = nullptr;
    IStringMessageSink* m_stringSink = nullptr;
    IClientKernel* m_kernel = nullptr;
    IPropertySink* m_propertySink = nullptr;
    MatchMsgDelegate* m_matchSink = nullptr;

    bool m_logonWanted = false;
    CTableViewFrame m_tableFrame;
    tagMatchDesc m_matchDesc;
    CGameServerItem* m_serverItem = nullptr;
    std::uint16_t m_pendingTable = kInvalidTable;
    std::uint16_t m_pendingChair = kInvalidChair;
    bool m_quickSit = false;
    /// The whole second of the last chat text, for the rate limit.
    std::optional<std::int64_t> m_lastChatSecond;
    IClientUserItem* m_meUserItem = nullptr;
    CPlazaUserManager m_userManager;
    enServiceStatus m_serviceStatus = ServiceStatus_Unknow;
    tagGameKind m_gameKind;
    tagGameServer m_gameServer;
    tagUserAttribute m_userAttribute;
    tagServerAttribute m_serverAttribute;
    CParameterGame* m_parameterGame = nullptr;
    CParameterServer* m_parameterServer = nullptr;
    ITCPSocket* m_socket = nullptr;
};
