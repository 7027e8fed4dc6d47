/*
 * Runs the ring lottery on timers: a spin moves the highlight, the reply lets it slow down and
 * stop, and the won award flies into the list of latest awards. A subclass starts the spin, fills
 * in the award fields from the reply and calls replyArrived; step then finds the winner, and
 * endOfSpin, flyAward, callback2 and afterFlight follow in turn. The award fields hold one draw at
 * a time, so further replies queue until showWaitingDraw is called. m_ringOrder links award
 * numbers to ring positions for the spin, the layout and the touch preview alike.
 */
#include "academy/AltarLottery.h"

#include "academy/AltarAward.h"
#include "academy/LuckNotice.h"
#include "academy/SkyCell.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "engine/CallFuncNAction.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/FadeOut.h"
#include "engine/LabelTTF.h"
#include "engine/MoveTo.h"
#include "engine/ScaleBy.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "engine/Value.h"
#include "gems/BigTipPanel.h"
#include "gems/GemsViewIds.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XListView.h"

#include <cstdlib>

using namespace engine;

namespace {
constexpr int kTipTag = 79798;
}

AltarLottery::AltarLottery(int kind, int buildingId)
    : m_kind(kind), m_buildingId(buildingId), m_records(Array::create()), m_waitingDraws(Array::create()) {
    BaseView::init();
    PanelTouch::follow(this);
}

AltarAward* AltarLottery::getAltarAward(int index) const {
    if (index < 0 || index >= ringSize()) return nullptr;
    return m_awards[static_cast<std::size_t>(index)];
}

void AltarLottery::setAltarAward(int index, AltarAward* award) {
    if (index >= 0 && index < ringSize()) m_awards[static_cast<std::size_t>(index)] = award;
}

// The inverse of ringPositionOf, found by search. With m_ringOrder {2, 0, 1}, ring position 2
// gives view 0 and position 0 gives view 1.
int AltarLottery::getArraykey(int ring) const {
    for (std::size_t p = 0; p < m_ringOrder.size(); ++p)
        if (m_ringOrder[p] == ring) return static_cast<int>(p);
    return 0;
}

int AltarLottery::ringPositionOf(int index) const {
    if (index < 0 || index >= ringSize()) return -1;
    return m_ringOrder[static_cast<std::size_t>(index)];
}

void AltarLottery::setupRing(const std::vector<Node*>& slots, Node* root) {
    m_pRoot = root;
    m_slots = slots;
    const int n = static_cast<int>(slots.size());
    m_ringOrder.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        m_ringOrder[static_cast<std::size_t>(i)] = i;
    // Random swaps keep m_ringOrder a permutation, so each award number has exactly one slot. An
    // empty slot list skips the loop and with it the modulo by zero.
    for (int i = 0; i < n; ++i) {
        const int a = static_cast<int>(lrand48() % n);
        const int b = static_cast<int>(lrand48() % n);
        std::swap(m_ringOrder[static_cast<std::size_t>(a)], m_ringOrder[static_cast<std::size_t>(b)]);
    }
    for (int p = 0; p < n; ++p) {
        AltarAward* award = AltarAward::create(p, m_kind);
        // Stored even when null, so that m_awards stays as long as m_ringOrder and ringSize counts
        // every position.
        m_awards.push_back(award);
        if (!award) continue;
        // If m_ringOrder[0] is 5, view 0 (award number 1) takes the place of slot 5.
        Node* slot = slots[static_cast<std::size_t>(m_ringOrder[static_cast<std::size_t>(p)])];
        if (slot) award->setPosition(slot->getPosition());
        if (root) root->addChild(award);
    }
}

void AltarLottery::showMcoin(int amount) {
    if (m_pUserMoney) m_pUserMoney->setString(std::to_string(amount).c_str());
}

// Leaves m_Temp alone, so the highlight goes on from where it last stopped. The old schedule is
// removed first, so a new spin begins at the fast interval.
void AltarLottery::startSpin() {
    m_hasReply = false;
    m_isSlowStep = false;
    m_stepTime = 0;
    m_spinning = true;
    unschedule(schedule_selector(AltarLottery::step));
    schedule(schedule_selector(AltarLottery::step), kFastStep);
}

void AltarLottery::armDrawTimeout() {
    unschedule(schedule_selector(AltarLottery::onDrawTimeout));
    scheduleOnce(schedule_selector(AltarLottery::onDrawTimeout), requestTimeout());
}

void AltarLottery::onDrawTimeout(float) {
    // Takes the refusal path with a null reply, so there is no server message to print. A draw
    // already answered or stopped is left alone.
    if (!m_hasReply && m_spinning) onDrawRefused(nullptr);
}

// True means the caller shows this reply now. The idle case tests m_isPraying because m_spinning
// is already false while an award flies to the list.
bool AltarLottery::takeDrawReply(Object* reply) {
    if (m_spinning && !m_hasReply) return true;
    if (!m_isPraying) {
        // Answered after its time-out: the draw was real, its award is shown now.
        m_isPraying = true;
        startLateSpin();
        return true;
    }
    m_waitingDraws->addObject(reply);
    return false;
}

void AltarLottery::showWaitingDraw() {
    if (m_isPraying || m_waitingDraws->count() == 0) return;
    // Holds the reply across its removal from the queue, which may have had the last reference to
    // it.
    RefPtr<Object> next(m_waitingDraws->objectAtIndex(0));
    m_waitingDraws->removeObjectAtIndex(0);
    onGetAwardCallBack(next.get());
}

void AltarLottery::replyArrived() {
    m_hasReply = true;
    unschedule(schedule_selector(AltarLottery::onDrawTimeout));
}

// Clears the spin's state before endOfSpin or a waiting reply goes on, so a spin begun from there
// is not undone afterwards.
void AltarLottery::stopSpin() {
    unschedule(schedule_selector(AltarLottery::step));
    m_spinning = false;
    m_stepTime = 0;
    m_isSlowStep = false;
}

void AltarLottery::onDrawRefused(Object* reply) {
    // Without a spin there is nothing to give back, so a refusal that comes after the time-out has
    // no effect here.
    if (!m_spinning) return;
    unschedule(schedule_selector(AltarLottery::onDrawTimeout));
    unschedule(schedule_selector(AltarLottery::changeValueNum));
    stopSpin();
    m_isPraying = false;
    m_spinOver = true;
    // Puts the player's real amount back on the label, whatever it showed during the spin.
    showMcoin(player()->getMcoin());
    afterDrawRefused();
    if (auto* refusal = dynamic_cast<Dictionary*>(reply)) texts()->printMessageByServerMsg(refusal);
    // Comes last because showWaitingDraw returns at once while m_isPraying is set, and because it
    // may start a new spin.
    showWaitingDraw();
}

void AltarLottery::step(float dt) {
    m_stepTime += dt;
    ++m_Temp;
    const int n = ringSize();
    // An empty ring must stop here, since light takes m_Temp modulo the ring size.
    if (n == 0) return;
    if (!m_isSlowStep) {
        // Needs both the reply and the minimum time: a reply after 0.2 s still waits for 1.5 s,
        // and one after 6 s slows the spin on the next tick.
        if (m_hasReply && m_stepTime >= kSlowAfter) {
            unschedule(schedule_selector(AltarLottery::step));
            // This tick only changes the interval, so the increment above is taken back and no
            // slot is skipped.
            --m_Temp;
            schedule(schedule_selector(AltarLottery::step), kSlowStep);
            m_isSlowStep = true;
            m_slowStart = m_stepTime;
            return;
        }
    } else {
        // Turns the award number into a ring position: number 3 with m_ringOrder[2] equal to 6
        // makes the winner 6. A number outside 1 to n gives -1, which matches no position.
        const int winner = m_awardType >= 1 && m_awardType <= n
                               ? m_ringOrder[static_cast<std::size_t>(m_awardType - 1)]
                               : -1;
        // The highlight stood on the winner for this tick: it stops there. Only an award number
        // outside the ring reaches the slow phase's limit.
        const bool onWinner = winner >= 0 && m_Temp - 1 == winner;
        if (onWinner || m_stepTime - m_slowStart > kSlowMost) {
            stopSpin();
            // m_Temp was already moved on at the top of step. Going back one lets light settle on
            // the slot that was lit, which flyAward then uses as its start.
            --m_Temp;
            light();
            endOfSpin();
            return;
        }
    }
    light();
}

void AltarLottery::light() {
    const int n = ringSize();
    // Wraps in both directions: in a ring of 8, 8 becomes 0 and -1 becomes 7.
    m_Temp = ((m_Temp % n) + n) % n;
    auto setLit = [&](int ring, bool lit) {
        if (AltarAward* award = getAltarAward(getArraykey(ring))) award->updateLightbg(lit);
    };
    // At position 0 the slot left behind is the last one. It is darkened before position 0 is lit,
    // so a ring of one slot stays lit.
    if (m_Temp == 0) setLit(n - 1, false);
    setLit(m_Temp, true);
    if (m_Temp >= 1) setLit(m_Temp - 1, false);
}

void AltarLottery::flyAward() {
    // With no root there is nothing to fly over, but the award must still be recorded and the draw
    // finished, so the end of the flight is called directly.
    if (!m_pRoot) {
        callback2(nullptr);
        return;
    }
    // The placeholder picture at half size, then the award's picture in it (kept when it does not read).
    Sprite* icon = Sprite::create(kFlyPlaceholder);
    if (!icon) icon = Sprite::create();
    icon->setScale(0.5f);
    showPicture(icon, initSpriteIcon(m_awardType, m_awardId, m_gainId));
    Node* slot = m_Temp >= 0 && m_Temp < static_cast<int>(m_slots.size())
                     ? m_slots[static_cast<std::size_t>(m_Temp)]
                     : nullptr;
    if (slot)
        icon->setPosition(slot->getPosition() +
                          Point(slot->getContentSize().width / 2, slot->getContentSize().height / 2));
    m_pRoot->addChild(icon, 0, kFlyTag);
    const Point target =
        m_pCellLayer ? m_pCellLayer->getPosition() + Point(m_pCellLayer->getContentSize().width / 2,
                                                           m_pCellLayer->getContentSize().height / 2 + 10)
                     : Point();
    // The three moves take 0.6 s together; callback2 comes after them and removes the icon by its
    // tag.
    icon->runAction(
        Sequence::create({ScaleBy::create(0.3f, 1.3f), MoveTo::create(0.2f, target), FadeOut::create(0.1f),
                          CallFuncNAction::create(this, callfuncN_selector(AltarLottery::callback2))}));
}

void AltarLottery::addRecord(AltarModel* record) {
    if (m_records->count() >= kMaxRecords) m_records->removeObjectAtIndex(kMaxRecords - 1);
    m_records->insertObject(record, 0);
    if (m_pEmptyBg) m_pEmptyBg->setVisible(false);
}

void AltarLottery::rebuildList() {
    if (m_pListView) {
        m_pListView->removeFromParentAndCleanup(true);
        // Cleared at once because the early returns below would otherwise leave a pointer to the
        // removed list.
        m_pListView = nullptr;
    }
    if (m_records->count() == 0) {
        if (m_pEmptyBg) m_pEmptyBg->setVisible(true);
        return;
    }
    if (m_pEmptyBg) m_pEmptyBg->setVisible(false);
    if (!m_pCellLayer) return;
    m_pListView = XListView::create(0);
    if (!m_pListView) return;
    m_pListView->setListViewContentSize(m_pCellLayer->getContentSize());
    m_pCellLayer->addChild(m_pListView);
    int i = 0;
    for (Object* o : *m_records) {
        auto* record = dynamic_cast<AltarModel*>(o);
        // The index advances only for real records, so another kind of object in the array leaves
        // no gap in the cell numbers.
        SkyCell* cell = record ? SkyCell::create(i++, m_kind) : nullptr;
        if (!cell) continue;
        m_pListView->addPage(cell);
        cell->updateAltar(record, m_kind, record->getGainId());
    }
    m_pListView->setViewCellNum(1);
    m_pListView->setPadding(cellSpacing());
    m_pListView->setSelectedCallback(this, callfunc_selector(AltarLottery::clickCell));
}

// The end of the flight, also called directly with null, so the node is not used. The record is
// built from the award fields, which must therefore still hold the same draw as when the flight
// began.
void AltarLottery::callback2(Node*) {
    RefPtr<AltarLottery> keep(this);
    if (m_pRoot && m_pRoot->getChildByTag(kFlyTag)) m_pRoot->removeChildByTag(kFlyTag, true);
    AltarModel* record = AltarModel::create();
    record->setAwardType(m_awardType);
    record->setAwardId(m_awardId);
    record->setGainId(m_gainId);
    record->setGainNum(m_gainNum);
    addRecord(record);
    rebuildList();
    afterFlight();
}

void AltarLottery::onGetTenAwardCallBack(Object* reply) {
    // A refused list leaves the area as the layout has it.
    if (!NetReply::succeeded(reply)) return;
    Dictionary* body = NetReply::body(reply);
    auto* list = body ? dynamic_cast<Array*>(body->objectForKey("LotteryList")) : nullptr;
    // Entries are appended in the server's order, so awards already recorded from draws stay ahead
    // of them.
    if (list)
        for (Object* o : *list)
            if (auto* entry = dynamic_cast<Dictionary*>(o)) m_records->addObject(AltarModel::create(entry));
    rebuildList();
}

void AltarLottery::changeValueNum(float) {
    if (!m_hasReply) return;
    // Lowered first and compared afterwards. With 100 Mcoin and a countDownCost of 20, a shown 90
    // goes to 86 and 82; the next tick gives 78, which is not above 80, so endCountDown is called
    // instead. m_spinOver ends the count early.
    m_shownMcoin = ReplyNumber::subtract(m_shownMcoin, 4);
    const int mcoin = player()->getMcoin();
    if (m_shownMcoin > ReplyNumber::subtract(mcoin, countDownCost()) && !m_spinOver) {
        showMcoin(shownDuringCountDown());
        return;
    }
    unschedule(schedule_selector(AltarLottery::changeValueNum));
    endCountDown();
}

void AltarLottery::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

bool AltarLottery::ccTouchBegan(Touch* touch, Event*) {
    for (int r = 0; r < static_cast<int>(m_slots.size()); ++r) {
        Node* slot = m_slots[static_cast<std::size_t>(r)];
        if (!slot || !slot->getParent()) continue;
        // boundingBox is in the parent's coordinates, so the touch is converted to the parent's
        // space, not the slot's own.
        if (!slot->boundingBox().containsPoint(slot->getParent()->convertToNodeSpace(touch->getLocation())))
            continue;
        // The slot's ring position is turned back into its award number, which picks the picture
        // and texts: number 3 gives "altar_3.png" for kind 1 and "ground_3.png" otherwise.
        const int n = getArraykey(r) + 1;
        auto* tip = panels()->lay<BigTipPanel>(
            ViewIds::kBigTip,
            {.operation = m_kind, .first = n, .tag = kTipTag, .under = LayerUnder::Replaced});
        // The touch hit a slot, so it is claimed even when no tip could be laid.
        if (!tip) return true;
        const Size win = Director::sharedDirector()->getWinSize();
        const Size size = tip->getCurPanelContentSize();
        tip->setPosition(Point(static_cast<int>((win.width - size.width) / 2),
                               static_cast<int>((win.height - size.height) / 2)));
        if (AltarAward::loadSheet())
            tip->setIconByCacah((m_kind == 1 ? "altar_" : "ground_") + std::to_string(n) + ".png", 1.0f);
        tip->setTitle(panelText((m_kind == 1 ? "BigTipTianTan_" : "BigTipDITan_") + std::to_string(n)), 44);
        tip->setDesc(panelText(tip->getCurrentClickByNum() == 1 ? "BigTipAltarDesc2" : "BigTipAltarDesc1"));
        return true;
    }
    return false;
}

void AltarLottery::gotolukyNotice() {
    RefPtr<AltarLottery> keep(this);
    PopUpViewManager* views = panels();
    // Copied to locals before the close, which may take this panel down, so the notice does not
    // depend on its members.
    const int building = m_buildingId;
    const int kind = m_kind;
    views->close(luckyReturnViewId());
    LuckNotice::show(building, kind);
}
