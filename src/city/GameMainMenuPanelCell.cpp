/*
 * Shows two menu entries one above the other and opens what belongs to the one that is tapped.
 * setInfo picks the two ids by column number and showEntry fills or hides each half. The touch
 * handlers test both icons with the same hit test and pass the chosen id to showPanel. That call
 * closes the menu the cell belongs to, so a tap has to keep the cell alive until it is over.
 */
#include "city/GameMainMenuPanelCell.h"

#include "arena/ArenaViewIds.h"
#include "city/CityContext.h"
#include "city/CityViewIds.h"
#include "city/MainUI.h"
#include "core/Global.h"
#include "core/MusicController.h"
#include "core/views/CoreViewIds.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "guide/TaskIndexController.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "widgets/BaseButton.h"

#include <string>

namespace {
constexpr int kClickSound = 22;
constexpr float kPressedScale = 1.2f;
} // namespace

GameMainMenuPanelCell* GameMainMenuPanelCell::create(int index, int unused) {
    return engine::create<GameMainMenuPanelCell>(&GameMainMenuPanelCell::initView, index, unused);
}

// The index has no effect here: the cell gets its entries only through setInfo.
bool GameMainMenuPanelCell::initView(int, int unused) {
    if (!init()) return false;
    m_unused = unused;
    PanelTouch::follow(this, -100);
    setTouchEnabled(true);
    const LabelLook name{16, 28};
    m_pLayoutRoot = build({"GameMainMenuPanelCell",
                           "GameMenuPanelCell.ccbi",
                           {
                               node(m_pUpperEntry, "1"),
                               node(m_pLowerEntry, "2"),
                               label(m_pCountLabel, "3", nullptr, {18, 1005}),
                               node(m_pCountMark, "4"),
                               label(m_pUpperName, "1/1", nullptr, name),
                               node(m_pUpperIcon, "1/2"),
                               label(m_pLowerName, "2/1", nullptr, name),
                               node(m_pLowerIcon, "2/2"),
                           }});
    if (!m_pLayoutRoot) return false;
    return true;
}

// The id forms both keys: 10 gives the frame "GameMenu_10.png" and the text "GameMenuName_10".
// Icon, name and entry are checked separately, so a layout that lacks one still shows the others.
// When the frame is not loaded, the icon keeps the picture it had.
void GameMainMenuPanelCell::showEntry(engine::Node* entry, engine::Sprite* icon, engine::LabelTTF* name,
                                      int id) {
    if (id < 1) {
        // The cell may be filled again for another column, so the old picture and name are cleared
        // as well as hidden.
        if (icon) icon->init();
        if (name) name->setString("");
        if (entry) entry->setVisible(false);
        return;
    }
    const std::string frame = "GameMenu_" + std::to_string(id) + ".png";
    engine::SpriteFrame* picture =
        engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame);
    if (icon && picture) icon->setDisplayFrame(picture);
    if (name) name->setString(panelText("GameMenuName_" + std::to_string(id)).c_str());
    if (entry) entry->setVisible(true);
}

// The sheet has to be loaded before showEntry looks up its frames. If that fails, the cell keeps
// its former ids, which are 0 in a new cell.
void GameMainMenuPanelCell::setInfo(int index, std::vector<int> upper, std::vector<int> lower) {
    const char* sheet = Singleton<PathManager>::instance()->getPListFilePath("gameMenu.plist");
    if (!engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet)) {
        engine::log("GameMainMenuPanelCell: no sheet gameMenu.plist");
        return;
    }
    const bool inRange = index >= 0;
    // An index outside the list gives id 0, which showEntry hides. Each list is checked against
    // its own size: with four upper ids and two lower ones, column 3 has an upper entry only.
    m_upperId = inRange && static_cast<std::size_t>(index) < upper.size() ? upper[index] : 0;
    if (m_upperId == kEntryMail) {
        if (m_pCountLabel) m_pCountLabel->setString(std::to_string(global()->getUnReadMailNum()).c_str());
    } else {
        if (m_pCountLabel) m_pCountLabel->setString("");
        if (m_pCountMark) m_pCountMark->setVisible(false);
    }
    showEntry(m_pUpperEntry, m_pUpperIcon, m_pUpperName, m_upperId);
    m_lowerId = inRange && static_cast<std::size_t>(index) < lower.size() ? lower[index] : 0;
    showEntry(m_pLowerEntry, m_pLowerIcon, m_pLowerName, m_lowerId);
}

engine::Sprite* GameMainMenuPanelCell::getlogo(int which) const {
    return which == 1 ? m_pUpperIcon : m_pLowerIcon;
}

bool GameMainMenuPanelCell::hits(engine::Touch* touch, engine::Node* entry, engine::Sprite* icon) const {
    // A hidden entry has nothing to tap.
    if (!entry || !icon || !icon->getParent() || !entry->isVisible()) return false;
    // The bounding box is in the coordinates of the icon's parent, so the touch is converted to
    // the same space. The box includes the scale: an icon 80 wide accepts a touch over 96 while it
    // is pressed.
    return icon->boundingBox().containsPoint(icon->getParent()->convertTouchToNodeSpace(touch));
}

bool GameMainMenuPanelCell::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!BaseButton::shownForTouch(this)) return false;
    TaskIndexController* tasks = ::tasks();
    // This runs before the hit test, so a touch that misses both icons also removes the guide's
    // mark.
    if (tasks->getNumbyTag("markflag") == kGuideMarkFlag && tasks->getNumbyTag("t_tag") > 0)
        tasks->removeAndUpdate();
    const bool upper = hits(touch, m_pUpperEntry, m_pUpperIcon);
    const bool lower = hits(touch, m_pLowerEntry, m_pLowerIcon);
    m_bPressed = upper || lower;
    if (upper) m_pUpperIcon->setScale(kPressedScale);
    if (lower) m_pLowerIcon->setScale(kPressedScale);
    // False leaves the touch to other handlers, and its end is then not reported to this cell.
    return m_bPressed;
}

void GameMainMenuPanelCell::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    // The hit test comes before unpress, while the pressed icon still has its larger box. The
    // entry is chosen by where the touch ends: one that begins on the upper icon and ends on the
    // lower one opens the lower entry.
    const bool upper = hits(touch, m_pUpperEntry, m_pUpperIcon);
    const bool lower = hits(touch, m_pLowerEntry, m_pLowerIcon);
    unpress();
    if (!m_bPressed) return;
    m_bPressed = false;
    // The menu and this cell go with the first call.
    engine::RefPtr<GameMainMenuPanelCell> hold(this);
    if (upper)
        showPanel(m_upperId);
    else if (lower)
        showPanel(m_lowerId);
}

void GameMainMenuPanelCell::ccTouchCancelled(engine::Touch*, engine::Event*) {
    unpress();
    m_bPressed = false;
}

void GameMainMenuPanelCell::unpress() {
    if (m_pUpperIcon) m_pUpperIcon->setScale(1.0f);
    if (m_pLowerIcon) m_pLowerIcon->setScale(1.0f);
}

// Static and given the id by value, so nothing here reads the cell after the menu has closed. An
// id without a case still closes the menu and plays the click.
void GameMainMenuPanelCell::showPanel(int id) {
    panels()->close(ViewIds::kGameMainMenu);
    MusicController* music = Singleton<MusicController>::instance();
    music->playEffect(kClickSound);
    switch (id) {
    case kEntryLeaderboard:
        panels()->open(ViewIds::kRankingEntrance);
        break;
    case kEntryVolume:
        music->playEffect(kClickSound);
        panels()->open(ViewIds::kMusicVolumeControl);
        break;
    case kEntryFeatureTip:
        // This entry opens no panel itself: it sets the guide's value first and then calls the
        // main interface. Without a main interface only the value is set.
        tasks()->setFistDlalogue(1);
        if (MainUI* mainUI = Singleton<CityContext>::instance()->getMainUI()) mainUI->callfunctionTips();
        break;
    default:
        break;
    }
}
