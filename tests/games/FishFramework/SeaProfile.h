#pragma once

// How a person plays a fish table from the lobby, the same at every sea.

#include "Classes/Games/FishFramework/GameDataHelper.h"
#include "tests/games/common/GameProfile.h"

namespace fish::testing {

inline void playTheSea(test::GameProfile& profile) {
    // On the 1366 x 768 sea: exchange coins into fish score, then tap the sea and hold to fire.
    profile.turnScript = {"step 2",   "tap PanelButtom/Button_ok",
                          "step 1",   "tap 683 420",
                          "step 0.5", "down 600 450",
                          "step 1.5", "up 600 450",
                          "step 1"};
    // The sea never ends a round: one of the player's is a volley fired, from the first shot until every bullet
    // has met a fish or left the sea.
    profile.roundUnderWay = [](CGameFrameEngine&) {
        const C3DGameDataHelper& data = *C3DGameDataHelper::getInstance();
        return data.m_wMeSeat < kSeatCount && data.m_nLiveBullets[data.m_wMeSeat] > 0;
    };
    // The back key asks nothing at sea: the bar's exit button and its panel's OK leave for the room.
    profile.leaveScript = {"tap PanelButtom/Button_exit", "step 0.5", "tap Panel_exit/Button_ok", "step 1"};
}

} // namespace fish::testing
