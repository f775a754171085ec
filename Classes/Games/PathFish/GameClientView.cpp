#include "Classes/Games/PathFish/GameClientView.h"

#include "Classes/Games/FishFramework/BulletStore.h"
#include "Classes/Games/FishFramework/FishStore.h"
#include "Classes/Games/FishFramework/GameDataHelper.h"
#include "Classes/Kit/UiFactory.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/SystemMessageroll.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"

#include <fmt/format.h>

namespace pathfish {

namespace {

constexpr const char* kEffectsAtlas = "fishframework_effects.plist";
constexpr int kZBackground = 0, kZSea = 1, kZBatteries = 2, kZWater = 3, kZTools = 4;

TableShellOptions shellOptions() {
    // The message bar is laid out for the lobby's design: the view shows it itself, scaled to the table's.
    return {.designSize = CGameClientView::kDesign,
            .messageBarDelay = std::nullopt,
            .exitQuestion = "确定要离开游戏吗？",
            // Bit 1 scrolls on the message bar, bit 2 opens a dialog.
            .notices = TableShellOptions::Notices::ByBits,
            // The fish games leave the room too only where its rule has the grouping bit (0x40).
            .leaveRoom = true,
            .leaveOnlyGroupingRoom = true,
            .atlases = {kEffectsAtlas}};
}

/// The engine's screen, forwarded to the counted view.
class ViewHandle final : public IGameClientView {
public:
    explicit ViewHandle(engine::Ref<CGameClientView> view) : m_view(std::move(view)) {}

    void attach(const GameTable& table, ITableEvents& events) override { m_view->attach(table, events); }
    void CloseGameViewWnd() override { m_view->CloseGameViewWnd(); }
    bool isClosing() const override { return m_view->isClosing(); }
    void setBulletScore(std::uint16_t seat, std::int64_t m) override { m_view->batteries().setBulletScore(seat, m); }
    void setExchangeScore(std::uint16_t seat, std::int64_t s) override {
        m_view->batteries().setExchangeScore(seat, s);
    }
    void setCannonBulletKind(std::uint16_t seat, std::int32_t kind, bool keep) override {
        m_view->batteries().setCannonBulletKind(seat, kind, keep);
    }
    std::int32_t cannonBulletKind(std::uint16_t seat) const override {
        return m_view->batteries().shownBulletKind(seat);
    }
    void excuteBatteryEvent(std::uint16_t seat, fish::enBatteryEvent event, bool show) override {
        m_view->batteries().excuteBatteryEvent(seat, event, show);
    }
    void setBatterysVisible(bool show, std::uint16_t seat) override {
        m_view->batteries().setBatterysVisible(show, seat);
    }
    void setCannonGunRotation(std::uint16_t seat, engine::Vec2 target) override {
        m_view->batteries().setCannonGunRotation(seat, target);
    }
    void setCannonGunNodeRotation(std::uint16_t seat, float angle) override {
        m_view->batteries().setCannonGunNodeRotation(seat, angle);
    }
    float getCannonGunWorldRotation(std::uint16_t seat) const override {
        return m_view->batteries().getCannonGunWorldRotation(seat);
    }
    engine::Vec2 getCannonFirePosition(std::uint16_t seat) const override {
        return m_view->batteries().getCannonFirePosition(seat);
    }
    void playCannonGunAnimation(std::uint16_t seat) override { m_view->batteries().playCannonGunAnimation(seat); }
    void followLock(std::uint16_t seat, const fish::C3DFish& fish) override {
        m_view->batteries().setLockFishAttribute(seat, fish.m_attribute.gameKind, fish.m_attribute.kind);
        m_view->batteries().setLockFishQuanPosition(seat, fish.getPosition());
    }
    void SetBingoInfo(std::uint16_t seat, std::int64_t score) override {
        m_view->batteries().SetBingoInfo(seat, score);
    }
    void addGolds(std::uint16_t seat, std::int64_t score, engine::Vec2 from, std::int32_t gameKind) override {
        m_view->batteries().addGolds(seat, score, from, gameKind);
    }
    void addBar(std::uint16_t seat, std::int64_t score) override { m_view->batteries().addBar(seat, score); }
    void setCoinAndScore(std::int64_t coins, std::int64_t score) override {
        m_view->tools().setCoinAndScore(coins, score);
    }
    void stopAutoFire() override { m_view->tools().setAutoFire(false); }
    void exchangeFromPanel(bool increase, bool all) override { m_view->tools().exchangeFishScore(increase, all); }
    void setBackground(std::int32_t scene) override { m_view->background().setBackground(scene); }
    void BackGroundShake(float amplitude) override { m_view->background().BackGroundShake(amplitude); }
    std::optional<float> waveX() const override { return m_view->background().waveX(); }
    void refreshAllGold(float dt) override { fish::C3DGoldRender::getInstance()->refreshAllGold(dt); }
    void restartIdleCountdown() override { m_view->background().restartIdleCountdown(); }
    void showNet(engine::Vec2 at, std::int32_t kind) override { m_view->flashes().showNet(at, kind); }
    void showLabel(engine::Vec2 at, const std::string& text) override { m_view->flashes().showLabel(at, text); }
    void showEffect(std::int32_t kind, engine::Vec2 at) override { m_view->showEffect(kind, at); }
    void showMessage(int banner) override { m_view->showMessage(banner); }
    void showSystemMessage(const std::string& text) override { m_view->showSystemMessage(text); }
    void playSound(std::string_view name) override {
        CGAudioHelper::getInstance()->playVoice(fmt::format("{}.ogg", name));
    }

private:
    engine::Ref<CGameClientView> m_view;
};

} // namespace

std::unique_ptr<IGameClientView> createGameClientView() {
    return std::make_unique<ViewHandle>(engine::make<CGameClientView>());
}

CGameClientView::CGameClientView() : m_shell(shellOptions()) {}

CGameClientView::~CGameClientView() = default;

void CGameClientView::attach(const GameTable& table, ITableEvents& events) {
    m_table = &table;
    m_events = &events;
    engine::director().setDesignSize(kDesign, engine::FitPolicy::ExactFit);
    setContentSize(kDesign);
    fish::C3DGameDataHelper& data = fish::gameData();
    data.m_screen.visible = kDesign;
    data.m_szResourceRoot = std::string(table.folder);
    data.m_fMovementRate = 60;
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kEffectsAtlas);
    const std::string root(table.folder);
    m_background = fish::C3DBackgroundLayout::create(root);
    m_background->setSink(&events.backgroundSink());
    addChild(m_background, kZBackground);
    m_sea = fish::FishSeaView::create(root);
    addChild(m_sea, kZSea);
    fish::C3DFishRender& store = *fish::C3DFishRender::getInstance();
    store.setObserver(m_sea);
    store.setKindSize([sea = m_sea.get()](std::int32_t kind) { return sea->kindSize(kind); });
    fish::C3DBulletRender& bullets = *fish::C3DBulletRender::getInstance();
    bullets.setLaserSize({60, 256});
    m_batteries = fish::C3DBatteryLayout::create(root);
    if (m_batteries) {
        m_batteries->setSink(&events.batterySink());
        addChild(m_batteries, kZBatteries);
    } else {
        engine::log::error("{}BatteryLayout.csb cannot be loaded", root);
        m_batteries = engine::make<fish::C3DBatteryLayout>(root);
    }
    m_effects = engine::Node::create();
    addChild(m_effects, kZWater);
    for (std::size_t i = 0; i < m_banners.size(); ++i) {
        auto banner = engine::Sprite::create(fmt::format("{}background/Message_Fish{}.png", root, i));
        banner->setPosition(kDesign.centre());
        banner->setScale(data.m_screen.object());
        banner->setVisible(false);
        addChild(banner, kZWater);
        m_banners[i] = banner;
    }
    m_systemLine = engine::Sprite::create(root + "background/message_bg.png");
    m_systemLine->setPosition({kDesign.width / 2, kDesign.height * 0.7f});
    m_systemLine->setVisible(false);
    m_systemText = createLabelTTF({}, m_systemLine->getContentSize().centre(), 26, {680, 0}, engine::HAlign::Centre);
    m_systemText->setAnchorPoint({0.5f, 0.5f});
    m_systemLine->addChild(m_systemText);
    addChild(m_systemLine, kZWater);
    // The bomb game's water shows when its panel asks for it; the other two show theirs from the start.
    m_water = fish::C3DWaterLayout::create(root);
    m_water->setVisible(table.kind != fish::kGameDuzoredi);
    addChild(m_water, kZWater);
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    m_tools = fish::C3DToolsLayout::create(user ? user->nickName : std::string());
    if (!m_tools) {
        engine::log::error("FishLayout.csb cannot be loaded");
        m_tools = engine::make<fish::C3DToolsLayout>();
    } else {
        addChild(m_tools, kZTools);
    }
    m_tools->setSink(&events.toolsSink());
    m_tools->setHelpType(table.helpType);
    m_tools->setLeave([this] { m_shell.leave(); });
    m_tools->SetWaterLayoutVisible([this](bool show) { m_water->setVisible(show); });
    m_background->startIdleWatch([this] {
        CDialogHelper::getInstance()->show(
            "由于您两分钟未发射子弹退出游戏!",
            [this](engine::ui::Widget*, engine::ui::TouchEventType) { m_shell.leave(); });
    });
    for (std::uint16_t seat = 0; seat < fish::kSeatCount; ++seat) {
        bullets.cancelLaser(seat);
        m_batteries->setBatterysVisible(false, seat);
    }
}

void CGameClientView::showEffect(std::int32_t kind, engine::Vec2 at) {
    struct Effect {
        int file;
        int first;
        float speed;
        float size;
    };
    // By kind: the particle file, the effect shown first (or -1), the speed factor and the size factor.
    static constexpr std::array<Effect, 7> kEffects{{{1, 5, 4.0f, 4},
                                                     {2, -1, 1.0f, 4},
                                                     {3, -1, 1.0f, 1},
                                                     {4, -1, 1.0f, 4},
                                                     {7, 6, 2.7f, 4},
                                                     {11, -1, 3.0f, 4},
                                                     {71, -1, 2.7f, 1}}};
    if (kind < 0 || kind >= std::int32_t(kEffects.size()) || !m_effects) return;
    const Effect& effect = kEffects[std::size_t(kind)];
    if (effect.first >= 0) showEffect(effect.first, at);
    auto particles = engine::ParticleSystem::create(fmt::format("effect_plist/particle_{}.plist", effect.file));
    if (!particles) return;
    particles->setSpeed(particles->getConfig().speed * effect.speed);
    particles->setLife(particles->getLife() / (1.5f * effect.speed));
    // The files are drawn for a quarter of the size the factors were made for.
    particles->setScale(fish::gameData().m_screen.object() * effect.size / 4);
    particles->setPosition(at);
    particles->setAutoRemoveOnFinish(true);
    m_effects->addChild(particles);
    CGAudioHelper::getInstance()->playVoice("imgFishRes/music/superarm.ogg");
}

void CGameClientView::showMessage(int banner) {
    if (banner < 0 || banner >= int(m_banners.size())) return;
    for (auto& node : m_banners)
        if (node) {
            node->stopAllActions();
            node->setVisible(false);
        }
    engine::Node* shown = m_banners[std::size_t(banner)];
    if (!shown) return;
    shown->setVisible(true);
    shown->runAction(engine::Sequence::create(engine::DelayTime::create(5), engine::Hide::create()));
}

void CGameClientView::showSystemMessage(const std::string& text) {
    if (!m_systemLine || m_closing) return;
    m_systemLine->stopAllActions();
    m_systemText->setString(text);
    m_systemLine->setVisible(true);
    m_systemLine->runAction(engine::Sequence::create(engine::DelayTime::create(5),
                                                     engine::CallFunc::create([this] { m_systemText->setString({}); }),
                                                     engine::Hide::create()));
}

bool CGameClientView::CreateGameViewWnd() {
    CreateGameScene(0);
    return CGameFrameView::CreateGameViewWnd();
}

void CGameClientView::CreateGameScene(int flag) {
    if (flag != 0 || getParent()) return;
    m_shell.enter(this);
    addTouches();
    scheduleUpdate();
    scheduleOnce("messageBar", 0.4f, [this] {
        if (m_closing) return;
        SystemMessageroll::getInstance()->show({kDesign.width * 0.25f, kDesign.height * 0.85f});
        if (engine::Node* bar = SystemMessageroll::getInstance()->root())
            bar->setScale(kDesign.width / TableShell::kLobbyDesign.width);
    });
}

void CGameClientView::addTouches() {
    fish::C3DBulletRender::getInstance()->setSink(&m_events->bulletSink());
    auto touches = engine::TouchListener::create();
    touches->onTouchBegan = [this](const engine::Touch& touch) {
        // A lock button takes the touch before the sea does.
        if (fish::gameData().m_bLockMode) {
            if (const auto fishID = m_sea->lockButtonAt(touch.location)) {
                fish::C3DFishRender::getInstance()->lockFishTouchEvent(*fishID);
                return false;
            }
        }
        return fish::C3DBulletRender::getInstance()->onTouchBegan(touch.location);
    };
    touches->onTouchMoved = [](const engine::Touch& touch) {
        fish::C3DBulletRender::getInstance()->onTouchMoved(touch.location);
    };
    touches->onTouchEnded = [](const engine::Touch& touch) {
        fish::C3DBulletRender::getInstance()->onTouchEnded(touch.location);
    };
    touches->onTouchCancelled = [](const engine::Touch& touch) {
        fish::C3DBulletRender::getInstance()->onTouchCancelled(touch.location);
    };
    engine::eventDispatcher().addListener(touches, m_sea.get());
}

void CGameClientView::update(float dt) {
    if (m_closing || !m_events) return;
    m_events->runGameRender(dt);
    m_events->runContactTimer(dt);
    m_flashes.step(dt);
    m_batteries->step(dt);
    m_sea->draw(dt, m_flashes);
}

void CGameClientView::OnNotifyMsg(std::uint16_t type, std::string_view text) {
    CGameFrameView::OnNotifyMsg(type, text);
    // The frame delivers its texts as UTF-8 already: they are shown as they came.
    m_shell.showNotice(type, text);
}

void CGameClientView::CloseGameViewWnd() {
    if (m_closing) return;
    engine::Ref<CGameClientView> keep(this);
    m_closing = true;
    fish::C3DFishRender::getInstance()->setObserver(nullptr);
    fish::C3DFishRender::getInstance()->setKindSize({});
    if (m_sea) m_sea->clear();
    fish::C3DGoldRender::getInstance()->recoveryAllBusyGold();
    m_flashes.recoveryAll();
    m_shell.close(this);
    fish::C3DGoldRender::destroyInstance();
}

} // namespace pathfish
