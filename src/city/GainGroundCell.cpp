/*
 * Draws one entry icon with a button and a glow, and opens the entry's panel when it is tapped.
 * After create, setData must run once before any glow is asked for, since it sets the type and
 * style and makes the button and the glow sprite. showShanShuo then switches the glow, with
 * m_bShowing as its state. A tap goes to onClick, which handles the drill ground and welfare
 * itself and finds the other entries in kPanels.
 */
#include "city/GainGroundCell.h"

#include "activities/ActivitiesViewIds.h"
#include "city/CityContext.h"
#include "city/GetAwardPrompt.h"
#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "core/views/CommonFunc.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/ExclamationBadge.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XCustomButton.h"

#include <cstdio>

namespace {

constexpr const char* kSheet = "MainUI.plist";
constexpr int kGalleryType = 8;

// The panels the icons open, by their catalog rows (frame and title): type, view id, the panel of a
// shared id (null: the id's own row), and whether the activities hub closes first.
struct EntryPanel {
    int type;
    int viewId;
    const char* panel;
    bool closesHub;
};

// Types 1 and 10 share view id 356, and the panel name tells them apart. The drill ground and
// welfare need no row because onClick answers them before it looks here.
const EntryPanel kPanels[] = {
    {0, 161, "RechargeGifts", false}, {1, 356, nullptr, false}, {2, 331, "SignIn_New", false},
    {3, 169, nullptr, false},         {4, 357, nullptr, false}, {7, 359, nullptr, false},
    {8, 346, nullptr, true},          {9, 336, nullptr, true},  {10, 356, "CombatPackage", false},
};

const EntryPanel* entryPanel(int type) {
    for (const EntryPanel& row : kPanels)
        if (row.type == type) return &row;
    return nullptr;
}

bool isTablet() {
    return engine::Application::getTargetPlatform() == engine::kTargetIpad;
}

// False means no path or a sheet the cache did not take. showAct goes on regardless and checks the
// pictures it asks for.
bool loadSheet(const char* name) {
    const char* path = Singleton<PathManager>::instance()->getPListFilePath(name);
    if (path && engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(path))
        return true;
    engine::log("GainGroundCell: sheet %s cannot be loaded", name);
    return false;
}

} // namespace

GainGroundCell* GainGroundCell::create(const engine::Size& size) {
    return engine::create<GainGroundCell>(&GainGroundCell::initWithSize, size);
}

bool GainGroundCell::initWithSize(const engine::Size& size) {
    if (!BaseView::init()) return false;
    m_cellSize = size;
    // Root tag 1 marks where a tablet's glow goes.
    m_pLayoutRoot = build(
        {"GainGroundCell", "GainGroundCell.ccbi", {node(m_pEffectMarker, "1")}, PanelLayout::Load::Owned});
    // A phone cell takes the size it is given; a tablet's keeps the layout's.
    if (!m_pLayoutRoot || !isTablet()) setContentSize(size);
    if (m_pLayoutRoot && !isTablet()) m_pLayoutRoot->setContentSize(size);
    return true;
}

void GainGroundCell::setData(int type, bool mainPriority, int glowStyle) {
    m_nGlowStyle = glowStyle;
    m_nType = type;
    char picture[32];
    // Picture numbers run one ahead of the types: type 6 uses "gaingound_7.png".
    std::snprintf(picture, sizeof picture, "gaingound_%d.png", type + 1);
    m_pButton = XCustomButton::create(this, callfuncO_selector(GainGroundCell::onClick), picture, picture,
                                      picture, kSheet, -25);
    if (!m_pButton) {
        engine::log("GainGroundCell: no picture %s", picture);
        // The type is already stored, but there is no button and no glow sprite; showAct then
        // changes only its flag.
        return;
    }
    if (mainPriority) m_pButton->setButtonPriority(global()->getMainUIPriority(), false);
    // An empty sprite that shows nothing until showAct runs the ring on it or puts the box in its
    // place.
    m_pEffect = engine::Sprite::create();
    m_pButton->setPosition(engine::Point(m_cellSize.width / 2, m_cellSize.height / 2));
    // The glow sits 4 above the button's centre: a cell of 100 by 90 has the button at (50, 45)
    // and the glow at (50, 49).
    engine::Point effectPoint(m_pButton->getPositionX(), m_pButton->getPositionY() + 4);
    if (isTablet() && m_pEffectMarker)
        effectPoint = engine::Point(m_pEffectMarker->getPositionX(), m_pEffectMarker->getPositionY() + 2);
    addChild(m_pButton);
    // Added after the button at the same depth, so the glow is drawn over it.
    addChild(m_pEffect);
    m_pButton->setEnabled(true);
    m_pEffect->setPosition(effectPoint);
}

void GainGroundCell::showShanShuo(bool on) {
    if (on)
        showAct();
    else
        stopAct();
}

void GainGroundCell::showAct() {
    // Repeated calls leave a running glow alone, so the ring does not jump back to its first
    // picture.
    if (m_bShowing) return;
    if (m_pEffect) {
        if (m_nGlowStyle == kGlowBox) {
            // The old sprite is the blank one from setData or a box hidden by stopAct. Removing it
            // keeps boxes from piling up each time the glow comes back.
            if (m_pEffect->getParent()) m_pEffect->removeFromParentAndCleanup(true);
            loadSheet(kSheet);
            m_pEffect = engine::Sprite::createWithSpriteFrameName("mainRoundPromptBox.png");
            if (m_pEffect) {
                const engine::Size button = m_pButton ? m_pButton->getContentSize() : engine::Size();
                // Measured from the cell's corner by the button's size: a button of 80 by 80 puts
                // the box at (64, 72), near its upper right.
                m_pEffect->setPosition(engine::Point(button.width * 0.8f, button.height * 0.9f));
                addChild(m_pEffect);
                if (engine::Sprite* task =
                        engine::Sprite::createWithSpriteFrameName("mainRoundPromptBoxTask.png")) {
                    // The inner picture is a child of the box, so it is placed in the box's own
                    // space and is hidden and removed with it.
                    const engine::Size box = m_pEffect->getContentSize();
                    task->setPosition(engine::Point(box.width / 2, box.height / 2));
                    m_pEffect->addChild(task);
                }
            } else {
                engine::log("GainGroundCell: no picture mainRoundPromptBox.png");
            }
        } else {
            loadSheet("mainUI_Quan.plist");
            // stopAct only hides the ring's sprite, so it is shown again here, and earlier actions
            // are stopped to leave a single animation on it.
            m_pEffect->setVisible(true);
            m_pEffect->stopAllActions();
            if (engine::ActionInterval* ring =
                    CommonFunc::createAnimate("mainUI_Quan_%d.png", 1, 14, -1, 0.1f))
                m_pEffect->runAction(engine::RepeatForever::create(ring));
        }
    }
    // Set even when a picture could not be loaded, so another attempt needs stopAct first. If the
    // box itself failed, m_pEffect is null and later calls change only this flag.
    m_bShowing = true;
}

void GainGroundCell::stopAct() {
    if (m_pEffect) {
        m_pEffect->stopAllActions();
        // Hidden and not removed, because the ring style uses the same sprite again; the box style
        // replaces it on the next showAct.
        m_pEffect->setVisible(false);
    }
    m_bShowing = false;
}

void GainGroundCell::showHaveRichang(bool show) {
    if (m_nType != kDailyTaskType) return;
    const engine::Size size = getContentSize();
    // The mark goes three quarters along and up the cell: (75, 67.5) in a cell of 100 by 90.
    showGantanhao(this, engine::Point(size.width * 0.75f, size.height * 0.75f), show);
}

void GainGroundCell::onClick(engine::Object*) {
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    // Sent first, before any type is looked at, so a tap on any icon asks for the welfare panel to
    // close. The welfare icon then asks for it to be shown.
    bus->dispatcherEvent("CLOSE_FULI_PANEL", nullptr);
    // Types above 10 have no panel here, so their tap ends after the close event.
    if (m_nType > 10) return;
    if (m_nType == kDrillGroundType) {
        request(kDrillGroundRequest, nullptr, callfuncO_selector(GainGroundCell::openYanWuChang),
                {.spinner = true});
        return;
    }
    if (m_nType == kWelfareType) {
        bus->dispatcherEvent("SHOW_FULI_PANEL", nullptr);
        return;
    }
    const EntryPanel* row = entryPanel(m_nType);
    if (!row) return;
    if (m_nType == kDailyTaskType) Singleton<CityContext>::instance()->closeFriendList(false);
    // Types 8 and 9 have this set. The hub is closed before the new panel opens, not after it.
    if (row->closesHub) panels()->close(ViewIds::kActivities);
    // A panel that did not open ends the tap here, so the gallery step below is not tried on it.
    if (!panels()->open(row->viewId, {.panel = row->panel})) return;
    // The gallery takes touches.
    if (m_nType == kGalleryType)
        if (BaseView* gallery = panels()->getPanelById(row->viewId)) gallery->setTouchEnabled(true);
}

void GainGroundCell::openYanWuChang(engine::Object* reply) {
    // The award prompt opens the drill ground from the same reply.
    GetAwardPrompt::showDrillGround(reply);
}
