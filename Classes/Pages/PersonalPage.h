#pragma once

#include "Classes/Pages/SettingPages.h"
#include "Classes/Pages/TabGroup.h"
#include "Classes/Services/ToolJni.h"

#include "engine/ui/CheckBox.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widget.h"

#include <array>
#include <functional>

/// The personal page: the account's data, the face and sex choice, copying the game ID, and changing the log-on and
/// the bank password. Its requests' results come through the log-on receiver. It is the Java channel's listener
/// from its making until it is freed or another listener registers.
class CGPersonalPage : public JniBack {
public:
    enum Tag : int {
        kClose = 0,
        kDataTab = 1,
        kLogonTab = 2,
        kBankTab = 3,
        kSave = 4,
        kLogonPassword = 5,
        kBankPassword = 6,
        kBoy = 7,
        kGirl = 8,
        kCopyId = 9,
    };
    static constexpr int kFaces = 12;

    static CGPersonalPage* getInstance();
    static void destroyInstance();
    CGPersonalPage();
    ~CGPersonalPage() override;

    /// Whether the player logged on through WeChat, whose log-on password cannot be changed here. The log-on scene
    /// knows; until it says, no.
    static void setWechatLogon(std::function<bool()> check);

    void show();
    void revBack(const char* text, int type) override;

    int chosenFace() const { return m_face; }
    int chosenSex() const { return m_sex; }
    const pages::PageScreen& screen() const { return m_screen; }

private:
    using Fields = std::array<engine::ui::TextField*, 3>;

    void loadDataPage();
    void loadPasswordPage(int panel, int tag);
    void touchEvent(engine::ui::Widget* sender);
    void checkBoxSelectedEvent(engine::ui::Widget* sender, engine::ui::CheckBoxEvent event);
    void selectedItemEvent(int index);
    void markFace(int face);
    void chooseSex(int sex);
    void changePassword(int tag);
    Fields passwordFields(int panel) const;

    pages::PageScreen m_screen{"PersonalScene.csb", pages::kPersonalPageTag};
    pages::TabGroup m_tabs;
    int m_face = 0;
    int m_sex = 0;
};
