#pragma once

#include "Classes/Games/Landlord/PlayerView.h"
#include "engine/scene/Label.h"

#include <array>
#include <string>

namespace LANDLORD {

/// The six values of the detail pop-up.
struct PlayerDetailValues {
    std::string nickname;
    std::string wealth;
    std::string masterScore;
    std::string title;
    std::string winRate;
    std::string fleeRate;
};

/// What the pop-up shows of a user. In a grouping room the player's own row is named and the others' nicknames
/// show as they are stored, with unknown wealth; elsewhere everybody is "游戏玩家" with a wealth class.
PlayerDetailValues detailValues(const tagUserInfo& user, bool groupingRoom, bool own);

/// A user's details over the table.
class CGPlayerDetail : public engine::Node {
public:
    static constexpr engine::Vec2 kPosition{400, 280};

    static engine::Ref<CGPlayerDetail> makePlayerDetail(const tagUserInfo& user, bool groupingRoom, bool own);

    void loadToGameRender(engine::Node* parent, bool animated);
    void unloadFromGameRender(bool animated);
    engine::Rect getTouchArea() const;
    void setSeatType(int seat);
    int seat() const { return m_seat; }
    const PlayerDetailValues& values() const { return m_values; }

private:
    void init(const tagUserInfo& user);

    PlayerDetailValues m_values;
    CGPlayerHead* m_head = nullptr;
    engine::Size m_size{365, 210};
    int m_seat = 0;
};

} // namespace LANDLORD
