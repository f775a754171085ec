/*
 * Fills the player's and the banker's boxes, finding their widgets by name in the given node. The
 * money shown comes from a BoxFigures value, which boxFigures takes from the engine, so a caller
 * can draw figures held from an earlier moment. Names, heads and the banker's identity are read
 * from the engine at the time of drawing.
 */
#include "Classes/Games/OxTable/TableBoxes.h"

#include "Classes/Games/OxTable/GameClientEngine.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "libQuenmarix/Room/IClientKernel.h"

#include <fmt/format.h>

namespace DAZEZIRE {
namespace {

// Face IDs wrap at this count and pictures are numbered from 1, so ID 11 gives picture 12 and ID
// 12 gives picture 1 again.
constexpr int kFaces = 12;

} // namespace

std::pair<std::string, Score> tableUser(const CGameClientEngine& engine, ChairId chair) {
    if (engine.isOwnChair(chair)) {
        IClientUserItem* own = engine.GetMeUserItem();
        return {own ? std::string(own->GetNickName()) : std::string(), engine.ownGold()};
    }
    if (IClientUserItem* user = engine.GetTableUserItem(chair))
        return {std::string(user->GetNickName()), user->GetUserScore()};
    // A chair without a user gives an empty name and 0 gold.
    return {};
}

BoxFigures boxFigures(const CGameClientEngine& engine) {
    const BANKER::BankerSeat& banker = engine.banker();
    return {.gold = engine.ownGold(),
            .bankerChair = banker.chair,
            .bankerScore = engine.isOwnChair(banker.chair) ? engine.ownGold() : banker.score,
            .bankerWinnings = banker.winnings};
}

void drawPlayerInfo(const CGameClientEngine& engine, engine::Node& panel, const BoxFigures& figures) {
    IClientUserItem* own = engine.GetMeUserItem();
    if (auto* name = panel.getChildByName<engine::ui::Text>("nikeName"))
        name->setString(own ? own->GetNickName() : std::string_view());
    if (auto* gold = panel.getChildByName<engine::ui::Text>("coinNum"))
        gold->setString(fmt::format("{}", figures.gold));
    // Each widget of this box is optional and skipped when absent; without an own user the head
    // falls back to picture 1.
    if (auto* head = panel.getChildByName<engine::ui::ImageView>("dazezire_box_4"))
        head->loadTexture(fmt::format("imgPlazaScene/plaza_head_{}.png", (own ? own->GetFaceID() % kFaces : 0) + 1));
}

void drawBankerInfo(const CGameClientEngine* engine, engine::Node& box, const BoxFigures& figures) {
    auto* name = box.getChildByName<engine::ui::Text>("nikeName");
    auto* coin = box.getChildByName<engine::ui::Text>("bankerCoin");
    auto* win = box.getChildByName<engine::ui::Text>("bankerWin");
    auto* head = box.getChildByName<engine::ui::ImageView>("imgbox");
    // Unlike the player's box, this one is drawn whole or not at all.
    if (!name || !coin || !win || !head) return;
    // A null engine draws the same as a default BankerSeat with no user.
    const BANKER::BankerSeat banker = engine ? engine->banker() : BANKER::BankerSeat{};
    IClientUserItem* user = nullptr;
    if (engine && banker.chair != kNoChair)
        user = engine->isOwnChair(banker.chair) ? engine->GetMeUserItem() : engine->GetTableUserItem(banker.chair);
    if (user) {
        head->loadTexture(fmt::format("imgPersonalScene/personal_figure_{}.png", user->GetFaceID() % kFaces + 1));
        name->setString(user->GetNickName());
    } else {
        head->loadTexture("imgPersonalScene/personal_figure_1.png");
        name->setString(banker.system ? "系统坐庄" : "无人坐庄");
    }
    // The gold is forced to 0 when there is neither a user nor a system banker, whatever the
    // figures hold.
    coin->setString(fmt::format("金币 {}", user || banker.system ? figures.bankerScore : 0));
    win->setString(fmt::format("成绩 {}", figures.bankerWinnings));
}

} // namespace DAZEZIRE
