#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "libQuenmarix/Wire/Record.h"

#include <string_view>

struct tagUserInfo;

namespace OXNEWFOUR {

/// One seat's panel of the table's layout: face, name, score and the ready mark.
class PlayerInfo : public engine::Layer {
public:
    static engine::Ref<PlayerInfo> create(engine::Node* panel, int index);
    PlayerInfo() = default;

    void SetMoney(std::string_view name, Score score, std::uint8_t status);
    void setPrepare(bool show);
    void DeleteInfo();
    void SetOpenAllInfo(const tagUserInfo* user) {
        m_detailsOpen = true;
        m_user = user;
    }
    void UpdateSetOpenAllInfo(const tagUserInfo* user) { m_user = user; }
    /// The seat's details close: its panel no longer holds the touches that land on it.
    void closeDetails() {
        m_detailsOpen = false;
        m_user = nullptr;
    }
    /// The face of the user's face number.
    void UpData();
    engine::Node* panel() const { return m_panel; }
    bool detailsOpen() const { return m_detailsOpen; }

    void onEnter() override;
    void onExit() override;

private:
    bool init(engine::Node* panel, int index);

    engine::Node* m_panel = nullptr;
    engine::Node* m_frame = nullptr;
    engine::Sprite* m_face = nullptr;
    engine::Node* m_name = nullptr;
    engine::Node* m_score = nullptr;
    engine::Node* m_scoreFrame = nullptr;
    engine::Node* m_prepare = nullptr;
    const tagUserInfo* m_user = nullptr;
    int m_index = 0;
    bool m_detailsOpen = false;
};

} // namespace OXNEWFOUR
