#pragma once

#include "Classes/Services/ToolJni.h"
#include "engine/scene/Layer.h"
#include "libQuenmarix/Logon/PageSinks.h"

#include <string>

/// The first scene: the splash picture and "版本号校验中..", while the client's version goes to the log-on server at
/// once and every 3 s until it answers. The answer lets the flow go on to the lobby's update, or tells the player
/// that the client is too old and where to get a new one.
class CFlashScene : public engine::Layer, public IMissionUpdateNotify, public JniBack {
public:
    static constexpr float kCheckInterval = 3.0f;
    static constexpr std::size_t kMaxAddressBytes = 255;

    /// The scene's layer after `init`.
    static engine::Ref<CFlashScene> create();
    bool init();
    ~CFlashScene() override;

    /// One version check; also the scheduled callback.
    void checkVersion(float dt);
    void onUpdateNotify(std::uint8_t mustUpdate, std::uint8_t advise, std::string_view downloadAddress) override;
    void revBack(const char* text, int type) override;
    void changeScene();

    bool answered() const { return m_answered; }
    int tickCount() const { return m_tickCount; }
    const std::string& downloadAddress() const { return m_downloadAddress; }

private:
    void showVersionDialog(std::string_view text);

    bool m_answered = false;
    int m_tickCount = 0;
    std::string m_downloadAddress;
};
