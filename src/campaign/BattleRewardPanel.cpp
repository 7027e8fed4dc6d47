/*
 * Shows one campaign battle with its cost and drops, and starts a fight or a sweep of it.
 * setDate() takes the battle, sets the labels and buttons and ends in initTabelView(), which
 * builds the drops list anew; the list then asks tableListCellWithShowed() for its cells.
 * beginPVE() hands the battle to BattleGlobal and has onPveFailed() called if it can't start,
 * while beginSaoDang() closes this panel and opens the sweep view. They all read m_pWar, which is
 * null until setDate().
 */
#include "campaign/BattleRewardPanel.h"

#include "campaign/CampaignLook.h"
#include "campaign/CampaignViewIds.h"
#include "net/base/ReplyNumber.h"

#include "battle/scenes/BattleGlobal.h"
#include "battle/scenes/WarModel.h"
#include "battle/scenes/WarRewardModel.h"
#include "campaign/BattleRewardItem.h"
#include "campaign/BattleStartSaoDang.h"
#include "core/PlayerInfo.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "resources/LanguageManager.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

namespace {
using namespace campaign_look;
constexpr int kItemTag = 1;
} // namespace

BattleRewardPanel* BattleRewardPanel::create() {
    return engine::create<BattleRewardPanel>(&BattleRewardPanel::init);
}

// The id is 100 times the chapter plus the index, with 10000 more for campaign model 2: chapter 3
// and id 10302 give 10302 - 10300 = 2. A null battle gives 0.
int BattleRewardPanel::indexInChapter(const WarModel* war) {
    if (!war) return 0;
    // Chapter and battle ids are the server's: worked out wide, the result held within int.
    const long long base = 100LL * war->getStoryId() + (war->getCampaignModel() == 2 ? 10000 : 0);
    return ReplyNumber::saturated(war->getWarId() - base);
}

bool BattleRewardPanel::init() {
    if (!engine::Layer::init()) return false;
    engine::Node* fightAt = nullptr;
    engine::Node* sweepAt = nullptr;
    engine::Node* root =
        buildLayout(this, {"BattleRewardPanel",
                           "BattleRewardStartPanel.ccbi",
                           {label(m_pName, "1", nullptr, {20, 45}), label(m_pCost, "3", nullptr, {15, 28}),
                            node(m_pFrame, "2"), node(fightAt, "4"), node(sweepAt, "5")}});
    if (!root) return false;
    setAnchorPoint(engine::Point(0, 0));
    setPosition(engine::Point(0, 0));
    m_pFight = placedButton(this, fightAt, "zhangyizhandoubtn",
                            callfunc_selector(BattleRewardPanel::beginPVE), kFightTag);
    m_pSweep = placedButton(this, sweepAt, "zhangyiSaoDangbtn",
                            callfunc_selector(BattleRewardPanel::beginSaoDang), kSweepTag);
    PanelTouch::follow(this, -20);
    setTouchEnabled(true);
    return true;
}

// A null battle is stored too, and then beginPVE() does nothing; the labels, buttons and list keep
// what they showed.
void BattleRewardPanel::setDate(WarModel* war) {
    m_pWar = war;
    if (!war) return;
    if (m_pSweep) m_pSweep->setEnabled(war->getBattleGraded() >= 1 && war->getFight() != 0);
    if (m_pFight) m_pFight->setEnabled(war->getFight() != 0);
    // The text key joins chapter, "0" and index: battle 2 of chapter 3 reads "WarName302".
    if (m_pName)
        m_pName->setString(panelText("WarName" + std::to_string(war->getStoryId()) + "0" +
                                     std::to_string(indexInChapter(war)))
                               .c_str());
    if (m_pCost) {
        m_pCost->setString(panelText("xuyaoxingdognli", {std::to_string(war->getNeedPoint())}).c_str());
        styleLabel(m_pCost, 15, player()->getActionPoint() >= war->getNeedPoint() ? 28 : 1006);
    }
    initTabelView();
}

void BattleRewardPanel::initTabelView() {
    // The old list goes before the early return below, so a battle without a frame to show it in
    // leaves no drops of the last one.
    if (m_pDrops) {
        m_pDrops->removeFromParentAndCleanup(true);
        m_pDrops = nullptr;
    }
    if (!m_pFrame || !m_pWar) return;
    engine::Point origin = m_pFrame->getPosition();
    engine::Size size = m_pFrame->getContentSize();
    const float cell = size.width / kDropsPerWidth;
    const int n = static_cast<int>(m_pWar->getRewards()->count());
    // With an area 500 wide and 3 drops, a cell is 100, the list shrinks by 200 to 300 and its
    // origin moves 100 to the right, which centres it. Five drops or more keep the whole width.
    if (n <= kDropsPerWidth) {
        const float narrower = static_cast<float>(kDropsPerWidth - n) * cell;
        size.width -= narrower;
        origin.x += narrower / 2;
    }
    // Over the area's own rectangle: the list is the panel's child.
    const engine::Rect box(origin, size);
    // From here on the origin includes the panel's offset in the view, because the cells compare
    // m_dropsRect with raw touch locations. The box above must be made first, as it needs the
    // panel's own coordinates.
    origin = origin + panels()->getTargetRelativeViewOffset(getContentSize());
    m_dropsRect = engine::Rect(origin, size);
    m_pDrops = ZZ_TableView::createTable(box, origin, engine::kScrollViewDirectionHorizontal,
                                         engine::kTableViewFillTopDown);
    if (!m_pDrops) return;
    m_pDrops->setDelegate(this);
    m_pDrops->setRowNumber(n);
    m_pDrops->setIsScroll(n > kDropsPerWidth);
    m_pDrops->setRowHight(cell);
    // The delegate, row count and row size are set before this call, since the reload works from
    // them.
    m_pDrops->reloadData();
    addChild(m_pDrops);
}

void BattleRewardPanel::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    if (!cell || !m_pWar) return;
    // Rewards are keyed from "1" while rows count from 0, so row 0 reads key "1". If there is no
    // such reward, setData() gets null and shows the bare layout.
    auto* reward =
        dynamic_cast<WarRewardModel*>(m_pWar->getRewards()->objectForKey(std::to_string(index + 1)));
    if (BattleRewardItem* item = cellRowTagged<BattleRewardItem>(cell, kItemTag))
        item->setData(reward, m_dropsRect);
}

void BattleRewardPanel::beginPVE() {
    // One campaign battle at a time: while one logs in or is set up, another fight changes nothing.
    if (!m_pWar || Singleton<BattleGlobal>::instance()->isPveUnderWay()) return;
    PlayerInfo* player = ::player();
    const int points = player->getActionPoint();
    const int cost = m_pWar->getNeedPoint();
    // The guide and task calls come before the points are compared, so a try that fails for want
    // of points makes them as well.
    guide()->removeClipAndNewindexCell();
    panels()->removeCloseViewCallBack(ViewIds::kZhanYi);
    tasks()->removeAndUpdate();
    if (points < cost) {
        panelToast("pvexingdonglibuzhuqinggoumai");
        return;
    }
    BattleGlobal* battle = Singleton<BattleGlobal>::instance();
    battle->getBattleServiceController()->setCurWarID(m_pWar->getWarId());
    battle->getBattleServiceController()->setCurStory(m_pWar->getStoryId());
    // The points are taken here, before the login is known to succeed; the cost goes along with
    // the login call so that the amount is known if the battle fails. onPveFailed() sees to the
    // button alone.
    player->setActionPoint(ReplyNumber::subtract(points, cost));
    battle->setPveWarId(m_pWar->getWarId());
    if (m_pFight) m_pFight->setEnabled(false);
    battle->loginBattlePVEScene(this, callfunc_selector(BattleRewardPanel::onPveFailed), cost);
}

void BattleRewardPanel::onPveFailed() {
    // The battle is asked again instead of simply switching the button on, because setDate() may
    // have changed it meanwhile.
    if (m_pFight) m_pFight->setEnabled(m_pWar && m_pWar->getFight() != 0);
}

void BattleRewardPanel::beginSaoDang() {
    // Removal from the parent may drop the last reference to this panel, and the battle is needed
    // after it, so both are held until the sweep view is laid.
    engine::RefPtr<BattleRewardPanel> hold(this);
    engine::RefPtr<WarModel> war(m_pWar);
    removeFromParentAndCleanup(true);
    if (war) panels()->lay(ViewIds::kBattleSweep, {.obj = war.get()});
}

void BattleRewardPanel::NewindexTask() {
    if (!m_pFight) return;
    const engine::Point at = m_pFight->convertToWorldSpace(engine::Point(0, 0));
    engine::Size size = m_pFight->getContentSize();
    size.width += 5;
    size.height += 5;
    // The guide's step 3 wins over the task. Otherwise the task must stand at markflag 102 and
    // tabtag 1, and zhanyitag decides: 102 gives 1 and 2 and takes the guide's mask, 103 or 201
    // takes the task's pointer.
    if (guide()->getNewTaskProcessid() == 3) {
        guide()->CreateClipNewindexCell(at, size, 2, 27, 0);
        return;
    }
    TaskIndexController* task = tasks();
    if (task->getNumbyTag("markflag") != 102 || task->getNumbyTag("tabtag") != 1) return;
    const int z = task->getNumbyTag("zhanyitag");
    if (z / 100 == 1 && z % 100 <= 2)
        guide()->CreateClipNewindexCell(at, size, 2, 27, 0);
    else
        task->setButtonPos(at, 0, 2, nullptr);
}

bool BattleRewardPanel::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!touch || !getParent()) return true;
    const engine::Point at = getParent()->convertToNodeSpace(touch->getLocation());
    // The box is in the parent's space, hence the conversion above. The panel is held while it
    // removes itself, as this method is still running on it.
    if (!boundingBox().containsPoint(at) && !texts()->isNewIndex("hand3", "hand4")) {
        tasks()->removeAndUpdate();
        engine::RefPtr<BattleRewardPanel> hold(this);
        removeFromParentAndCleanup(true);
    }
    return true;
}

void BattleRewardPanel::ccTouchEnded(engine::Touch*, engine::Event*) {
    removeChildByTag(100, true);
}
