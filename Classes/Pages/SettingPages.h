#pragma once

#include "Classes/Pages/PageBase.h"
#include "Classes/Pages/PageTags.h"

#include "engine/ui/Widget.h"
#include "libQuenmarix/Wire/Record.h"

#include <functional>

/// The settings page: the nickname, the music and effect switches, and, where the caller allows it, log-out.
class CGSettingPage {
public:
    enum Tag : int { kClose = 777, kLogout = 443, kMusic = 448, kEffect = 449 };

    static CGSettingPage* getInstance();
    static void destroyInstance();

    void show(bool logoutAllowed, float scale);
    bool logoutAllowed() const { return m_logoutAllowed; }
    const pages::PageScreen& screen() const { return m_screen; }

private:
    void touchEvent(engine::ui::Widget* sender);
    void checkEvent(engine::ui::Widget* sender, bool selected);

    pages::PageScreen m_screen{"SettingScene.csb", pages::kSettingPageTag};
    bool m_logoutAllowed = true;
};

/// The static help picture with its close button.
class CGHelpPage {
public:
    static constexpr int kClose = 777;

    static CGHelpPage* getInstance();
    static void destroyInstance();

    void show();
    void close() { m_screen.close(); }
    const pages::PageScreen& screen() const { return m_screen; }

private:
    pages::PageScreen m_screen{"HelpScene.csb", pages::kHelpPageTag};
};

/// The kind argument of the reward pop-up; the pop-up shows every kind alike.
enum class enHintKind : int { Coin = 1 };

/// The reward pop-up: a coin amount that goes on the next touch anywhere. It takes that touch for itself.
class CGHintPage {
public:
    static CGHintPage* getInstance();
    static void destroyInstance();

    void show(Score amount, enHintKind kind = enHintKind::Coin);
    const pages::PageScreen& screen() const { return m_screen; }

private:
    pages::PageScreen m_screen{"HintScene.csb", pages::kHintPageTag};
};
