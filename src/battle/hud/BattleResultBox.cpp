/*
 * Runs the reward boxes from the first touch until the leaving buttons appear. initView counts the
 * won rewards, builds the row and starts a one-shot timer; a touch or that timer goes through
 * TableListCellWithSelected, which gives the box the next won reward and starts its turn.
 * stepTurns advances the turns and sends BOX_OPEN_EVENT for each one that ends. toBoxOpen answers
 * that event: once the player's share is open, it turns the remaining boxes and shows the buttons.
 * What a box shows is kept in m_boxes by index, and the cards only display it.
 */
#include "battle/hud/BattleResultBox.h"

#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/TableViewCell.h"
#include "guide/ClipLayer.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "resources/LanguageManager.h"
#include "ui/CellRow.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>
#include <cstdlib>
#include <sys/time.h>

namespace {
constexpr int kTipSize = 20;
constexpr DEFCOLOR kTipColour = 1013;
constexpr int kOpenSound = 22;
constexpr int kGuideTag = 101;
// Equal to kCardTag without a clash: cards hang inside table cells, while the guide's marks are
// looked for only among the direct children of the result layout.
constexpr int kGuideMaskTag = 999;
constexpr int kGuidePointerTag = 111;
constexpr int kTaskHandTag = 201;
// Up to this level the guide masks the way back; up to the next a task hand points at it.
constexpr int kGuideLevel = 5;
constexpr int kTaskHandLevel = 10;
} // namespace

BattleResultBox* BattleResultBox::create() {
    return engine::create<BattleResultBox>(&BattleResultBox::init);
}

// The strip belongs to the result layout and keeps the table as its child, so the table can
// outlive this panel; with the delegate still set it would call into a destroyed object.
BattleResultBox::~BattleResultBox() {
    if (m_pTable) m_pTable->setDelegate(nullptr);
}

bool BattleResultBox::init() {
    if (!BaseView::init()) return false;
    setPanelTouch(PanelTouchMode::Modal);
    return true;
}

RewardModel* BattleResultBox::rewardAt(int i) const {
    return m_pRewards && i >= 0 && static_cast<unsigned>(i) < m_pRewards->count()
               ? dynamic_cast<RewardModel*>(m_pRewards->objectAtIndex(static_cast<unsigned>(i)))
               : nullptr;
}

void BattleResultBox::initView(engine::Array* rewards, XCustomButton* gotoCity, XCustomButton* next,
                               engine::Node* root, int battleType, engine::Node* tip, engine::Node* strip) {
    m_pRewards = rewards ? rewards : engine::Array::create();
    m_pGotoCity = gotoCity;
    m_pContinue = next;
    m_pRoot = root;
    m_battleType = battleType;
    on("BOX_OPEN_EVENT", callfuncO_selector(BattleResultBox::toBoxOpen));
    // Each entry gets a box, won or not: five entries with WillGet 1 on two of them make five
    // boxes, of which the player may open two.
    m_boxNum = static_cast<int>(m_pRewards->count());
    m_allowed = 0;
    for (int i = 0; i < m_boxNum; ++i)
        if (RewardModel* r = rewardAt(i); r && r->getWillGet() == 1) ++m_allowed;
    if (m_battleType == 1 && m_pRoot) {
        // Kept for type 1 only, so for other types showButtons has no tip to hide. The tip
        // declared next is the same node as a label and hides the parameter.
        m_pTip = tip;
        if (auto* tip = dynamic_cast<engine::LabelTTF*>(m_pTip)) {
            SystemStyle* style = ::style();
            tip->setFontName(SystemStyle::kDefFontName);
            tip->setFontSize(static_cast<float>(style->getFontSizeOf(kTipSize)));
            style->setColor(tip, kTipColour);
            tip->setString(texts()->getLanguageByKey("kaibaoxiangtip", nullptr, nullptr).c_str());
            tip->setVisible(true);
        }
    }
    // The states must exist before buildRow loads the table, because a card reads m_boxes at its
    // index. The panel's size is set first too, since buildRow places the table by it.
    m_boxes.assign(static_cast<std::size_t>(m_boxNum), Box());
    if (m_pRoot) setContentSize(m_pRoot->getContentSize());
    if (strip) buildRow(strip);
    scheduleOnce(schedule_selector(BattleResultBox::autoOpenBox), kAutoOpenSeconds);
}

void BattleResultBox::buildRow(engine::Node* strip) {
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    const engine::Size size = strip->getContentSize();
    const engine::Size panel = getContentSize();
    strip->setPositionX((win.width - size.width) / 2);
    const engine::Point at((win.width - panel.width) / 2 + strip->getPositionX(),
                           (win.height - panel.height) / 2 + strip->getPositionY());
    m_pTable =
        ZZ_TableView::createTableView(engine::Rect(engine::Point(0, 0), size), at, kCellTag,
                                      engine::kScrollViewDirectionHorizontal, engine::kTableViewFillTopDown);
    if (!m_pTable) return;
    const float cellWidth = size.width / kBoxesInView;
    m_pTable->setDelegate(this);
    m_pTable->setRowHight(cellWidth);
    strip->addChild(m_pTable.get());
    // Fewer than a full view are centred and stay put.
    const bool scrolls = m_boxNum > kBoxesInView;
    m_pTable->setIsScroll(scrolls);
    // Two boxes of 200 in a strip of 600 leave 200 free, so the strip moves right by 100.
    if (!scrolls)
        strip->setPositionX(strip->getPositionX() +
                            (size.width - cellWidth * static_cast<float>(m_boxNum)) / 2);
    m_pTable->setRowNumber(m_boxNum);
    m_pTable->reloadData();
}

void BattleResultBox::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    GeneralBattleBonusCell* card = cellRowTagged<GeneralBattleBonusCell>(cell, kCardTag);
    if (!card) return;
    if (std::find(m_cells.begin(), m_cells.end(), card) == m_cells.end()) m_cells.push_back(card);
    // A recycled cell held another box: it shows this one, as far as this one has got.
    if (index < 0 || index >= m_boxNum) return;
    const Box& box = m_boxes[static_cast<std::size_t>(index)];
    card->showBox(box.shown.get(), box.elapsed);
}

GeneralBattleBonusCell* BattleResultBox::cardOf(int index) const {
    if (!m_pTable || index < 0 || index >= m_boxNum) return nullptr;
    engine::TableViewCell* cell = m_pTable->cellAtIndex(static_cast<unsigned>(index));
    return cell ? dynamic_cast<GeneralBattleBonusCell*>(cell->getChildByTag(kCardTag)) : nullptr;
}

RewardModel* BattleResultBox::shownAt(int index) const {
    return index >= 0 && index < m_boxNum ? m_boxes[static_cast<std::size_t>(index)].shown.get() : nullptr;
}

// Callers guarantee a valid index and a non-null reward. HasOpen is set at once, not when the turn
// ends, so that the next search for an unopened reward passes over this one. The stored state
// changes even when no card is in view to show it.
void BattleResultBox::turnBox(int index, RewardModel* reward) {
    Box& box = m_boxes[static_cast<std::size_t>(index)];
    box.shown = reward;
    box.elapsed = 0;
    reward->setHasOpen(true);
    if (GeneralBattleBonusCell* card = cardOf(index)) card->showBox(reward, 0);
    schedule(schedule_selector(BattleResultBox::stepTurns));
}

void BattleResultBox::stepTurns(float dt) {
    bool running = false;
    const int ended = BoxTurn::step(m_boxes, dt, running);
    // Must come before the events: toBoxOpen may turn more boxes and schedule this step again, and
    // unscheduling afterwards would stop those turns at their start.
    if (!running) unschedule(schedule_selector(BattleResultBox::stepTurns));
    // Each turn that ended is announced, as a card alone announces its own.
    engine::RefPtr<BattleResultBox> keep(this);
    for (int i = 0; i < ended; ++i)
        GameEventListener::shareGameEventListener()->dispatcherEvent("BOX_OPEN_EVENT", nullptr);
}

// Touches and the timer both come through here. The first test also ends touching once the other
// boxes have turned, because toBoxOpen turns them only when the share is used up; with a share of
// 0 it refuses each call.
void BattleResultBox::TableListCellWithSelected(engine::TableViewCell* cell, int index) {
    if (static_cast<int>(m_opened.size()) >= m_allowed) return;
    if (index < 0 || index >= m_boxNum) return;
    if (std::find(m_opened.begin(), m_opened.end(), index) != m_opened.end()) return;
    Singleton<MusicController>::instance()->playEffect(kOpenSound);
    for (int i = 0; i < m_boxNum; ++i) {
        RewardModel* r = rewardAt(i);
        // With rewards 1 and 3 won, opening box 4 and then box 0 shows reward 1 in box 4 and
        // reward 3 in box 0.
        if (!r || r->getWillGet() != 1 || r->getHasOpen()) continue;
        turnBox(index, r);
        m_opened.push_back(index);
        break;
    }
    (void)cell; // the box's card is found by its index: the cell may have been recycled since
    if (texts()->isNewIndex("hand4", "hand5")) removeChildByTag(kGuideTag, true);
}

// With 4 boxes of which 3 and 0 are opened, a = 3 wraps to 0, which is taken as well, and 1 is
// returned.
int BattleResultBox::getRandIndex(int a) const {
    if (a >= m_boxNum || a < 0) a = 0;
    if (static_cast<int>(m_opened.size()) >= m_boxNum) return a;
    for (int tries = 0; tries <= m_boxNum; ++tries) {
        if (std::find(m_opened.begin(), m_opened.end(), a) == m_opened.end()) return a;
        a = a + 1 >= m_boxNum ? 0 : a + 1;
    }
    return a;
}

void BattleResultBox::autoOpenBox(float) {
    // Keeps the remainders below from dividing by zero; lrand48 is never negative, so each
    // remainder is a valid index.
    if (m_boxNum > 0) {
        const int first = static_cast<int>(lrand48() % m_boxNum);
        engine::log("rand()%%m_boxNum1  == %d", first);
        TableListCellWithSelected(getRandIndex(first));
        timeval now{};
        gettimeofday(&now, nullptr);
        srand48(static_cast<long>(now.tv_sec) * 1000 + now.tv_usec / 1000);
        const int second = static_cast<int>(lrand48() % m_boxNum);
        engine::log("rand()%%m_boxNum 2 == %d", second);
        TableListCellWithSelected(getRandIndex(second));
    }
    // Nothing won: nothing turns, so the time decides.
    if (m_allowed == 0) toBoxOpen(nullptr);
}

void BattleResultBox::toBoxOpen(engine::Object*) {
    if (m_allowed >= 1 && static_cast<int>(m_opened.size()) < m_allowed) return;
    int next = 0;
    for (int i = 0; i < m_boxNum; ++i) {
        if (isBoxOpen(i)) continue;
        // turnBox marks a reward as opened, so next only moves forward. With three rewards and
        // reward 0 already shown in box 2, boxes 0 and 1 get rewards 1 and 2. An entry that is not
        // a RewardModel is skipped, and a box left without a reward stays face-down.
        while (next < m_boxNum && (!rewardAt(next) || rewardAt(next)->getHasOpen()))
            ++next;
        if (next >= m_boxNum) break;
        turnBox(i, rewardAt(next));
    }
    showButtons();
}

void BattleResultBox::showButtons() {
    m_buttonsShown = true;
    if (m_pTip) m_pTip->setVisible(false);
    for (XCustomButton* b : {m_pGotoCity, m_pContinue})
        if (b) {
            b->setVisible(true);
            b->setEnabled(true);
        }
    NewindexTask();
}

void BattleResultBox::removeGuideMarks(engine::Node* root, const engine::Node* keep1,
                                       const engine::Node* keep2) {
    if (!root) return;
    // Collected first and removed afterwards, since removing a child changes the array the loop
    // walks.
    std::vector<engine::Node*> marks;
    for (engine::Object* o : *root->getChildren()) {
        auto* n = static_cast<engine::Node*>(o);
        const int tag = n->getTag();
        if ((tag == kGuideMaskTag || tag == kGuidePointerTag || tag == kTaskHandTag) && n != keep1 &&
            n != keep2)
            marks.push_back(n);
    }
    for (engine::Node* n : marks)
        n->removeFromParentAndCleanup(true);
}

void BattleResultBox::NewindexTask() {
    const int level = player()->getLevel();
    if (level > kTaskHandLevel || m_guideShown || !m_pRoot) return;
    // Level 5 looks for the mask, level 6 for the hand. If one is already there, nothing is added.
    const int mark = level > kGuideLevel ? kTaskHandTag : kGuideMaskTag;
    for (engine::Object* o : *m_pRoot->getChildren()) {
        auto* n = static_cast<engine::Node*>(o);
        if (n->getTag() == mark && n != m_pGotoCity && n != m_pContinue) return;
    }
    m_guideShown = true;
    removeGuideMarks(m_pRoot, m_pGotoCity, m_pContinue);
    if (!m_pGotoCity || !m_pGotoCity->getParent()) return;
    const engine::Point at = m_pGotoCity->getParent()->convertToWorldSpace(m_pGotoCity->getPosition());
    if (level > kGuideLevel) {
        tasks()->setButtonPos(at, 0, 1, m_pRoot);
        return;
    }
    ClipLayer::create(at, m_pGotoCity->getContentSize(), m_pRoot);
    guide()->setNewIndexPos1(at, nullptr, m_pRoot, 1, 30, 0, 0);
    if (m_pContinue) m_pContinue->setEnabled(false);
}
