/*
 * Runs a sweep: the player picks a number of rounds, the server reports them one by one through
 * "111", and the results end in a paged list. startSaoDang() and beginSaoDang() both lead to
 * sendStart(), which switches from the choice to the fighting view. A report goes through
 * resultBack() and showResult() to hideResult(), which plays the next fight or shows the list and
 * the leave button. The start's reply, the "117" event and a time-out lead to that end too.
 * m_rounds, m_received, m_bFinished and m_bSweeping carry the state between these callbacks.
 */
#include "campaign/BattleStartSaoDang.h"

#include "campaign/CampaignLook.h"

#include "battle/scenes/BattleGlobal.h"
#include "battle/scenes/WarModel.h"
#include "campaign/BattleRewardPanel.h"
#include "campaign/RewardListItem.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/model/BackPackModelList.h"
#include "core/views/CommonFunc.h"
#include "engine/Array.h"
#include "engine/CallFuncAction.h"
#include "engine/CallFuncNAction.h"
#include "engine/Create.h"
#include "engine/DelayTime.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/EaseIn.h"
#include "engine/EaseOut.h"
#include "engine/FadeTo.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "tower/MushoudenController.h"
#include "ui/NodePlace.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestDesk.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/XListView.h"
#include "widgets/xMaskSprite.h"
#include "widgets/xSlider.h"

namespace {
using namespace campaign_look;
constexpr float kSliderHeight = 55;

constexpr const char* kFightSheet = "saodangFightAni.plist";
constexpr const char* kRoundFont = "fnt/firstRerechargeNum.fnt";
constexpr int kLayoutTag = 1;
constexpr int kAniTag = 100;
constexpr int kLeaveTag = 122;
constexpr int kRoundTag = 200;
constexpr int kStopTag = 300;

// The fighting view's battle name: the start view's name look, with a shadow (0, -2) of opacity and
// blur 1.0 over the colour's own.
void fightNameLook(engine::LabelTTF* name) {
    if (!name) return;
    styleLabel(name, 20, 45);
    name->enableShadow(engine::Size(0, -2), 1.0f, 1.0f);
}

// Where the result list waits until the sweep ends: right of the window.
engine::Point outOfSight() {
    return engine::Point(engine::Director::sharedDirector()->getWinSize().width + 100, 0);
}
} // namespace

BattleStartSaoDang* BattleStartSaoDang::create() {
    return engine::create<BattleStartSaoDang>(&BattleStartSaoDang::init);
}

// 25 points at a cost of 6 give 4 rounds. A cost of 0 or less gives kRoundCap, which also keeps
// the division from a zero divisor; without points the result is 0 even then.
int BattleStartSaoDang::roundsFor(int points, int cost) {
    if (points <= 0) return 0;
    if (cost <= 0) return kRoundCap;
    return points / cost;
}

bool BattleStartSaoDang::init() {
    if (!BaseView::init()) return false;
    // This listener is set up with the view, unlike "111", which sendStart() adds; dropOut()
    // ignores the event while no sweep runs.
    on("117", callfuncO_selector(BattleStartSaoDang::dropOut));
    const LabelLook caption{15, 26};
    const LabelLook value{15, 28};
    m_pLayout =
        build({"BattleStartSaoDang",
               "BattleStartSaoDang.ccbi",
               {node(m_pButtonPlace, "1/2"), node(m_pStartView, "1/3"), node(m_pFightView, "1/4"),
                label(m_pCostValue, "1/3/1", nullptr, value),
                label(m_pRoundsTitle, "1/3/2", "saodangNumTile", caption), node(m_pSliderPlace, "1/3/3"),
                label(m_pCostTitle, "1/3/4", "saodangCostTile", caption),
                label(m_pRoundsValue, "1/3/5", nullptr, value), label(m_pName, "1/3/6", nullptr, {20, 45}),
                node(m_pArea, "1/4/1"), node(m_pRoundPlace, "1/4/2"), node(m_pFightName, "1/4/3"),
                node(m_pAniPlace, "1/4/4"), label(m_pNotice, "1/4/5", nullptr, {20, 45})}});
    if (!m_pLayout) return false;
    fightNameLook(m_pFightName);
    m_pLayout->setTag(kLayoutTag);
    // A touch outside may close the view while the player is choosing. sendStart() takes this away
    // and onSaoDangRefused() gives it back.
    setPanelTouch(PanelTouchMode::ModalCloseOutside);
    return true;
}

void BattleStartSaoDang::setData(WarModel* war) {
    m_pWar = war;
    if (war) initBeginSaoDang();
}

void BattleStartSaoDang::initBeginSaoDang() {
    WarModel* war = m_pWar.get();
    if (!war) return;
    if (m_pStartView) m_pStartView->setVisible(true);
    if (m_pFightView) m_pFightView->setVisible(false);
    const std::string name = text("WarName" + std::to_string(war->getStoryId()) + "0" +
                                  std::to_string(BattleRewardPanel::indexInChapter(war)));
    for (engine::LabelTTF* l : {m_pName, m_pFightName})
        if (l) l->setString(name.c_str());
    const int most = roundsFor(service()->getRestPoint(), war->getNeedPoint());
    // The choice starts at one round if the points pay for it, else at 0, which startSaoDang()
    // turns down with a toast.
    m_rounds = most >= 1 ? 1 : 0;
    if (m_pSliderPlace && (m_pSlider = xSlider::create())) {
        m_pSlider->setSize(m_pSliderPlace->getContentSize().width, kSliderHeight);
        m_pSlider->setPosition(m_pSliderPlace->getPosition());
        // finishDrag() stores the chosen rounds in m_rounds; upDateValue() changes the labels and
        // leaves the choice alone.
        m_pSlider->setCallBack(this, slider_selector(BattleStartSaoDang::finishDrag),
                               slider_selector(BattleStartSaoDang::upDateValue));
        m_pSlider->setUnit(1);
        m_pSlider->setBtnUnit(1);
        m_pSlider->setRealMaxValue(most);
        m_pSlider->setValue(m_rounds, most);
        m_pStartView->addChild(m_pSlider);
    }
    showRoundsAndCost(m_rounds);
    // The start view holds the start button, centred on the placeholder's place (a layer places itself
    // by its corner, so its centre is put there).
    if (m_pStart) m_pStart->removeFromParentAndCleanup(true);
    // Without a start view in the layout the button goes on the panel itself.
    engine::Node* holder = m_pStartView ? m_pStartView : static_cast<engine::Node*>(this);
    const engine::Size size = m_pButtonPlace ? m_pButtonPlace->getContentSize() : engine::Size();
    m_pStart = XButton::create(panelText("saodangKaishisao"), this,
                               callfunc_selector(BattleStartSaoDang::startSaoDang), 0,
                               static_cast<int>(size.width), static_cast<int>(size.height), 2, 0);
    if (!m_pStart) return;
    m_pStart->setAnchorPoint(engine::Point(0.5f, 0.5f));
    holder->addChild(m_pStart);
    // The placeholder's position counts in its parent's space, so it passes through world space to
    // the holder's before the button is centred on it.
    if (m_pButtonPlace && m_pButtonPlace->getParent())
        placeByCentre(m_pStart, holder->convertToNodeSpace(m_pButtonPlace->getParent()->convertToWorldSpace(
                                    m_pButtonPlace->getPosition())));
}

// The product is worked out in long long: 1000000 rounds at 5000 points are 5000000000, more than
// an int holds. The value label is then put at the title's x plus its width, since that width
// depends on the text: a title at 40 and 90 wide puts the value at 130.
void BattleStartSaoDang::showRoundsAndCost(int rounds) {
    const long long cost = static_cast<long long>(rounds) * (m_pWar ? m_pWar->getNeedPoint() : 0);
    if (m_pRoundsValue) m_pRoundsValue->setString(text("saodangNumValue", {std::to_string(rounds)}).c_str());
    if (m_pCostValue) {
        m_pCostValue->setString(text("saodangCostValue", {std::to_string(cost)}).c_str());
        if (m_pCostTitle)
            m_pCostValue->setPositionX(m_pCostTitle->getPositionX() + m_pCostTitle->getContentSize().width);
    }
}

// The slider passes its number as the width of a SizeValue. The flag is an int to write back to,
// and it is set to 1 even when the node is of another type.
void BattleStartSaoDang::upDateValue(engine::Object* node, void* flag) {
    auto* value = dynamic_cast<engine::SizeValue*>(node);
    if (value) showRoundsAndCost(static_cast<int>(value->getValue().width));
    if (flag) *static_cast<int*>(flag) = 1;
}

void BattleStartSaoDang::finishDrag(engine::Object* node, void* flag) {
    auto* value = dynamic_cast<engine::SizeValue*>(node);
    // A negative value leaves the last choice in place. The cap of 1e6 comes before the
    // conversion, because turning a float beyond the int range into an int is undefined.
    if (value && value->getValue().width >= 0)
        m_rounds = static_cast<int>(std::min(value->getValue().width, 1e6f));
    upDateValue(node, flag);
}

void BattleStartSaoDang::startSaoDang() {
    if (m_rounds <= 0) {
        toast("saodangcishuweilingtip");
        return;
    }
    sendStart();
}

// The way in for a sweep with partners. The mark set here hides the stop button in showFighting()
// and makes leaveSaoDang() return to the instance screen.
void BattleStartSaoDang::beginSaoDang(int rounds, engine::Dictionary* params, int) {
    m_rounds = rounds;
    m_openedByPartner = 1;
    // The partners go with every start of this panel's sweep, a start again after a refusal too.
    m_pPartners = params ? params->objectForKey("FriendUserIdList") : nullptr;
    if (m_rounds <= 0) {
        toast("saodangcishuweilingtip");
        return;
    }
    sendStart();
}

void BattleStartSaoDang::sendStart() {
    // A second start while a request is pending changes nothing; the test comes before the rows
    // are cleared, so the running sweep keeps its results.
    if (!m_pWar || isRequestPending()) return;
    for (const auto& row : m_rows)
        row->removeFromParentAndCleanup(true);
    m_rows.clear();
    m_recordedEquipment.clear();
    // Added with each start because onSaoDangRefused() removes it. It must be there before the
    // request goes out, so that a first round can't be missed.
    on("111", callfuncO_selector(BattleStartSaoDang::resultBack));
    // The flags and the view are set before request(), which may call the refusal handler before
    // it returns; set afterwards, they would undo what that handler put back.
    m_bFinished = false;
    m_bSweeping = true;
    setPanelTouch(PanelTouchMode::Modal);
    showFighting();
    if (m_pStart) m_pStart->setVisible(false);
    if (m_pStartView) m_pStartView->setVisible(false);
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(m_pWar->getWarId()), "WarId");
    params->setObject(engine::Integer::create(m_rounds), "SweepTimes");
    if (m_pPartners) params->setObject(m_pPartners.get(), "FriendUserIdList");
    // A refusal, or a start that did not leave, goes back to the choice; no answer in time ends the sweep
    // as the server's "117" would.
    m_bSending = true;
    // m_bSending is true just while this call runs. A failure reported from inside it is passed
    // over by onSaoDangUnanswered(), and the line after the call treats a start that was not sent
    // as a refusal.
    const bool sent = request(kStartType, params, callfuncO_selector(BattleStartSaoDang::onSaoDangBack),
                              {.refused = callfuncO_selector(BattleStartSaoDang::onSaoDangRefused),
                               .failed = callfuncO_selector(BattleStartSaoDang::onSaoDangUnanswered)});
    m_bSending = false;
    if (!sent) onSaoDangRefused(nullptr);
}

void BattleStartSaoDang::onSaoDangUnanswered(engine::Object* reply) {
    // A refusal was handled as one, and a start that did not leave by sendStart.
    if (m_bSending || !RequestDesk::isStandIn(reply)) return;
    endUnanswered();
}

// Reached from the start's time-out and from the timer that resultBack() sets. m_bSweeping stays
// true after a normal end, so the timer can still fire then, and the second test stops it. The
// leave button alone does not prove the end: a round reported after dropOut() can bring the fight
// back beside it.
void BattleStartSaoDang::endUnanswered() {
    if (!m_bSweeping) return;
    // Already showing its end: the list and the leave button, no fight under way.
    if (m_pLeave && !getChildByTag(kAniTag)) return;
    engine::log("BattleStartSaoDang: the server went quiet after %d rounds of %d", m_received, m_rounds);
    dropOut(nullptr);
}

void BattleStartSaoDang::onRoundsStopped(float) {
    endUnanswered();
}

// The moving row, the list and the stop button are made once and kept for a later start, unless
// something has removed them. sendStart() has already checked m_pWar, which is read without a test
// further down.
void BattleStartSaoDang::showFighting() {
    const engine::Size area = m_pArea ? m_pArea->getContentSize() : engine::Size();
    if (!m_pMoving) {
        m_pMoving = RewardListItem::create();
        if (m_pMoving) m_pMoving->setContentSize(area);
    }
    if (m_pFightView) m_pFightView->setVisible(true);
    if (m_pFightName && m_pWar) {
        fightNameLook(m_pFightName);
        m_pFightName->setString(texts()->getPveNamebyWardId(m_pWar->getWarId()).c_str());
    }
    // The list is created out of sight, so that insertToList() can fill it round by round while
    // the fight is on screen.
    if (!m_pList && (m_pList = XListView::create(1))) {
        m_pList->setListViewContentSize(area);
        m_pList->setPosition(outOfSight());
        m_pList->setScrollCallback(this, callfunc_selector(BattleStartSaoDang::upDateRound));
        addChild(m_pList);
    }
    setRound(1);
    showFightingAni();
    if (!m_pStop) {
        m_pStop = placedButton(this, m_pButtonPlace, "cancelSaodang",
                               callfunc_selector(BattleStartSaoDang::stopSaodang), kStopTag);
        // Campaign model 2 and partner sweeps show no stop button; for partners it is switched off
        // as well.
        if (m_pStop && (m_pWar->getCampaignModel() == 2 || m_openedByPartner)) m_pStop->setVisible(false);
        if (m_pStop && m_openedByPartner) m_pStop->setEnabled(false);
    }
    if (m_pNotice) m_pNotice->setString(text("saodangshibaitip").c_str());
}

// The label is found by its tag, so the old one must go before a new one is added. When the bitmap
// font gives no label, a plain one of size 24 takes its place.
void BattleStartSaoDang::setRound(int n) {
    if (engine::Node* old = getChildByTag(kRoundTag); old && old->getParent()) removeChild(old, true);
    m_shownRound = n;
    engine::Node* round =
        engine::LabelBMFont::create(std::to_string(n), ResourcePath::resourcePath(kRoundFont));
    if (!round) round = engine::LabelTTF::create(std::to_string(n).c_str(), SystemStyle::kDefFontName, 24);
    if (!round) return;
    if (m_pRoundPlace) round->setPosition(m_pRoundPlace->getPosition());
    addChild(round, 0, kRoundTag);
}

// The number outlives its label in m_shownRound, so the label is looked up: after a refusal has
// removed it the answer is 0.
int BattleStartSaoDang::getShownRound() const {
    return getChildByTag(kRoundTag) ? m_shownRound : 0;
}

void BattleStartSaoDang::showFightingAni() {
    // The fight shown is the one after the last report: with 2 rounds received the label reads 3.
    setRound(m_received + 1);
    // The last sprite may still be fading out under the same tag. It is removed here, so that
    // later look-ups by tag find the new one.
    if (engine::Node* old = getChildByTag(kAniTag)) {
        old->stopAllActions();
        old->removeFromParentAndCleanup(true);
    }
    // Loaded for each fight, because stopFightingAni() takes the sheet out of the cache after
    // every round.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath(kFightSheet));
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("saodangFightAni_1.png");
    if (!sprite) return;
    addChild(sprite, 0, kAniTag);
    if (m_pAniPlace) sprite->setPosition(m_pAniPlace->getPosition());
    sprite->setScale(0.2f);
    sprite->setOpacity(0);
    // Growing takes 0.3 s and fading in 0.15 s, side by side. finishMove() hangs on the longer
    // one, so the sprite is fully opaque by the time it stops the actions and starts the loop.
    sprite->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.3f, 1.0f),
        engine::CallFuncNAction::create(this, callfuncN_selector(BattleStartSaoDang::finishMove)), nullptr));
    sprite->runAction(engine::FadeTo::create(0.15f, 255));
}

void BattleStartSaoDang::finishMove(engine::Node* sprite) {
    if (!sprite) return;
    sprite->stopAllActions();
    if (m_pAniPlace) sprite->setPosition(m_pAniPlace->getPosition());
    if (engine::ActionInterval* loop = CommonFunc::createAnimate("saodangFightAni_%d.png", 1, 12, 0, 0.06f))
        sprite->runAction(loop);
}

// The sprite shrinks and fades for 0.2 s and is removed by delFightingAni() after that, so it can
// still be found by its tag for that time.
void BattleStartSaoDang::stopFightingAni() {
    engine::SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile(
        Singleton<PathManager>::instance()->getPListFilePath(kFightSheet));
    engine::Node* sprite = getChildByTag(kAniTag);
    if (!sprite) return;
    sprite->stopAllActions();
    sprite->runAction(engine::Sequence::create(
        engine::FadeTo::create(0.2f, 0),
        engine::CallFuncNAction::create(this, callfuncN_selector(BattleStartSaoDang::delFightingAni)),
        nullptr));
    sprite->runAction(engine::ScaleTo::create(0.2f, 0.2f));
}

void BattleStartSaoDang::delFightingAni(engine::Node* sprite) {
    if (sprite) sprite->removeFromParentAndCleanup(true);
}

void BattleStartSaoDang::insertToList(engine::Dictionary* result) {
    RewardListItem* row = RewardListItem::create();
    if (!row) return;
    if (m_pArea) row->setContentSize(m_pArea->getContentSize());
    row->setData(result, true);
    // resultBack() has already counted this round, so the first row is numbered 1.
    row->setRound(m_received);
    m_rows.emplace_back(row);
    if (!m_pList) return;
    // The pages are cleared and added again in order of arrival. m_rows holds the rows, so they
    // outlive the clearing.
    m_pList->clearPage();
    for (const auto& r : m_rows)
        m_pList->addPage(r.get());
    m_pList->setViewCellNum(1);
}

void BattleStartSaoDang::showResult(engine::Dictionary* result) {
    insertToList(result);
    if (m_pMask && m_pMask->getParent()) m_pMask->removeFromParentAndCleanup(true);
    // Cleared before the early return below, so the pointer can't refer to a mask already removed.
    m_pMask = nullptr;
    if (m_pFightView) m_pFightView->setVisible(true);
    const engine::Size area = m_pArea ? m_pArea->getContentSize() : engine::Size();
    if (!m_pMoving) return;
    if ((m_pMask = xMaskSprite::create())) {
        m_pMask->initWithContainer(area, nullptr);
        m_pMask->setViewRect(engine::Rect(0, 0, area.width, area.height));
        m_pMask->setAnchorPoint(engine::Point(0, 0));
        if (m_pArea)
            m_pMask->setPosition(
                m_pLayout->convertToNodeSpace(m_pArea->convertToWorldSpace(engine::Point())));
        m_pLayout->addChild(m_pMask);
    }
    // A round reported while the last one still slides takes the row over: it restarts in the new mask.
    m_pMoving->stopAllActions();
    // The mask is new for each result, so the row has to move into it. m_pMoving keeps the row
    // alive between the two parents.
    if (m_pMask && m_pMoving->getParent() != m_pMask->getContainer()) {
        if (m_pMoving->getParent()) m_pMoving->removeFromParentAndCleanup(false);
        m_pMask->addChild(m_pMoving.get());
    }
    m_pMoving->setPosition(engine::Point(area.width / 2, 0));
    m_pMoving->setData(result, false);
    // The height is read after setData(), so the filled row starts fully below the mask's window.
    m_pMoving->setPositionY(-m_pMoving->getContentSize().height);
    // The wait of 0.2 s matches the fade of the fight. With 0.3 s of sliding and 0.7 s of rest,
    // hideResult() follows 1.2 s after the report.
    m_pMoving->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.2f),
        engine::EaseIn::create(engine::MoveTo::create(0.3f, engine::Point(area.width / 2, 0)), 0.3f),
        engine::DelayTime::create(0.7f),
        engine::CallFuncAction::create(this, callfunc_selector(BattleStartSaoDang::hideResult)), nullptr));
}

// With 2 of 3 rounds received the row slides out at the top and the next fight starts; with 3 of 3
// the list comes. m_bFinished, set by a stop or by the start's reply, leads to the list even when
// rounds are left.
void BattleStartSaoDang::hideResult() {
    if (m_received < m_rounds && !m_bFinished && m_pMoving) {
        const engine::Size area = m_pArea ? m_pArea->getContentSize() : engine::Size();
        m_pMoving->runAction(engine::Sequence::create(
            engine::EaseOut::create(engine::MoveTo::create(0.3f, engine::Point(area.width / 2, area.height)),
                                    0.3f),
            engine::CallFuncAction::create(this, callfunc_selector(BattleStartSaoDang::showFightingAni)),
            nullptr));
        return;
    }
    showResultList();
    showLeaveBtn();
}

void BattleStartSaoDang::scollLastItem() {
    if (!m_pList) return;
    engine::log("BattleStartSaoDang: last page %d", static_cast<int>(m_rows.size()) - 1);
    m_pList->gotoLastPage();
}

void BattleStartSaoDang::upDateRound() {
    // While the sweep runs the label belongs to the round being fought, so turning pages changes
    // it only after the end.
    if (!m_bFinished || !m_pList) return;
    if (auto* row = dynamic_cast<RewardListItem*>(m_pList->getCurPageNode())) setRound(row->getRound());
}

void BattleStartSaoDang::resultBack(engine::Object* push) {
    auto* dict = dynamic_cast<engine::Dictionary*>(push);
    // A reply with flag 2, like one without a body, is not counted as a round and does not renew
    // the timer.
    if (!dict || NetReply::flagOf(dict) == 2) return;
    engine::log("BattleStartSaoDang: round %d reported", m_received + 1);
    auto* body = dynamic_cast<engine::Dictionary*>(dict->objectForKey("body"));
    if (!body) return;
    // The key here is "restPoint", while the start's reply spells it "RestPoint". Both the service
    // and the player hold the points, so both are set.
    if (body->objectForKey("restPoint")) {
        const int rest = ReplyNumber::intOf(body, "restPoint");
        service()->setRestPoint(rest);
        player()->setActionPoint(rest);
    }
    engine::Dictionary* first = nullptr;
    if (auto* result = dynamic_cast<engine::Dictionary*>(body->objectForKey("result")))
        for (engine::DictElement* e : *result)
            if ((first = dynamic_cast<engine::Dictionary*>(e->getObject()))) break;
    // The order matters: upDateRes() sets the reward count that showResultList() uses, and the
    // round is counted before showResult() numbers its row. A report without a result passes null
    // on and still counts.
    upDateRes(first);
    GameEventListener::shareGameEventListener()->dispatcherEvent("SAODANG_UPDATE_REMAIN", nullptr);
    ++m_received;
    stopFightingAni();
    showResult(first);
    // The next round, if one is to come, has a round's time-out from this one.
    unschedule(schedule_selector(BattleStartSaoDang::onRoundsStopped));
    scheduleOnce(schedule_selector(BattleStartSaoDang::onRoundsStopped), requestTimeout());
}

void BattleStartSaoDang::upDateRes(engine::Dictionary* first) {
    PlayerInfo* player = ::player();
    if (first) {
        // Entries of both lists are booked on the player; the pass over "Reward" after this one
        // puts the equipment ids under "Gain" into the bag.
        for (const char* key : {"bReward", "Reward"})
            if (auto* list = dynamic_cast<engine::Array*>(first->objectForKey(key)))
                for (engine::Object* o : *list)
                    if (auto* r = dynamic_cast<engine::Dictionary*>(o))
                        player->updateRes(ReplyNumber::intOf(r, "RewardType"),
                                          ReplyNumber::intOf(r, "GoodsId"), ReplyNumber::intOf(r, "GoodsNum"),
                                          true);
        if (auto* boxes = dynamic_cast<engine::Array*>(first->objectForKey("Reward")))
            for (engine::Object* o : *boxes) {
                auto* r = dynamic_cast<engine::Dictionary*>(o);
                if (!r || ReplyNumber::intOf(r, "RewardType") != 1) continue;
                if (auto* ids = dynamic_cast<engine::Array*>(r->objectForKey("Gain")))
                    for (engine::Object* id : *ids) {
                        const int equipId = ReplyNumber::intOf(id);
                        // One record per id: a repeat updates the record already there.
                        m_recordedEquipment.insert(equipId);
                        bag()->insertEquipModelByIdAndType(equipId, ReplyNumber::intOf(r, "GoodsId"));
                    }
                break;
            }
    }
    // Counts both lists of the latest round: 2 entries in "bReward" and 1 in "Reward" give 3. A
    // null result gives 0.
    m_rewardCount = 0;
    if (first)
        for (const char* key : {"bReward", "Reward"})
            if (auto* list = dynamic_cast<engine::Array*>(first->objectForKey(key)))
                m_rewardCount += static_cast<int>(list->count());
}

// Serves the "117" event and, through endUnanswered(), a silent server. It leaves m_bFinished as
// it is, so a round that is reported later is still taken in and shown.
void BattleStartSaoDang::dropOut(engine::Object*) {
    if (!m_bSweeping) return;
    showResultList();
    showLeaveBtn();
}

void BattleStartSaoDang::onSaoDangBack(engine::Object* reply) {
    // Set first, because upDateRound() and hideResult() depend on it. A reply without a body
    // changes no points or power but still ends the sweep.
    m_bFinished = true;
    if (engine::Dictionary* body = NetReply::body(reply)) {
        if (body->objectForKey("RestPoint")) {
            const int rest = ReplyNumber::intOf(body, "RestPoint");
            service()->setRestPoint(rest);
            player()->setActionPoint(rest);
        }
        if (body->objectForKey("Power")) player()->setFightPower(ReplyNumber::intOf(body, "Power"));
    }
    GameEventListener::shareGameEventListener()->dispatcherEvent("SAODANG_UPDATE_REMAIN", nullptr);
    showResultList();
    showLeaveBtn();
    scollLastItem();
    // The last page is asked for again after 0.2 s, and 0.9 s after the reply hideResult() takes
    // its closing branch, which clears away a row that was still sliding.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(0.2f),
        engine::CallFuncAction::create(this, callfunc_selector(BattleStartSaoDang::scollLastItem)),
        engine::DelayTime::create(0.7f),
        engine::CallFuncAction::create(this, callfunc_selector(BattleStartSaoDang::hideResult)), nullptr));
}

// Undoes sendStart() and brings the choice back. The argument isn't read, as sendStart() passes
// null for a start that did not leave. With m_bSweeping off, the listener removed and the timer
// stopped, a late event or round has no effect on the choice.
void BattleStartSaoDang::onSaoDangRefused(engine::Object*) {
    m_bFinished = true;
    m_bSweeping = false;
    unschedule(schedule_selector(BattleStartSaoDang::onRoundsStopped));
    GameEventListener::shareGameEventListener()->removeEventListener(this, "111");
    if (engine::Node* sprite = getChildByTag(kAniTag)) sprite->removeFromParentAndCleanup(true);
    if (engine::Node* round = getChildByTag(kRoundTag)) round->removeFromParentAndCleanup(true);
    GameEventListener::shareGameEventListener()->dispatcherEvent("SAODANG_UPDATE_REMAIN", nullptr);
    // A refused start goes back to the choice, where it may be tried again; the start button stands on
    // the place of the stop and leave buttons, so neither stays, and a touch outside closes the panel.
    for (XButton** button : {&m_pStop, &m_pLeave})
        if (*button) {
            (*button)->removeFromParentAndCleanup(true);
            *button = nullptr;
        }
    if (m_pFightView) m_pFightView->setVisible(false);
    // A refusal after the time-out may find the list shown.
    if (m_pList) m_pList->setPosition(outOfSight());
    // The row is taken off its mask but kept in m_pMoving for the next start.
    if (m_pMoving && m_pMoving->getParent()) m_pMoving->removeFromParentAndCleanup(false);
    if (m_pStart) {
        m_pStart->setVisible(true);
        m_pStart->setEnabled(true);
    }
    if (m_pStartView) m_pStartView->setVisible(true);
    setPanelTouch(PanelTouchMode::ModalCloseOutside);
}

void BattleStartSaoDang::stopSaodang() {
    // The reply only marks the sweep finished: the round under way, or the start's reply, shows the list.
    request(kStopType, nullptr, callfuncO_selector(BattleStartSaoDang::onStopSaoDangBack),
            {.refused = callfuncO_selector(BattleStartSaoDang::onStopSaoDangBack),
             .textButton = m_pStop,
             .alongside = true});
}

// A refused stop comes here as well and marks the sweep finished just the same. Stopped in round 2
// of 5, the sweep shows that round's result, and hideResult() then goes to the list.
void BattleStartSaoDang::onStopSaoDangBack(engine::Object* reply) {
    m_bFinished = true;
    if (engine::Dictionary* body = NetReply::body(reply))
        if (body->objectForKey("Power")) player()->setFightPower(ReplyNumber::intOf(body, "Power"));
}

void BattleStartSaoDang::showResultList() {
    if (m_pList && m_pArea) {
        const int n = m_rewardCount;
        const engine::Size area = m_pArea->getContentSize();
        // The area lies inside the fighting view and the list is a child of the panel, so the
        // corner goes through world space.
        engine::Point at = convertToNodeSpace(m_pArea->convertToWorldSpace(engine::Point()));
        // One to three rewards move the list right by half a reward's share: in an area 300 wide,
        // 1 reward gives 150, 2 give 75 and 3 give 50. Other counts leave it at the area's corner.
        if (n >= 1 && n <= 3) at.x += area.width / (2 * n);
        m_pList->setPosition(at);
    }
    if (m_pMoving && m_pMoving->getParent()) m_pMoving->removeFromParentAndCleanup(false);
}

// May run several times in one sweep, from a report, the reply and the timer, so an older leave
// button is replaced. Stop and leave share one place, hence the stop button goes. Removing the
// fight sprite is also what tells endUnanswered() that the end is already shown.
void BattleStartSaoDang::showLeaveBtn() {
    if (m_pStop) {
        m_pStop->removeFromParentAndCleanup(true);
        m_pStop = nullptr;
    }
    if (engine::Node* sprite = getChildByTag(kAniTag)) {
        sprite->stopAllActions();
        sprite->removeFromParentAndCleanup(true);
    }
    if (m_pLeave) m_pLeave->removeFromParentAndCleanup(true);
    m_pLeave = placedButton(this, m_pButtonPlace, "likaiSaodang",
                            callfunc_selector(BattleStartSaoDang::leaveSaoDang), kLeaveTag);
}

void BattleStartSaoDang::leaveSaoDang() {
    // Members are still read after the view has left its parent, which may have held the last
    // reference.
    engine::RefPtr<BattleStartSaoDang> hold(this);
    GameEventListener::shareGameEventListener()->dispatcherEvent("SAODANG_UPDATE_REMAIN", nullptr);
    removeFromParentAndCleanup(true);
    close();
    // An ordinary sweep is done here; what follows is for one opened through beginSaoDang().
    if (!m_openedByPartner) return;
    m_openedByPartner = 0;
    // A team instance's sweep goes back to the instance screen on the difficulty it was prepared in.
    // Every panel closes at once, so no close road (the partner selection's way back to the city) runs.
    Singleton<BattleGlobal>::instance()->setIsOperationing(true);
    panels()->removeAllView();
    Singleton<MushoudenController>::instance()->enter(1);
}

// The timer and the "111" listener both call into this view, so they are taken away before the
// base class closes it.
void BattleStartSaoDang::close() {
    stopFightingAni();
    unschedule(schedule_selector(BattleStartSaoDang::onRoundsStopped));
    GameEventListener::shareGameEventListener()->removeEventListener(this, "111");
    BaseView::close();
}

void BattleStartSaoDang::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}
