#pragma once

namespace pages {

/// Tags of the settings, help, personal, ranking, share, shop, lottery, welfare, sign-in and task pages and of the
/// reward pop-up on the running scene. Showing one first removes the node with its tag.
enum LobbyPageTag : int {
    kPersonalPageTag = 1112,
    kSigninPageTag = 1113,
    kSigninMonthPageTag = 1114,
    kBenefitPageTag = 1116,
    kHelpPageTag = 1117,
    kSettingPageTag = 1118,
    kSharePageTag = 1119,
    kActivityPageTag = 1120,
    kShopPageTag = 1122,
    kTaskPageTag = 1125,
    kRankPageTag = 1127,
    kHintPageTag = 3610,
};
} // namespace pages
