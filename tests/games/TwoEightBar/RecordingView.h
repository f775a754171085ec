#pragma once

#include "Classes/Games/TwoEightBar/IGameClientView.h"
#include "tests/games/BankerTable/RecordingScreen.h"

#include <string>

namespace test {

/// The two-eight bar table's screen as a list of what it was asked to do, one line a call.
class TwoEightBarRecordingView final : public tables::RecordingTable<GANGBATTLE28::IGameClientView> {
public:
    void refreshButtons() override { log("buttons"); }
    void scheduleRobotBets() override { log("robots"); }
    void cleanUserBet() override { log("clean"); }
    void startShow() override { log("show"); }
    void stopShow() override { log("stop"); }
    void showSettled() override { log("settled"); }
    void showEndPanel(bool open) override { log(open ? "panel open" : "panel closed"); }
    void showBankerChange() override { log("banker change"); }
};

} // namespace test
