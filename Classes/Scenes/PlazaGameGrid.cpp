/*
 * Builds the lobby's pages of game buttons and carries a tap through to the game's rooms. The
 * layout step turns the configured kinds into names, creates the pages and dots, and schedules one
 * button after another; each game button gets its own package, whose events come back with the
 * button's grid index. A tap asks that package to check for an update, and its events then drive
 * the progress display, the saved downloaded mark and the opening of the rooms. That index ties
 * names, buttons and events together, so the name and button lists must keep their order and size
 * once buttons are scheduled.
 */
#include "Classes/Scenes/PlazaGameGrid.h"

#include "Classes/Scenes/PlazaGameNames.h"
#include "Classes/Scenes/PlazaScene.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/MaskHelper.h"
#include "Classes/Services/WaitingHelper.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Sprite.h"

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr float kZoom = -0.05f;
constexpr float kScrollThreshold = 200;
constexpr float kDotSpacing = 80;
constexpr float kDotDrop = 40;
constexpr float kInputMask = 0.5f;
constexpr float kWaiting = 3;
constexpr const char* kBlankTile = "item_bg.jpg";
constexpr const char* kShopLinkPicture = "imgPlazaScene/plaza_tool_btnToTaoBao.png";
constexpr const char* kPercentFont = "PlazaResources/imgCommon/fonts/fzcyt.ttf";
/// The game whose button takes no touches.
constexpr std::string_view kIgnoredGame = "razadidudovoza";

// With "landlord" and true this gives "imgPlazaScene/landlord/game_landlord_bright.png"; with
// false the "_bright" part is left out.
std::string tilePicture(std::string_view name, bool bright) {
    return fmt::format("imgPlazaScene/{}/game_{}{}.png", name, name, bright ? "_bright" : "");
}

// The settings key that marks a game's package as downloaded. `onPackageEvent` writes it, while
// `picturesOf` and `buildButton` read it, so all three must go through this function.
std::string downloadedKey(std::string_view name) {
    return fmt::format("downLoad_{}", name);
}

std::string animationFileOf(std::string_view name) {
    return fmt::format("imgPlazaScene/{}/ani_{}.ExportJson", name, name);
}

/// The pictures a game's button loads as `buildButton` makes it, and the title of its rooms when it has one.
std::vector<std::string> picturesOf(const std::string& name) {
    if (name == plaza::kShopLinkName) return {kBlankTile, kShopLinkPicture};
    const bool downloaded = engine::settings().get(downloadedKey(name)).asBool(false);
    std::vector<std::string> pictures{kBlankTile, tilePicture(name, true)};
    // Mirrors the choice in `buildButton`: a downloaded game with an animation keeps the blank
    // tile behind it and needs no further tile, while any other game loads the tile that matches
    // its downloaded state. Change both together, or the wrong pictures are loaded ahead.
    if (!engine::files().exists(animationFileOf(name)) || !downloaded)
        pictures.push_back(tilePicture(name, downloaded));
    if (const std::string title = fmt::format("imgPlazaScene/{}/room_title.png", name); engine::files().exists(title))
        pictures.push_back(title);
    return pictures;
}

} // namespace

void PlazaGameGrid::loadGamesLayout(engine::Node* panel, const engine::Value& config) {
    m_pageView = panel->getChildByName<engine::ui::PageView>("PageView");
    if (!m_pageView) return;
    m_pageView->setCustomScrollThreshold(kScrollThreshold);
    m_pageView->addEventListener([this](engine::ui::Widget*, engine::ui::PageViewEvent) { pageViewEvent(); });
    if (!config.isMap() || !config.has("GameList") || !config["GameList"].isList()) return;

    // Kinds without a name are dropped here, so a grid index counts named entries and not places
    // in the configured list: if the second of three kinds has no name, the third gets index 1.
    for (const engine::Value& kind : config["GameList"].asList()) {
        std::string name = plaza::nameByKindID(kind.asInt(-1));
        if (!name.empty()) m_names.push_back(std::move(name));
    }
    // Sized once, before any button is built, so that an index is valid from the start and
    // references to entries stay good while the buttons arrive.
    m_buttons.resize(m_names.size());
    // Rounds up: 9 names give (9 + 3) / 4 = 3 pages, 8 give 2, and none give 0.
    const std::size_t pages = (m_names.size() + kPerPage - 1) / kPerPage;
    const engine::Size size = m_pageView->getContentSize();
    for (std::size_t p = 0; p < pages; ++p) {
        auto page = engine::ui::Widget::create();
        page->setContentSize(size);
        m_pageView->addPage(page);
        m_pages.push_back(page.get());
    }
    // Buttons appear one after another; their pictures (and the rooms' titles) are decoded off the main thread
    // meanwhile, so that making a button or opening its rooms finds them ready rather than decoding them then.
    for (const std::string& name : m_names)
        for (const std::string& picture : picturesOf(name))
            engine::textures().loadAsync(m_scene, picture, [](engine::Texture*) {});
    // The first button comes after 0.3 seconds and the fifth after 1.5. Until its turn, an entry's
    // pointers are null.
    for (std::size_t i = 0; i < m_names.size(); ++i)
        m_scene.scheduleOnce(fmt::format("gameButton{}", i), static_cast<float>(i + 1) * kButtonDelay,
                             [this, i] { buildButton(i); });

    const float width = panel->getContentSize().width;
    const engine::Vec2 at = m_pageView->getPosition();
    for (std::size_t p = 0; p < pages; ++p) {
        auto dot = engine::ui::CheckBox::create("page_point_null.jpg", "page_point_full.jpg");
        dot->setTouchEnabled(false);
        // Centres the row of dots on the panel: with a width of 1000 and 3 pages they stand at x
        // 420, 500 and 580. The height takes the page view's position as its middle, so the dots
        // lie 40 below its lower edge.
        dot->setPosition(width / 2 - static_cast<float>(pages) * 0.5f * kDotSpacing +
                             (static_cast<float>(p) + 0.5f) * kDotSpacing,
                         at.y - size.height / 2 - kDotDrop);
        dot->setSelected(p == 0);
        panel->addChild(dot);
        m_dots.push_back(dot.get());
    }
}

// Fills one entry of the grid and puts its button on the page the index falls on: index 5 is the
// second place of the second page. The entry's raw pointers refer to nodes handed to the scene
// tree, while the package is owned by the entry itself.
void PlazaGameGrid::buildButton(std::size_t index) {
    const std::string& name = m_names[index];
    engine::ui::Widget* page = m_pages[index / kPerPage];
    const auto position = static_cast<float>(index % kPerPage);
    const engine::Size size = page->getContentSize();
    GameButton& entry = m_buttons[index];
    entry.name = name;

    auto button = engine::ui::Button::create(kBlankTile);
    button->setName(name);
    // Tags start at 1, so a tag is the grid index plus one; the scene is given this tag and not
    // the index.
    button->setTag(static_cast<int>(index) + 1);
    button->setZoomScale(kZoom);
    // Spreads the four places in eighths of the page, plus 10 more for each place: on a page 800
    // wide the buttons stand at x 100, 310, 520 and 730.
    button->setPosition(size.width * 0.125f * (2 * position + 1) + 10 * position, size.height / 2);
    page->addChild(button);
    entry.button = button.get();

    // The shop link has no download, so it goes straight to the scene's handler and its progress,
    // percent, animation and package stay null.
    if (name == plaza::kShopLinkName) {
        button->loadTextureNormal(kShopLinkPicture);
        button->addTouchEventListener(
            [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) { m_scene.btnCallBack(sender, type); });
        return;
    }
    button->addTouchEventListener(
        [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) { gameItemTouchEvent(sender, type); });
    const bool downloaded = engine::settings().get(downloadedKey(name)).asBool(false);
    const engine::Size buttonSize = button->getContentSize();
    const std::string animationFile = animationFileOf(name);
    if (engine::files().exists(animationFile)) {
        auto animation = engine::Armature::createFromFile(animationFile);
        animation->setName(fmt::format("ani_{}", name));
        animation->getAnimation()->playWithIndex(0);
        animation->setPosition(buttonSize.width / 2, buttonSize.height / 2);
        animation->setVisible(downloaded);
        button->addChild(animation, 0, kAnimationTag);
        entry.animation = animation.get();
        if (!downloaded) button->loadTextureNormal(tilePicture(name, false));
    } else {
        button->loadTextureNormal(tilePicture(name, downloaded));
    }

    // The bright tile serves as the progress bar laid over the button, so the download shows as
    // the bright picture gradually covering the tile. It stays hidden until progress arrives.
    auto bright = engine::Sprite::create(tilePicture(name, true));
    auto progress = engine::ProgressTimer::create(bright.get());
    progress->setType(engine::ProgressTimer::Type::Bar);
    progress->setBarChangeRate({0, 1});
    progress->setMidpoint({1, 0});
    progress->setPosition(buttonSize.width / 2, buttonSize.height / 2);
    progress->setPercentage(0);
    progress->setVisible(false);
    button->addChild(progress, 0, kProgressTag);
    entry.progress = progress.get();

    auto percent = engine::ui::Text::create("0%", kPercentFont, 40);
    percent->enableOutline({0, 0, 0, 255}, 4);
    percent->setPosition(buttonSize.width / 2, buttonSize.height / 2);
    percent->setVisible(false);
    button->addChild(percent, 1, kPercentTag);
    entry.percent = percent.get();

    const auto storage = engine::files().writablePath() / fmt::format("{}_res", name);
    // Each game has its own manifest and its own folder under the writable path, such as
    // "project_landlord.manifest" and "landlord_res", so packages don't mix their files.
    entry.package = makeGamePackage(fmt::format("project_{}.manifest", name), storage);
    entry.package->setListener(
        m_scene.guard([this, index](const PackageEventInfo& event) { onPackageEvent(index, event); }));
}

// Returns the size of the list when no entry holds the button, which callers must check before
// using the result as an index.
std::size_t PlazaGameGrid::indexOf(const engine::ui::Widget* button) const {
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i].button == button) return i;
    return m_buttons.size();
}

// Selects the dot of the current page and clears the others, so it may run repeatedly without
// harm.
void PlazaGameGrid::pageViewEvent() {
    const std::size_t current = m_pageView->getCurrentPageIndex();
    for (std::size_t p = 0; p < m_dots.size(); ++p)
        m_dots[p]->setSelected(p == current);
}

// Handles the touches of the game buttons. Only a finished tap goes on to the package, and it is
// turned away with a message while another download is running.
void PlazaGameGrid::gameItemTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type) {
    const std::size_t index = indexOf(sender);
    if (index >= m_buttons.size()) return;
    GameButton& entry = m_buttons[index];
    if (entry.name == kIgnoredGame) return;
    CGMaskHelper::getInstance()->show(kInputMask);
    if (entry.animation && type == engine::ui::TouchEventType::Began) entry.animation->setScale(0.95f);
    if (entry.animation && type == engine::ui::TouchEventType::Canceled) entry.animation->setScale(1.0f);
    if (type != engine::ui::TouchEventType::Ended) return;
    if (m_downloading) {
        CDialogHelper::getInstance()->show("请等待当前游戏下载完...", {});
        return;
    }
    CWaitingHelper::getInstance()->show(kWaiting);
    CGAudioHelper::getInstance()->playVoice(CPlazaScene::kClick);
    if (entry.animation) {
        entry.animation->setScale(1.0f);
        entry.animation->setVisible(false);
    }
    // With an animation, now hidden, the plain tile is shown for the bright bar to fill; without
    // one, the bright tile is used.
    entry.button->loadTextureNormal(tilePicture(entry.name, entry.animation == nullptr));
    m_scene.setCurrentGame(entry.button->getTag(), entry.name);
    if (entry.package) startDownloadCallback(*entry.package, entry.button->getTag());
}

// Starts the update check and returns; the outcome arrives through `onPackageEvent`. Without a
// loaded local manifest there is nothing to compare against, so it stops with a message.
void PlazaGameGrid::startDownloadCallback(IGamePackage& package, int) {
    if (!package.isLocalManifestLoaded()) {
        CDialogHelper::getInstance()->show("加载本地版本文件失败!", {});
        return;
    }
    // A package already updating or decompressing is left to finish, and its own events will
    // complete the flow.
    const int state = package.state();
    if (state == IGamePackage::kStateUpdating || state == IGamePackage::kStateDecompressing) return;
    package.checkUpdate();
}

void PlazaGameGrid::onPackageEvent(std::size_t index, const PackageEventInfo& event) {
    if (index >= m_buttons.size()) return;
    GameButton& entry = m_buttons[index];
    switch (event.code) {
    case PackageEvent::AwaitingConfirmation:
        // Set before `update()`, so that an end or failure reported from within that call would
        // clear the flag after it was set, not before.
        m_downloading = true;
        if (entry.package) entry.package->update();
        break;
    case PackageEvent::Progress:
        // Progress of the version and manifest files is not the game's own, so the waiting display
        // stays until the first other asset reports.
        if (event.assetId == "@version" || event.assetId == "@manifest") break;
        CWaitingHelper::hide();
        if (entry.progress) {
            entry.progress->setPercentage(event.percent);
            entry.progress->setVisible(true);
        }
        if (entry.percent) {
            // One decimal place: 42.36 is shown as "42.4%".
            entry.percent->setString(fmt::format("{:.1f}%", event.percent));
            entry.percent->setVisible(true);
        }
        break;
    case PackageEvent::UpToDate:
    case PackageEvent::Finished:
        if (entry.progress) entry.progress->setPercentage(100);
        if (entry.percent) entry.percent->setString("100%");
        // The animation returns and the blank tile goes behind it, undoing what the tap changed; a
        // game without an animation keeps its bright tile.
        if (entry.animation) {
            entry.animation->setVisible(true);
            entry.button->loadTextureNormal(kBlankTile);
        }
        // The downloaded mark is saved here and not in `onLoadEnd`, which may return early when
        // the player is already in a room.
        onLoadEnd(index);
        engine::settings().set(downloadedKey(entry.name), engine::Value(true));
        engine::settings().flush();
        break;
    case PackageEvent::NoLocalManifest:
    case PackageEvent::ManifestDownloadFailed:
    case PackageEvent::ManifestParseFailed:
    case PackageEvent::UpdateFailed:
    case PackageEvent::DecompressFailed:
        // A failed download ends the downloading state, so that this or another game may be tapped again.
        m_downloading = false;
        CWaitingHelper::hide();
        showPotentiometer(index, false);
        break;
    default: break;
    }
}

// Ends the wait for a ready package, whether it was just downloaded or already up to date, and
// opens the game's rooms.
void PlazaGameGrid::onLoadEnd(std::size_t index) {
    CWaitingHelper::hide();
    m_downloading = false;
    showPotentiometer(index, false);
    m_scene.mainPanel().switchPlazaLeftTopInfo(false);
    // A player already among rooms or tables is not pulled away, and the current game and
    // "enter_name" stay as they are.
    if (m_scene.inRoomsOrTables()) return;
    const GameButton& entry = m_buttons[index];
    m_scene.setCurrentGame(entry.button->getTag(), entry.name);
    engine::settings().set("enter_name", engine::Value(entry.name));
    m_scene.gamesPanel()->setVisible(false);
    m_scene.roomLists().showRoomsLayoutByIndex(entry.name);
}

// Shows or hides the bar and the percent text together. Either may be null, as for the shop link
// or a button not built yet.
void PlazaGameGrid::showPotentiometer(std::size_t index, bool visible) {
    if (index >= m_buttons.size()) return;
    if (m_buttons[index].progress) m_buttons[index].progress->setVisible(visible);
    if (m_buttons[index].percent) m_buttons[index].percent->setVisible(visible);
}
