/*
 * Runs two input panels of the lobby: one for the password of a room or table to be entered, one
 * for the lock the player puts on tables. load attaches both layouts, hidden, and keeps pointers
 * into them. The scene is told of button presses and asked for the current room; a confirmed
 * password is stored first, and then the entry or the pending sit-down goes ahead.
 */
#include "Classes/Scenes/PlazaPasswordPanels.h"

#include "Classes/Scenes/PlazaScene.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/Toast.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutReader.h"

#include "libQuenmarix/Room/MServerCenter.h"
#include "libQuenmarix/Storage/RoomParameters.h"
#include "libQuenmarix/Storage/ServerListData.h"
#include <utility>

namespace {

constexpr int kPanelZ = 10;

/// At most `bytes` of the text, cut before a UTF-8 character that would not fit whole.
std::string cut(std::string_view text, std::size_t bytes) {
    // Steps back over continuation bytes until the cut falls on the start of a character. Two
    // ASCII letters and a three-byte character cut to 4 bytes leave just the two letters, as the
    // end moves from 4 to 2. text[end] is in range because the text is longer than the limit.
    if (text.size() <= bytes) return std::string(text);
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end));
}

CParameterServer* serverParameter(const CPlazaScene& scene) {
    CGameServerItem* room = scene.currentRoom();
    return room ? CParameterGlobal::shared()->GetParameterServer(room->m_GameServer) : nullptr;
}

} // namespace

void PlazaPasswordPanels::load(engine::Node* parent) {
    if (auto layer = engine::ui::loadLayout("RoomPWD.csb")) {
        parent->addChild(layer, kPanelZ);
        m_passwordPanel = layer->getChildByName("Panel_PWD");
        m_passwordField = layer->getChildByName<engine::ui::TextField>("inputTextField");
        m_ok = layer->getChildByName<engine::ui::Widget>("ButtonOk");
        m_scene.wire(m_ok, CPlazaScene::kRoomPasswordOk);
        m_scene.wire(layer->getChildByName<engine::ui::Widget>("Btn_close"), CPlazaScene::kPasswordClose);
        if (m_passwordPanel) m_passwordPanel->setVisible(false);
    }
    if (auto layer = engine::ui::loadLayout("TableSetLockLayer.csb")) {
        parent->addChild(layer, kPanelZ);
        m_lockLayer = layer.get();
        m_lockLayer->setVisible(false);
        m_lockTip = layer->getChildByName<engine::ui::Text>("SetLockText1");
        m_lockField = layer->getChildByName<engine::ui::TextField>("lockText");
        m_scene.wire(layer->getChildByName<engine::ui::Widget>("Button_Sure"), CPlazaScene::kLockSure);
        m_scene.wire(layer->getChildByName<engine::ui::Widget>("Button_Cancel"), CPlazaScene::kLockCancel);
        m_scene.wire(layer->getChildByName<engine::ui::Widget>("Button_Close"), CPlazaScene::kLockClose);
    }
}

void PlazaPasswordPanels::showPassword(int okTag) {
    if (!m_passwordPanel) return;
    // One button confirms both kinds of password and only its tag tells them apart, so the tag is
    // set at each showing.
    if (m_ok) m_ok->setTag(okTag);
    m_passwordPanel->setVisible(true);
}

void PlazaPasswordPanels::hidePassword() {
    // Cleared on hiding, so the next room or table starts with an empty field.
    if (m_passwordField) m_passwordField->setString("");
    if (m_passwordPanel) m_passwordPanel->setVisible(false);
}

void PlazaPasswordPanels::roomPassword() {
    const std::string typed = m_passwordField ? m_passwordField->getString() : std::string();
    // The panel stays open after this message, so the player can type at once.
    if (typed.empty()) {
        CDialogHelper::getInstance()->show("请输入密码", {});
        return;
    }
    // The held password is replaced whole, so a shorter one keeps nothing of the one before.
    CGameSeverRoom::getInstance() = cut(typed, kMaxPassword);
    hidePassword();
    m_scene.enterCurrentRoom();
}

void PlazaPasswordPanels::tablePassword() {
    const std::string typed = m_passwordField ? m_passwordField->getString() : std::string();
    if (typed.empty()) {
        CDialogHelper::getInstance()->show("请输入密码", {});
        return;
    }
    // An overlong table password is refused and the panel stays open, whereas roomPassword
    // shortens it to the same limit.
    if (typed.size() > kMaxPassword) {
        CDialogHelper::getInstance()->show("您输入的密码过长!", {});
        return;
    }
    CTablePassword::getInstance() = typed;
    hidePassword();
    // The stored action is taken out before it runs. It therefore runs at most once, and a new one
    // that it sets itself is not wiped afterwards.
    if (auto sitDown = std::exchange(m_pendingSitDown, {})) sitDown();
}

void PlazaPasswordPanels::showLock() {
    if (!m_lockLayer) return;
    m_lockLayer->setVisible(true);
    const CParameterServer* parameter = serverParameter(m_scene);
    const bool locked = parameter && !parameter->m_szPassword.empty();
    if (m_lockTip) m_lockTip->setString(locked ? "已设置密码, 如需更改请重新输入!" : "请输入桌子密码");
    // The current lock is put into the field, so confirming without a change keeps it.
    if (locked && m_lockField) m_lockField->setString(parameter->m_szPassword);
}

void PlazaPasswordPanels::setLock() {
    CMServerCenter* room = CPlazaScene::roomConnection();
    CParameterServer* parameter = serverParameter(m_scene);
    if (!room || !parameter) {
        engine::log::info("SeverCenter is nullptr!");
        return;
    }
    // An empty field is a valid entry and removes the lock. The flag below is derived from the
    // stored text, so the two always agree, and both are set before the rule packet is sent.
    parameter->m_szPassword = cut(m_lockField ? m_lockField->getString() : std::string(), kMaxLock);
    hideLock();
    const bool set = !parameter->m_szPassword.empty();
    parameter->m_cbTakePassword = set ? 1 : 0;
    ShowTextUntil::getInstance()->showText(set ? "密码设置成功!" : "密码清空成功!", 35);
    room->SendUserRulePacket();
}

void PlazaPasswordPanels::hideLock() {
    if (m_lockLayer) m_lockLayer->setVisible(false);
}
