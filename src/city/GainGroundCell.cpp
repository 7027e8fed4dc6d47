#include "city/GainGroundCell.h"

#include "activities/CombatPackage.h"
#include "activities/ExcitingActivities.h"
#include "activities/RechargeGifts.h"
#include "activities/SignIn_New.h"
#include "city/GetAwardPrompt.h"
#include "city/TopUI.h"
#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "core/views/CommonFunc.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "friends/FriendListPanel.h"
#include "guide/DailyTask.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "rewards/Fortune.h"
#include "rewards/Gallery.h"
#include "rewards/LotteryOL.h"
#include "rewards/RewardByMonth.h"
#include "ui/LoadingView.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XCustomButton.h"

#include <cstdio>

namespace {

constexpr const char* kSheet = "MainUI.plist";
constexpr int kActivitiesHubViewId = 330;

// The panels the icons open: type, how the panel is made, view id, frame kind, title key ("" none).
struct EntryPanel {
    int type;
    BaseView* (*make)();
    unsigned int viewId;
    int frameKind;
    const char* titleKey;
    // Gallery and lottery first close the activities hub.
    bool closesHub;
};

const EntryPanel kPanels[] = {
    {0, [] { return static_cast<BaseView*>(RechargeGifts::create()); }, 161, 6, "", false},
    {1, [] { return static_cast<BaseView*>(RewardByMonth::create()); }, 356, 4, "gainGroundT1", false},
    {2, [] { return static_cast<BaseView*>(SignIn_New::create()); }, 331, 4, "gainGroundT2", false},
    {3, [] { return static_cast<BaseView*>(DailyTask::create()); }, 169, 0, "dailyTask", false},
    {4, [] { return static_cast<BaseView*>(Fortune::create()); }, 357, 4, "ActivitiesName22", false},
    {7, [] { return static_cast<BaseView*>(ExcitingActivities::create()); }, 359, 6, "", false},
    {8,
     [] {
         Gallery* gallery = Gallery::create();
         if (gallery) gallery->setTouchEnabled(true);
         return static_cast<BaseView*>(gallery);
     },
     346, 0, "ActivitiesName10", true},
    {9, [] { return static_cast<BaseView*>(LotteryOL::create()); }, 336, 0, "fulimianban", true},
    {10, [] { return static_cast<BaseView*>(CombatPackage::create()); }, 356, 4, "gainGroundT4", false},
};

const EntryPanel* entryPanel(int type) {
    for (const EntryPanel& row : kPanels)
        if (row.type == type) return &row;
    return nullptr;
}

bool isTablet() {
    return engine::Application::getTargetPlatform() == engine::kTargetIpad;
}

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
    m_pLayoutRoot = build({"GainGroundCell", "GainGroundCell.ccbi", {}, PanelLayout::Load::Owned});
    // A phone cell takes the size it is given; a tablet's keeps the layout's.
    if (!m_pLayoutRoot || !isTablet()) setContentSize(size);
    if (m_pLayoutRoot && !isTablet()) m_pLayoutRoot->setContentSize(size);
    return true;
}

void GainGroundCell::setData(int type, bool mainPriority, int glowStyle) {
    m_nGlowStyle = glowStyle;
    m_nType = type;
    char picture[32];
    std::snprintf(picture, sizeof picture, "gaingound_%d.png", type + 1);
    m_pButton = XCustomButton::create(this, callfuncO_selector(GainGroundCell::onClick), picture, picture,
                                      picture, kSheet, -25);
    if (!m_pButton) {
        engine::log("GainGroundCell: no picture %s", picture);
        return;
    }
    if (mainPriority) m_pButton->setButtonPriority(Singleton<Global>::instance()->getMainUIPriority(), false);
    m_pEffect = engine::Sprite::create();
    m_pButton->setPosition(engine::Point(m_cellSize.width / 2, m_cellSize.height / 2));
    engine::Point effectPoint(m_pButton->getPositionX(), m_pButton->getPositionY() + 4);
    if (isTablet()) {
        if (engine::Node* marker = m_pLayoutRoot ? m_pLayoutRoot->getChildByTag(1) : nullptr)
            effectPoint = engine::Point(marker->getPositionX(), marker->getPositionY() + 2);
        else
            engine::log("GainGroundCell: the layout has no effect marker (tag 1)");
    }
    addChild(m_pButton);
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
    if (m_bShowing) return;
    if (m_pEffect) {
        if (m_nGlowStyle == kGlowBox) {
            if (m_pEffect->getParent()) m_pEffect->removeFromParentAndCleanup(true);
            loadSheet(kSheet);
            m_pEffect = engine::Sprite::createWithSpriteFrameName("mainRoundPromptBox.png");
            if (m_pEffect) {
                const engine::Size button = m_pButton ? m_pButton->getContentSize() : engine::Size();
                m_pEffect->setPosition(engine::Point(button.width * 0.8f, button.height * 0.9f));
                addChild(m_pEffect);
                if (engine::Sprite* task =
                        engine::Sprite::createWithSpriteFrameName("mainRoundPromptBoxTask.png")) {
                    const engine::Size box = m_pEffect->getContentSize();
                    task->setPosition(engine::Point(box.width / 2, box.height / 2));
                    m_pEffect->addChild(task);
                }
            } else {
                engine::log("GainGroundCell: no picture mainRoundPromptBox.png");
            }
        } else {
            loadSheet("mainUI_Quan.plist");
            m_pEffect->setVisible(true);
            m_pEffect->stopAllActions();
            if (engine::ActionInterval* ring =
                    CommonFunc::createAnimate("mainUI_Quan_%d.png", 1, 14, -1, 0.1f))
                m_pEffect->runAction(engine::RepeatForever::create(ring));
        }
    }
    m_bShowing = true;
}

void GainGroundCell::stopAct() {
    if (m_pEffect) {
        m_pEffect->stopAllActions();
        m_pEffect->setVisible(false);
    }
    m_bShowing = false;
}

void GainGroundCell::showHaveRichang(bool show) {
    if (m_nType != kDailyTaskType) return;
    const engine::Size size = getContentSize();
    TopUI::showGantanhao(this, engine::Point(size.width * 0.75f, size.height * 0.75f), show);
}

void GainGroundCell::onClick(engine::Object*) {
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    bus->dispatcherEvent("CLOSE_FULI_PANEL", nullptr);
    if (m_nType > 10) return;
    PopUpViewManager* manager = Singleton<PopUpViewManager>::instance();
    if (m_nType == kDrillGroundType) {
        Singleton<LoadingView>::instance()->showLoading();
        send(kDrillGroundRequest, this, callfuncO_selector(GainGroundCell::openYanWuChang), nullptr, nullptr);
        return;
    }
    if (m_nType == kWelfareType) {
        bus->dispatcherEvent("SHOW_FULI_PANEL", nullptr);
        return;
    }
    const EntryPanel* row = entryPanel(m_nType);
    if (!row) return;
    if (m_nType == kDailyTaskType) FriendListPanel::closeFriendPanelNoShowBottom();
    if (row->closesHub) manager->removeViewById(kActivitiesHubViewId, false, true, true);
    BaseView* panel = row->make();
    if (!panel) return;
    const std::string title =
        *row->titleKey
            ? Singleton<LanguageManager>::instance()->getLanguageByKey(row->titleKey, nullptr, nullptr)
            : std::string();
    manager->PopUpView(panel, row->viewId, {.title = title, .style = row->frameKind});
    if (m_nType == kDailyTaskType) {
        if (auto* daily = dynamic_cast<DailyTask*>(manager->getPanelById(row->viewId))) daily->refresh();
    }
}

void GainGroundCell::openYanWuChang(engine::Object* reply) {
    // The award prompt opens the drill ground from the same reply.
    GetAwardPrompt::shareGetAwardPrompt()->openYanWuChang(reply);
}
