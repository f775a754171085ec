/*
 * Fills one seat's panel by writing into nodes that the layout already holds. The nodes are looked
 * up once by name, and each use checks for null, so a layout that lacks one simply shows less.
 * SetMoney writes the texts and the ready mark, while the face needs a user stored through
 * SetOpenAllInfo or UpdateSetOpenAllInfo before UpData can draw it. The touch listener lives from
 * onEnter to onExit.
 */
#include "Classes/Games/OxBankerGrab/PlayerInfo.h"

#include "engine/scene/Events.h"
#include "engine/scene/Label.h"
#include "engine/ui/Text.h"
#include "libQuenmarix/Storage/UserRecords.h"

#include <fmt/format.h>

namespace OXNEWFOUR {
namespace {

constexpr int kFaces = 12;

// A null node or one of another type fails the cast and is left alone.
void setText(engine::Node* node, std::string_view text) {
    if (auto* label = dynamic_cast<engine::ui::Text*>(node)) label->setString(std::string(text));
}

} // namespace

engine::Ref<PlayerInfo> PlayerInfo::create(engine::Node* panel, int index) {
    auto info = engine::make<PlayerInfo>();
    if (!info->init(panel, index)) return {};
    return info;
}

bool PlayerInfo::init(engine::Node* panel, int index) {
    if (!panel) return false;
    m_panel = panel;
    m_index = index;
    m_frame = panel->getChildByName("head_bg");
    m_face = m_frame ? m_frame->getChildByName<engine::Sprite>("Sprite_Gender") : nullptr;
    m_name = panel->getChildByName("Text_Name");
    m_score = panel->getChildByName("Text_Score");
    m_scoreFrame = panel->getChildByName("Image_3");
    m_prepare = panel->getChildByName("Sprite_Prepare");
    return true;
}

void PlayerInfo::onEnter() {
    engine::Layer::onEnter();
    // While the details are open, a touch on the panel is the panel's and goes no further.
    auto touches = engine::TouchListener::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](const engine::Touch& touch) {
        return m_detailsOpen && m_panel && m_panel->isVisibleInTree() &&
               m_panel->getWorldBoundingBox().contains(touch.location);
    };
    engine::eventDispatcher().addListener(touches, this);
}

void PlayerInfo::onExit() {
    engine::eventDispatcher().removeListenersOf(*this);
    engine::Layer::onExit();
}

void PlayerInfo::SetMoney(std::string_view name, Score score, std::uint8_t status) {
    setText(m_name, name);
    setText(m_score, fmt::format("{}", score));
    if (m_scoreFrame) m_scoreFrame->setVisible(true);
    setPrepare(status == US_READY);
}

void PlayerInfo::setPrepare(bool show) {
    if (m_prepare) m_prepare->setVisible(show);
}

// The face and its frame are hidden here and SetMoney does not bring them back, so a new user
// needs UpData as well. closeDetails also drops the stored user, which makes UpData do nothing
// until one is set again.
void PlayerInfo::DeleteInfo() {
    setText(m_name, "");
    setText(m_score, "");
    for (engine::Node* node : {m_scoreFrame, static_cast<engine::Node*>(m_face), m_frame, m_prepare})
        if (node) node->setVisible(false);
    closeDetails();
}

void PlayerInfo::UpData() {
    if (!m_user || !m_face) return;
    // The pictures count from 1: face 0 gives plaza_head_1, face 11 gives plaza_head_12 and face
    // 12 wraps round to plaza_head_1.
    m_face->setTexture(fmt::format("imgPlazaScene/plaza_head_{}.png", m_user->wFaceID % kFaces + 1));
    m_face->setVisible(true);
    if (m_frame) m_frame->setVisible(true);
}

} // namespace OXNEWFOUR
