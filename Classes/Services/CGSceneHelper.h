#pragma once

#include "Classes/Services/SceneTable.h"
#include "engine/core/Owner.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string_view>

class CGameServerItem;
class CMissionLogonSink;
class CMissionServerSink;
class IPlazaSink;
class IPropertySink;

namespace engine {
class Node;
}

/// The lobby's scene navigator and its bridge to the network: it shows the numbered scenes, forwards the log-on
/// scene's requests, enters rooms for the lobby and, when the room says the game starts, makes the engine of the
/// room's kind. Made by the first `getInstance`, which brings the network up and starts its heart-beat; main thread
/// only.
class CGSceneHelper : public engine::Owner {
public:
    static CGSceneHelper* getInstance();
    /// The navigator if it was made, else null.
    static CGSceneHelper* existing();
    static void destroyInstance();

    /// Through `getInstance` only, which also brings the network up.
    CGSceneHelper();
    ~CGSceneHelper() override;

    enGSceneFlags getCurFlag() const { return m_curFlag; }
    void setCurFlag(enGSceneFlags flag) { m_curFlag = flag; }

    /// Delivers the network's queued events; scheduled every 1/60 s.
    void HeartBeat(float dt);

    /// Shows the scene of the number: 0 becomes the first running scene, 1 to 4 replace the running one (or are
    /// pushed with a fade when `replace` is false). Any other number is stored and shows nothing.
    void gotoScene(int flag, bool replace = true, engine::Node* node = nullptr);

    void loginAccount(std::string_view account, std::string_view password);
    void loginAccountWeChat(std::string_view openID, std::string_view unionID, std::uint16_t faceID,
                            std::uint8_t gender, std::string_view nickName);

    /// Enters the room: stores its scores and kind, replaces the room receiver (the old one goes first) and connects.
    void connectServer(CGameServerItem* item, IPlazaSink* lobby);
    void releaseServerSink();
    void closeRoom();
    void closeGameClient();

    /// The launcher: makes the engine of the stored kind and hands it to the network facade. A kind without an
    /// engine starts nothing; returns whether a game started.
    bool OnStartGame();

    CMissionLogonSink* logonSink() const { return m_logonSink.get(); }
    CMissionServerSink* serverSink() const { return m_serverSink.get(); }

    /// The room's property receiver (the shop page); the application sets it before any room is entered.
    void setPropertySink(IPropertySink* sink) { m_propertySink = sink; }

private:
    enGSceneFlags m_curFlag = GScene_Flash;
    std::unique_ptr<CMissionLogonSink> m_logonSink;
    engine::Ref<CMissionServerSink> m_serverSink;
    IPropertySink* m_propertySink = nullptr;
};
