#pragma once

#include "Classes/Games/Sparrow/CardManager.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <cstdint>
#include <string>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace XZDDSPARROW {

/// One object of `T` for the process, made on first use.
template <class T> class MSingleton {
public:
    static T* instance() {
        static T object;
        return &object;
    }
};

/// The layer of the standalone scene: its touches go to its tile manager.
class MGameRender : public engine::Layer {
public:
    static engine::Ref<MGameRender> create();
    MCardManager& cards() { return m_cards; }
    void onEnter() override;
    void onExit() override;

private:
    MCardManager m_cards;
};

/// The standalone scene, made on demand; the table in use is the view, and nothing starts this one.
class MSceneManager {
public:
    engine::Scene* scene();
    MGameRender* getGameRender();

private:
    engine::Ref<engine::Scene> m_scene;
    MGameRender* m_render = nullptr;
};

/// The rule state that the tile manager consults (own chair, card status, the missing-suit mode and suit) and the
/// standalone scene's controls. Nothing in the game sets the missing-suit mode: the protocol carries no choice of it.
class MRuleAuxManager {
public:
    static constexpr std::int16_t kNoChair = 255;
    /// The operation bits that `getOperateCtrl` reports.
    static constexpr int kPengBit = 1;
    static constexpr int kKongBit = 2;
    static constexpr int kWinBit = 4;

    bool getGameMode() const { return m_gameMode == 1; }
    bool getLackCardMode() const { return m_gameMode == 1; }
    /// 1 turns the missing-suit mode on; the game never does, having no message to choose the suit with.
    void setGameMode(std::uint8_t mode) { m_gameMode = mode; }
    void setLackCard(std::uint8_t suit) { m_lackCard = suit; }
    std::uint8_t getLackCard() const { return m_lackCard; }
    void setChairID(std::int16_t chair) { m_chair = chair; }
    std::int16_t getChairID() const { return m_chair; }
    void setBanker(std::int16_t chair) { m_banker = chair; }
    std::int16_t getBanker() const { return m_banker; }
    void setCardStatus(bool mustDiscard) { m_cardStatus = mustDiscard; }
    bool getCardStatus() const { return m_cardStatus; }
    void setGameStatus(std::uint8_t status) { m_gameStatus = status; }
    std::uint8_t getGameStatus() const { return m_gameStatus; }
    int getReadyTime() const { return m_readyTime; }
    int getOutCardTime() const { return m_outCardTime; }
    int getOperateTime() const { return m_operateTime; }
    int getLackCardTime() const { return m_lackCardTime; }
    int getRawScore() const { return m_rawScore; }
    int getTax() const { return m_tax; }
    void setReadyClockInSecs(std::int16_t seconds) { m_readyClock = seconds; }
    std::int16_t getReadyClockInSecs() const { return m_readyClock; }
    void setOutWay(bool way) { m_outWay = way; }
    bool getOutWay() const { return m_outWay; }

    /// The standalone scene's table on `render`: the background, ready and change table, the exchange button, the
    /// operation menu and the labels.
    void initGame(MGameRender* render);
    void setReadyButtonEnable(bool enabled);
    /// Shows the operation menu: win for 0x80, kong for any of 0x70, peng for 0x08.
    void setOperateCtrl(int mask);
    /// The enabled operations as bits 1 peng, 2 kong, 4 win.
    int getOperateCtrl() const;
    /// Pass: the menu goes and, with 3n + 2 tiles in hand, the own tiles take touches again.
    void setOperatePass();
    /// A discard laid on the table: the own one leaves the hand (the card status cleared), another seat's newest
    /// place empties.
    void outCard(std::uint16_t seat, std::uint8_t tile);
    /// The clock's discard for the own player: in missing-suit mode the first tile of that suit, else the newest
    /// tile; the tile, or 0 when there is none.
    std::uint8_t cbOutCard();
    /// Another seat drew: its newest place shows.
    void getCard(std::uint16_t seat);
    void setTask(std::string task) { m_task = std::move(task); }
    const std::string& getTask() const { return m_task; }
    /// After 2.5 s, whether the task text says the task is achieved; the task line then shows it.
    void taskAchievedAnim();
    bool taskAchieved() const { return m_taskAchieved; }
    /// Change table: the chair is forgotten and the controls cleared.
    void changeTable();
    void cleanUI();

    engine::Node* operateMenu() const { return m_operateMenu; }

private:
    std::string m_task;
    std::uint8_t m_gameMode = 0;
    int m_readyTime = 20;
    int m_outCardTime = 15;
    int m_operateTime = 20;
    int m_lackCardTime = 10;
    std::uint8_t m_lackCard = 3;
    std::int16_t m_chair = kNoChair;
    std::int16_t m_banker = kNoChair;
    bool m_cardStatus = false;
    std::uint8_t m_gameStatus = 0;
    int m_rawScore = 0;
    int m_tax = 0;
    std::int16_t m_readyClock = 20;
    bool m_outWay = false;
    bool m_taskAchieved = false;
    int m_kongBits = 0;

    MGameRender* m_render = nullptr;
    engine::Node* m_readyMenu = nullptr;
    engine::Node* m_operateMenu = nullptr;
    engine::ui::Button* m_win = nullptr;
    engine::ui::Button* m_kong = nullptr;
    engine::ui::Button* m_peng = nullptr;
    engine::ui::Text* m_taskLabel = nullptr;
};

} // namespace XZDDSPARROW
