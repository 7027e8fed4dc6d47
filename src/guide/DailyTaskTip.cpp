/*
 * Builds a modal tip over the daily-task panel and hands its record back through one button. After
 * create has laid out the nodes, setinfo or setBtnInfo has to fill them: setinfo writes reward
 * group 0 and setBtnInfo groups 1 and 2, so the variant given to create must match the filler.
 * Both go through keep, whose copied state later decides in callFunc whether the panel is called.
 * The tip owns the record but holds its target weakly.
 */
#include "guide/DailyTaskTip.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "config/TaskCfg.h"
#include "config/TaskListCfg.h"
#include "core/Global.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "guide/GuideSheet.h"
#include "guide/TaskAwards.h"
#include "guide/model/TaskModel.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"

using namespace engine;

DailyTaskTip* DailyTaskTip::create(int layout, int variant) {
    return engine::create<DailyTaskTip>(&DailyTaskTip::initView, layout, variant);
}

bool DailyTaskTip::initView(int, int variant) {
    if (!Layer::init()) return false;
    Node* root =
        buildLayout(this, {"DailyTaskTip",
                           "DailyTaskTip.ccbi",
                           {label(m_pTitleLabel, "1", nullptr, {18, 45}), nodes(m_pItemGroup, "", 2),
                            nodes(m_pItemFrame, "", 2, "/2"), nodes(m_pItemIcon, "", 2, "/3"),
                            nodes(m_pIconSize, "", 2, "/4"), labels(m_pItemNum, "", 2, {15, 41}, "/5"),
                            labels(m_pItemName, "", 2, {15, 28}, "/6"), node(m_pBtnAnchor, "5")}});
    if (!root) return false;
    // Variant 1 leaves only group 0 on show, any other variant groups 1 and 2. Index g is node g +
    // 2 of the layout, so group 0 is node 2 and group 2 is node 4.
    for (int g = 0; g < 3; ++g)
        if (m_pItemGroup[g]) m_pItemGroup[g]->setVisible(variant == 1 ? g == 0 : g != 0);
    // Measured before showReward puts another sprite frame in; frame 0 gives the size for all
    // three groups.
    if (m_pItemFrame[0]) m_frameSize = m_pItemFrame[0]->getContentSize();
    setTouchMode(kTouchesOneByOne);
    setTouchPriorityFrom([] { return global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) - 125; });
    setTouchEnabled(true);
    m_pButton = XButton::create(panelText("dailyTrack"), this, callfunc_selector(DailyTaskTip::callFunc), 1,
                                50, 37, 3, 0);
    if (m_pButton) {
        // The button stands by its centre on the anchor node.
        m_pButton->ignoreAnchorPointForPosition(false);
        m_pButton->setAnchorPoint(Point(0.5f, 0.5f));
        if (m_pBtnAnchor) m_pButton->setPosition(m_pBtnAnchor->getPosition());
        // 25 below the tip's own priority, so the button is asked first. The tip claims each touch
        // it is asked about and would otherwise take the button's as well.
        m_pButton->setButtonPriority(global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) - 150);
        root->addChild(m_pButton);
    }
    return true;
}

// An unknown award leaves the group as it was, and a missing node skips only its own part.
void DailyTaskTip::showReward(int group, int awardClass, int id, int amount) {
    AwardConfig* award = goods()->getAwardConfigByClassAndType(awardClass, id);
    if (!award) return;
    // The picture is loaded before m_pIconSize is tested, so without a width node it still changes
    // and only the fitting is left out.
    if (Sprite* icon = m_pItemIcon[group];
        icon && icon->initWithFile(award->getAwardIconPath()) && m_pIconSize[group]) {
        fitWidth(icon, m_pIconSize[group]);
    }
    GuideSheet::load("icon.plist");
    if (Scale9Sprite* frame = m_pItemFrame[group]; frame && !award->getAwardBgFrameName().empty())
        if (SpriteFrame* f =
                SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(award->getAwardBgFrameName())) {
            frame->initWithSpriteFrame(f, Rect());
            // The new sprite frame brings its own size, so the laid-out one is put back.
            frame->setPreferredSize(m_frameSize);
        }
    if (LabelTTF* name = m_pItemName[group]) {
        name->setString(award->getAwardName().c_str());
        style()->setColor(name, award->getAwardQualityColor());
    }
    if (m_pItemNum[group]) m_pItemNum[group]->setString(std::to_string(amount).c_str());
}

// The state is a copy: a record that changes while the tip is up does not alter what the button
// does. A null record gives mission 0 and state 0.
void DailyTaskTip::keep(TaskModel* record, Object* target, SEL_CallFuncO selector) {
    m_pTarget = target;
    m_pfnSelector = selector;
    m_pModel = record;
    m_nMID = record ? record->getMID() : 0;
    m_nState = record ? record->getFIN() : 0;
}

void DailyTaskTip::setinfo(TaskModel* record, Object* target, SEL_CallFuncO selector) {
    keep(record, target, selector);
    TaskCfg* row = Singleton<TaskListCfg>::instance()->getTasksListcfg(m_nMID);
    // With ISN 2 and ParamB 5 the text gets "2" and "5"; a missing record or config row gives 0
    // for its number.
    if (m_pTitleLabel)
        m_pTitleLabel->setString((TaskAwards::missionText("MIssionName_", m_nMID) +
                                  panelText("friendNum", {std::to_string(record ? record->getISN() : 0),
                                                          std::to_string(row ? row->getParamB() : 0)}))
                                     .c_str());
    if (row) showReward(0, row->getRewardType1(), row->getGoodsId1(), row->getGoodsNum1());
    if (!m_pButton) return;
    // Enabled before the choice, because an earlier fill with a taken task may have left the
    // button off.
    m_pButton->setEnabled(true);
    switch (m_nState) {
    case TaskModel::kSeen:
        m_pButton->setLabel(panelText("dailyTrack"));
        break;
    case TaskModel::kDone:
        m_pButton->setLabel(panelText("taskgetaward"));
        break;
    case TaskModel::kTaken:
        m_pButton->setLabel(panelText("haveGetReward"));
        m_pButton->setEnabled(false);
        break;
    // The button stays enabled here, so a press still closes the tip, but callFunc calls nobody
    // for such a state.
    default:
        m_pButton->setLabel("");
        break;
    }
}

// Chest 2 with a count of 10 joins the texts "completedtask2" and "taskComplete2", the second
// filled with "10".
void DailyTaskTip::setBtnInfo(int chest, int count, TaskModel* record, Object* target,
                              SEL_CallFuncO selector) {
    keep(record, target, selector);
    const std::string n = std::to_string(chest);
    if (m_pTitleLabel)
        m_pTitleLabel->setString(
            (panelText("completedtask" + n) + panelText("taskComplete" + n, {std::to_string(count)}))
                .c_str());
    if (TaskCfg* row = Singleton<TaskListCfg>::instance()->getTasksListcfg(m_nMID)) {
        showReward(1, row->getRewardType1(), row->getGoodsId1(), row->getGoodsNum1());
        showReward(2, row->getRewardType2(), row->getGoodsId2(), row->getGoodsNum2());
    }
    if (!m_pButton) return;
    m_pButton->setLabel(panelText(m_nState == TaskModel::kTaken ? "haveGetReward" : "taskgetaward"));
    m_pButton->setEnabled(m_nState == TaskModel::kDone);
}

// Whatever is needed after closing is copied first, and hold keeps the tip alive through its own
// removal, which may drop the last other reference. The target is called last, so the tip is
// already off the screen when the panel reacts.
void DailyTaskTip::callFunc() {
    // A button that is off hands nothing on, however it was reached.
    const int state = m_pButton && !m_pButton->getEnabled() ? 0 : m_nState;
    RefPtr<TaskModel> record = m_pModel;
    WeakPtr<Object> target = m_pTarget;
    const SEL_CallFuncO selector = m_pfnSelector;
    RefPtr<DailyTaskTip> hold(this);
    removeFromParentAndCleanup(true);
    // A target that has died in the meantime reads as null, and the press then only closes the
    // tip.
    if ((state == TaskModel::kSeen || state == TaskModel::kDone) && target.get() && selector)
        (target.get()->*selector)(record.get());
}

void DailyTaskTip::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

bool DailyTaskTip::ccTouchBegan(Touch*, Event*) {
    return true;
}

// Closes on release, wherever the finger is by then; hold is needed here for the same reason as in
// callFunc.
void DailyTaskTip::ccTouchEnded(Touch*, Event*) {
    RefPtr<DailyTaskTip> hold(this);
    removeFromParentAndCleanup(true);
}
