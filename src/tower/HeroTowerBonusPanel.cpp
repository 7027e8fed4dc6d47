/*
 * Runs a box-opening scene in which the first box chosen, by a tap or by the timer, shows the
 * reward already marked as won, and the others then reveal the rest. What each box shows and how
 * far it has turned is kept in m_boxes, not in the cards, so the table can rebuild a cell at any
 * moment. turnBox starts a turn, stepTurns advances the turns and sends BOX_OPEN_EVENT for each
 * one that ends, and toBoxOpen answers by turning the remaining boxes and showing the continue
 * button.
 */
#include "tower/HeroTowerBonusPanel.h"

#include "core/MusicController.h"
#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/TableViewCell.h"
#include "tower/TowerEffects.h"
#include "tower/TowerSheet.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

namespace {
constexpr int kCellTag = 1;
constexpr int kOpenSound = 22;
constexpr int kTitleSize = 25;
constexpr int kTitleColour = 1006;
} // namespace

HeroTowerBonusPanel::~HeroTowerBonusPanel() {
    // The table can outlive the panel through other references, and must not call back into a
    // destroyed delegate.
    if (m_pTable) m_pTable->setDelegate(nullptr);
}

HeroTowerBonusPanel* HeroTowerBonusPanel::create(engine::Array* rewards) {
    return engine::create<HeroTowerBonusPanel>(&HeroTowerBonusPanel::initView, rewards);
}

// Gives null for an index out of range and for an entry that is not a RewardModel, so callers test
// the result.
RewardModel* HeroTowerBonusPanel::rewardAt(int i) const {
    return m_pRewards && i >= 0 && static_cast<unsigned>(i) < m_pRewards->count()
               ? dynamic_cast<RewardModel*>(m_pRewards->objectAtIndex(static_cast<unsigned>(i)))
               : nullptr;
}

bool HeroTowerBonusPanel::initView(engine::Array* rewards) {
    if (!BaseView::init()) return false;
    on("BOX_OPEN_EVENT", callfuncO_selector(HeroTowerBonusPanel::toBoxOpen));
    m_pRewards = rewards ? rewards : engine::Array::create();
    if (!build({"HeroTowerBonusPanel",
                "HeroTowerBonusPanel.ccbi",
                {node(m_pButtonPlace, "0"), node(m_pStarPlace, "1"),
                 label(m_pTitle, "2", "heroTowerBounsTxt", {kTitleSize, kTitleColour}), node(m_pLight, "3"),
                 node(m_pStrip, "4"), node(m_pStarParent, "9"), node(m_pSparkle, "10")}}))
        return false;
    TowerSheet::load(TowerSheet::kReward);
    TowerEffects::turnForever(m_pLight);
    TowerEffects::popIn("BRXingLi.png", m_pStarPlace, m_pStarParent);
    showLiZi();
    // One closed box per reward, made before the table loads because its cells read this list.
    m_boxes.assign(m_pRewards->count(), Box());
    if (m_pStrip) {
        const engine::Size win = engine::Director::sharedDirector()->getWinSize();
        const engine::Size panel = getContentSize();
        const engine::Size size = m_pStrip->getContentSize();
        m_pStrip->setPositionX((win.width - size.width) / 2);
        const engine::Point at((win.width - panel.width) / 2 + m_pStrip->getPositionX(),
                               (win.height - panel.height) / 2 + m_pStrip->getPositionY());
        m_pTable = ZZ_TableView::createTableView(engine::Rect(engine::Point(0, 0), size), at, kCellTag,
                                                 engine::kScrollViewDirectionHorizontal,
                                                 engine::kTableViewFillTopDown);
        if (m_pTable) {
            const float cellWidth = size.width / kBoxesInView;
            const int count = getBoxNum();
            m_pTable->setDelegate(this);
            m_pTable->setRowHight(cellWidth);
            m_pStrip->addChild(m_pTable.get());
            const bool scrolls = count > kBoxesInView;
            m_pTable->setIsScroll(scrolls);
            // Too few boxes to scroll are centred by shifting the strip. If four fitted in a width
            // of 600, cells would be 150 wide; three boxes fill 450 and the strip moves by 75.
            if (!scrolls)
                m_pStrip->setPositionX(m_pStrip->getPositionX() +
                                       (size.width - cellWidth * static_cast<float>(count)) / 2);
            // The delegate, the cell width and the row number must be in place before the reload.
            m_pTable->setRowNumber(count);
            m_pTable->reloadData();
        }
    }
    m_pContinue =
        XCustomButton::create(this, callfunc_selector(HeroTowerBonusPanel::toTouchBtn), "continue.png",
                              "continue.png", "continue.png", TowerSheet::kReward, -25);
    if (m_pContinue) {
        if (m_pButtonPlace) m_pContinue->setPosition(m_pButtonPlace->getPosition());
        m_pContinue->setVisible(false);
        addChild(m_pContinue);
    }
    setPanelTouch(PanelTouchMode::Modal);
    // Fires even when the player has already chosen; autoOpenBox sorts the cases out.
    scheduleOnce(schedule_selector(HeroTowerBonusPanel::autoOpenBox), kAutoOpenSeconds);
    return true;
}

void HeroTowerBonusPanel::showLiZi() {
    TowerEffects::sparkle(m_pSparkle);
}

void HeroTowerBonusPanel::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    GeneralBattleBonusCell* card = cellRowTagged<GeneralBattleBonusCell>(cell, kCardTag);
    if (!card || index < 0 || index >= getBoxNum()) return;
    const Box& box = m_boxes[static_cast<std::size_t>(index)];
    // Passing the elapsed time lets a card that scrolls back into view pick up its turn where it
    // stands.
    card->showBox(box.shown.get(), box.elapsed);
}

RewardModel* HeroTowerBonusPanel::shownAt(int index) const {
    return index >= 0 && index < getBoxNum() ? m_boxes[static_cast<std::size_t>(index)].shown.get() : nullptr;
}

// The index must be in range and the reward not null. Marking the reward as opened keeps toBoxOpen
// from dealing it again. A box without a cell at the moment only has its state recorded, and
// tableListCellWithShowed draws it later.
void HeroTowerBonusPanel::turnBox(int index, RewardModel* reward) {
    Box& box = m_boxes[static_cast<std::size_t>(index)];
    box.shown = reward;
    box.elapsed = 0;
    reward->setHasOpen(true);
    if (m_pTable)
        if (engine::TableViewCell* cell = m_pTable->cellAtIndex(static_cast<unsigned>(index)))
            if (auto* card = dynamic_cast<GeneralBattleBonusCell*>(cell->getChildByTag(kCardTag)))
                card->showBox(reward, 0);
    schedule(schedule_selector(HeroTowerBonusPanel::stepTurns));
}

void HeroTowerBonusPanel::stepTurns(float dt) {
    bool running = false;
    const int ended = BoxTurn::step(m_boxes, dt, running);
    // Stopped before the events go out: toBoxOpen may start new turns, which schedule this step
    // again, and stopping afterwards would freeze them.
    if (!running) unschedule(schedule_selector(HeroTowerBonusPanel::stepTurns));
    engine::RefPtr<HeroTowerBonusPanel> keep(this);
    for (int i = 0; i < ended; ++i)
        GameEventListener::shareGameEventListener()->dispatcherEvent("BOX_OPEN_EVENT", nullptr);
}

void HeroTowerBonusPanel::TableListCellWithSelected(engine::TableViewCell*, int index) {
    if (m_opened || index < 0 || index >= getBoxNum()) return;
    // Set before anything turns, so later taps have no effect.
    m_opened = true;
    Singleton<MusicController>::instance()->playEffect(kOpenSound);
    // The tapped position does not affect the prize. With rewards A, B and C and B marked as won,
    // a tap on box 2 shows B there; toBoxOpen then gives A to box 0 and C to box 1.
    for (int i = 0; i < getBoxNum(); ++i) {
        RewardModel* r = rewardAt(i);
        if (!r || r->getWillGet() != 1) continue;
        turnBox(index, r);
        return;
    }
}

int HeroTowerBonusPanel::pickIndex(int draw) const {
    std::vector<int> closed;
    for (int i = 0; i < getBoxNum(); ++i)
        if (!shownAt(i)) closed.push_back(i);
    if (closed.empty()) return -1;
    const int n = static_cast<int>(closed.size());
    // The double remainder keeps a negative draw in range: with five closed boxes, -3 becomes 2.
    return closed[static_cast<std::size_t>(((draw % n) + n) % n)];
}

void HeroTowerBonusPanel::autoOpenBox(float) {
    const int closed = getBoxNum();
    // No box turns before m_opened is set, so all are still closed here. The count is tested first
    // so that no draw is made from zero.
    if (!m_opened && closed > 0)
        TableListCellWithSelected(nullptr, pickIndex(engine::Random::shared().nextInt(closed)));
    // Nothing turned (no boxes, or none won): the time decides.
    bool turning = false;
    // A box keeps its reward after its turn ends, so this also holds for finished turns; the
    // continue button then comes through toBoxOpen.
    for (const Box& box : m_boxes)
        turning = turning || box.shown;
    if (!turning) showContinue();
}

void HeroTowerBonusPanel::toBoxOpen(engine::Object*) {
    // Ignores the event while no box has been chosen, as it would otherwise reveal everything.
    if (!m_opened) return;
    int next = 0;
    for (int i = 0; i < getBoxNum(); ++i) {
        if (shownAt(i)) continue;
        // Skips rewards already opened, the won one among them. turnBox marks each reward it
        // deals, so the search moves on by itself in the next round.
        while (next < getBoxNum() && (!rewardAt(next) || rewardAt(next)->getHasOpen()))
            ++next;
        if (next >= getBoxNum()) break;
        turnBox(i, rewardAt(next));
    }
    // Shown as soon as the other boxes start turning, without waiting for them to finish.
    showContinue();
}

void HeroTowerBonusPanel::showContinue() {
    if (m_pContinue) m_pContinue->setVisible(true);
}

void HeroTowerBonusPanel::toTouchBtn() {
    // Keeps the panel alive past its own removal until the listeners have been told.
    engine::RefPtr<HeroTowerBonusPanel> keep(this);
    removeFromParentAndCleanup(true);
    GameEventListener::shareGameEventListener()->dispatcherEvent("CLOSE_BONUS_PANEL", nullptr);
}

void HeroTowerBonusPanel::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}
