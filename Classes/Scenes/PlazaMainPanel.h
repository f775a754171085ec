#pragma once

#include "engine/core/Value.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <vector>

class CPlazaScene;

/// The lobby's main panel: the player's bar (portrait, name, ID, gold, VIP), the on-line count, the back button of
/// the room view and the bottom menu with its "more" list.
class PlazaMainPanel {
public:
    static constexpr float kPlayerInfoSeconds = 1.0f;

    explicit PlazaMainPanel(CPlazaScene& scene) : m_scene(scene) {}

    void loadMainLayout(engine::Node* panel, const engine::Value& config);
    void updatePlayerInfo();
    void updateOnLine();
    /// The lobby view shows the player's bar and the bottom menu; the room view shows the back button.
    void switchPlazaLeftTopInfo(bool lobbyView);
    void setBottomMenuVisible(bool main);

    bool mainListShown() const { return m_mainShown; }
    const std::vector<engine::ui::Button*>& mainList() const { return m_mainList; }
    const std::vector<engine::ui::Button*>& moreList() const { return m_moreList; }
    engine::ui::Text* onlineText() const { return m_online; }

private:
    engine::ui::Button* makeMenuButton(std::string_view name, engine::Node* holder);
    void wire(engine::ui::Widget* widget, int tag);

    CPlazaScene& m_scene;
    engine::Node* m_playerInfo = nullptr;
    engine::Node* m_roomInfo = nullptr;
    engine::Node* m_bottom = nullptr;
    engine::Node* m_goldBackground = nullptr;
    engine::Sprite* m_head = nullptr;
    engine::ui::Text* m_nickname = nullptr;
    engine::ui::Text* m_gold = nullptr;
    engine::ui::Text* m_gameID = nullptr;
    engine::ui::Text* m_online = nullptr;
    engine::ui::Button* m_pay = nullptr;
    engine::ui::Button* m_vip = nullptr;
    std::vector<engine::ui::Button*> m_mainList;
    std::vector<engine::ui::Button*> m_moreList;
    std::vector<engine::Vec2> m_mainPlaces;
    std::vector<engine::Vec2> m_morePlaces;
    std::optional<int> m_face;
    std::optional<int> m_vipLevel;
    bool m_mainShown = true;
};
