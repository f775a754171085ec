#pragma once

#include "engine/core/Ref.h"
#include "libQuenmarix/Room/RoomSinks.h"

class IPlazaSink;

/// The lobby's receiver of one room's events: progress goes to the lobby scene, failures become dialogs whose
/// confirmation leaves the room, and the room's request to start the game reaches the launcher.
class CMissionServerSink final : public IServerCenterSink, public engine::Counted {
public:
    /// The kinds that show the loading scene before their game starts.
    static bool preloadsPictures(int kind);

    void setPlazaSink(IPlazaSink* sink) { m_plazaSink = sink; }
    IPlazaSink* plazaSink() const { return m_plazaSink; }

    bool OnEventTCPSocketReadSink(std::uint16_t, std::uint16_t, const std::uint8_t*, std::size_t) override {
        return false;
    }
    bool OnEventServerInsureMessageSink(std::uint16_t, std::uint16_t, const std::uint8_t*, std::size_t) override {
        return false;
    }
    void onGRRequestFailure(std::string_view text) override;
    void OnGRLogonSuccess() override;
    void OnGRLogonFailure(std::uint32_t code, std::string_view text) override;
    void OnGRLogonFinish() override;
    void OnGRUpdateNotify(std::uint8_t flag, std::string_view text) override;
    bool OnGRShowInputPassdDlg(std::string_view) override { return false; }
    void OnGRConfigColumn() override;
    void OnGRConfigServer() override;
    void OnGRConfigProperty() override;
    void OnGRConfigUserRight() override;
    void OnGRConfigFinish() override;
    void OnGRUserEnter(IClientUserItem* user) override;
    void OnGRUserUpdate(IClientUserItem*) override {}
    void OnGRUserDelete(IClientUserItem*) override {}
    void OnGFUserInvite(std::string_view text) override;
    void OnGFUserInviteFailure(std::string_view text) override;
    void OnGFServerClose(std::string_view text) override;
    bool OnGFStartGame() override;
    bool OnGFCloseGameClient() override { return true; }

    /// The confirmation of a failure dialog: the game closes, the room is left and the lobby shows again.
    void leaveRoom();

private:
    void showLeavingDialog(std::string_view text);

    IPlazaSink* m_plazaSink = nullptr;
};
