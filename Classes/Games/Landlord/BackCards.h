#pragma once

#include "Classes/Kit/CardByte.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <span>
#include <string_view>

namespace LANDLORD {

/// The three bottom cards, small, in the top bar's box.
class CGBackCards : public engine::Node {
public:
    static constexpr int kFirstCardTag = 241;

    static engine::Ref<CGBackCards> create();

    void setCards(std::span<const CardByte> cards);
    void cleanCards();
    bool getIsExistCards() const { return m_hasCards; }
    void setIsExistCards(bool on) { m_hasCards = on; }
    /// "/" and the text's digits; no text hides it.
    void setMultiple(std::string_view text);
    /// Room for a wild card: the box widens and the cards move left; then the wild card beside them.
    void showLZCardStart(CardByte card);
    void showLZCardFinish(CardByte card);
    void cleanLZCard();

private:
    void init();

    engine::Node* m_back = nullptr;
    engine::Node* m_cards = nullptr;
    engine::LabelAtlas* m_multiple = nullptr;
    bool m_hasCards = false;
    CardByte m_wild = 0;
};

/// The status box: battery, signal and time.
class CGInfoPanel : public engine::Node {
public:
    static engine::Ref<CGInfoPanel> create();

    void updateBattery(int percent);
    /// Level 0-4.
    void updateSignal(int level);
    /// 0 Wi-Fi, else mobile.
    void updateSignalType(int type);
    /// Wider, for a wild card beside the bottom cards; and back.
    void showLZInfoPanel();
    void cleanLZInfoPanel();

private:
    void init();

    engine::Node* m_back = nullptr;
    engine::Label* m_battery = nullptr;
    engine::Sprite* m_wifi = nullptr;
    engine::Sprite* m_mobile = nullptr;
};

} // namespace LANDLORD
