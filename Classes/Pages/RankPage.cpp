#include "Classes/Pages/RankPage.h"

#include "Classes/Pages/PageText.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutReader.h"
#include "libQuenmarix/Logon/MissionLogonSink.h"

#include <fmt/format.h>

#include <memory>

namespace {
std::unique_ptr<CGRankPage>& instance() {
    static std::unique_ptr<CGRankPage> page;
    return page;
}
} // namespace

engine::Ref<RankListItem> RankListItem::create(const tagGetRankingListResult& entry) {
    engine::Ref<RankListItem> item = engine::make<RankListItem>();
    if (!item->init(entry)) return nullptr;
    return item;
}

bool RankListItem::init(const tagGetRankingListResult& entry) {
    engine::Ref<engine::Node> row = engine::ui::loadLayout("RankListItem.csb");
    if (!row) return false;
    addChild(row);
    setAnchorPoint({0, 1});
    engine::Node* panel = pages::findPath(row.get(), "Panel");
    if (!panel) return false;
    setContentSize(panel->getContentSize());
    if (entry.rank % 2 == 0) {
        if (auto* background = dynamic_cast<engine::Sprite*>(pages::findPath(panel, "Sprite_Bg")))
            background->setTexture("imgRankScene/PlazaRank_blackBg.png");
    }
    engine::Node* place = pages::findPath(panel, "list_rank");
    if (entry.rank < 4 && place) {
        pages::addPicture(panel, fmt::format("imgRankScene/PlazaRank_Rank{}.png", entry.rank), place->getPosition());
    } else {
        pages::setShownText(place, fmt::format("{}", entry.rank));
    }
    pages::setShownText(pages::findPath(panel, "list_name"), entry.nickName);
    // The score is the signed 64-bit value of the entry's last two words, low half first; the further value precedes.
    const auto score = static_cast<Score>(std::uint64_t{entry.second} | std::uint64_t{entry.third} << 32);
    pages::setShownText(pages::findPath(panel, "list_gold"), fmt::format("{}", score));
    pages::setShownText(pages::findPath(panel, "list_button"), fmt::format("{}", entry.value));
    return true;
}

CGRankPage* CGRankPage::getInstance() {
    if (!instance()) instance() = std::make_unique<CGRankPage>();
    return instance().get();
}

void CGRankPage::destroyInstance() {
    instance().reset();
}

CGRankPage::~CGRankPage() {
    if (CMissionLogonSink* sink = CMissionLogonSink::share()) sink->SetRankListSink(nullptr);
}

void CGRankPage::show() {
    if (!m_screen.show()) return;
    if (auto* back = m_screen.find("rank_top/btn_back"))
        back->addClickEventListener([this](engine::ui::Widget*) { m_screen.close(); });
    m_list = m_screen.find<engine::ui::ListView>("rank_listView");
    if (CGlobalUserInfo* user = CGlobalUserInfo::GetInstance()) user->ranking.clear();
    if (CMissionLogonSink* sink = CMissionLogonSink::share()) {
        sink->SetRankListSink(this);
        sink->applyRankInfo(kRankingKind);
    }
}

void CGRankPage::onRankCheckSuccess() {
    engine::ui::ListView* list = m_list.get();
    if (!m_screen.isShown() || !list) return;
    list->removeAllItems();
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    if (!user) return;
    for (const tagGetRankingListResult& entry : user->ranking)
        if (engine::Ref<RankListItem> row = RankListItem::create(entry)) list->pushBackCustomItem(row.get());
}
