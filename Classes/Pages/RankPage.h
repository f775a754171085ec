#pragma once

#include "Classes/Pages/SettingPages.h"
#include "libQuenmarix/Logon/PageSinks.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"

/// One line of the ranking: the place (a medal for the first three), the nickname, the score and the further
/// value on the row's button. Even places have the dark background, so rows alternate.
class RankListItem : public engine::ui::Widget {
public:
    static engine::Ref<RankListItem> create(const tagGetRankingListResult& entry);
    bool init(const tagGetRankingListResult& entry);
};

/// The ranking page: it asks for the ranking when shown and fills its list from the record when the reply is in.
class CGRankPage : public IMissionRank {
public:
    static constexpr std::uint16_t kRankingKind = 30;

    static CGRankPage* getInstance();
    static void destroyInstance();
    ~CGRankPage() override;

    void show();
    void onRankCheckSuccess() override;
    const pages::PageScreen& screen() const { return m_screen; }

private:
    pages::PageScreen m_screen{"PlazaRankScene.csb", pages::kRankPageTag};
    engine::Weak<engine::ui::ListView> m_list;
};
