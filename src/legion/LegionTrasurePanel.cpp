/*
 * Runs the treasure window around m_contribution, which an open reply overwrites and checkCon
 * compares with the cost of each box. A click on a box locks further openings and sends the
 * request; onInfoBack credits the reward and starts the opening effect, whose callback
 * showGoodsFlyEffect starts the flight and lifts the lock. A failed request goes to onOpenRefused,
 * which lifts the lock itself. The two log slots are filled by showLogByDic, first from the list
 * fetched while the window is built and later from open replies.
 */
#include "legion/LegionTrasurePanel.h"

#include "core/Global.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/model/BackPackModelList.h"
#include "core/model/LegionModel.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "legion/BlessingLogItem.h"
#include "legion/LegionController.h"
#include "legion/LegionViewIds.h"
#include "legion/legionTrasureItem.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/PanelLayout.h"
#include "ui/ParticleController.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XCustomButton.h"

#include <string>

using namespace engine;
using namespace LegionRead;

LegionTrasurePanel* LegionTrasurePanel::create(int contribution) {
    return engine::create<LegionTrasurePanel>(&LegionTrasurePanel::initialization, contribution);
}

bool LegionTrasurePanel::initialization(int contribution) {
    if (!BaseView::init()) return false;
    m_contribution = contribution;
    build({"LegionTrasurePanel",
           "LegionTrasure.ccbi",
           {label(m_pCaption, "1", nullptr, {15, 26}), label(m_pContributionLabel, "2", nullptr, {15, 28}),
            nodes(m_pPlaces, "", 3), node(m_pLuckyPlace, "6"), node(m_pLogNode, "7"),
            nodes(m_pSlots, "7/", 0)}});
    for (int i = 0; i < kBoxCount; ++i) {
        // Box types count from 1 and the array from 0: m_boxes[0] holds type 1, m_boxes[2] type 3.
        // A box that could not be created leaves a null entry, which checkCon skips.
        legionTrasureItem* box = legionTrasureItem::create(i + 1);
        if (!box) continue;
        addChild(box);
        if (m_pPlaces[i]) box->setPosition(m_pPlaces[i]->getPosition());
        box->setClickCBFun(this, callfuncO_selector(LegionTrasurePanel::clickBoxhandler));
        m_boxes[i] = box;
    }
    m_pLuckyButton =
        XCustomButton::create(this, callfunc_selector(LegionTrasurePanel::clickLucky), "lookUpBtn.png",
                              "lookUpBtn.png", "lookUpBtn.png", "component.plist", -25);
    if (m_pLuckyButton) {
        addChild(m_pLuckyButton);
        if (m_pLuckyPlace) m_pLuckyButton->setPosition(m_pLuckyPlace->getPosition());
    }
    upDateContribution();
    m_isOpening = false;
    checkCon();
    getLuckList();
    return true;
}

void LegionTrasurePanel::clickLucky() {
    // Closing the view may drop the last reference to the panel, so it is held until the event has
    // gone out.
    RefPtr<LegionTrasurePanel> hold(this);
    panels()->close(ViewIds::kLegionTreasure);
    GameEventListener::shareGameEventListener()->dispatcherEvent("LEGION_SHOW_LUCKY", nullptr);
}

// Shows the contribution and hands it to the controller together, so the two agree after each
// change of m_contribution that is followed by this call.
void LegionTrasurePanel::upDateContribution() {
    if (m_pContributionLabel) m_pContributionLabel->setString(std::to_string(m_contribution).c_str());
    Singleton<LegionController>::instance()->setCurContribution(m_contribution);
}

// A cost equal to the contribution can still be paid: with 50 left, a box costing 50 stays enabled
// and one costing 51 is disabled. A box whose cost is not known stays enabled too, leaving the
// decision to the server.
void LegionTrasurePanel::checkCon() {
    for (legionTrasureItem* box : m_boxes) {
        if (!box) continue;
        // Drawn afresh first, so that the cost compared is the one the list holds now.
        box->setDisable(false);
        if (box->isCostKnown()) box->setDisable(m_contribution < box->getCost());
    }
}

void LegionTrasurePanel::setLuckyBtnState() {
    if (m_pLuckyButton) m_pLuckyButton->setEnabled(true);
}

void LegionTrasurePanel::getLuckList() {
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(3), "ListView");
    params->setObject(Integer::create(1), "PageNum");
    request(kLogType, params, callfuncO_selector(LegionTrasurePanel::onGetLuckList),
            {.alongside = true, .refusalFade = 10});
}

void LegionTrasurePanel::onGetLuckList(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    showLogByDic(body ? dynamic_cast<Array*>(body->objectForKey("BoxLogs")) : nullptr);
}

// Both slots are emptied before the list is looked at, so a reply with a null or empty list leaves
// the log blank instead of showing old lines.
void LegionTrasurePanel::showLogByDic(Array* logs) {
    for (Node* slot : m_pSlots)
        if (slot) slot->removeAllChildrenWithCleanup(true);
    if (!logs || logs->count() == 0) return;
    const int me = player()->getID();
    // Capped at the size of m_pSlots: five entries give 2, one entry gives 1.
    const unsigned int n = logs->count() < 2 ? logs->count() : 2;
    for (unsigned int j = 0; j < n; ++j) {
        auto* entry = dynamic_cast<Dictionary*>(logs->objectAtIndex(j));
        // An unusable entry leaves its own slot empty; the next entry does not move up, since j
        // indexes both the list and the slots.
        if (!entry || !m_pSlots[j]) continue;
        auto* nick = dynamic_cast<String*>(entry->objectForKey("NickName"));
        // The player's own entry uses a fixed label without a nickname. For others the nickname
        // comes before the label, and a missing nickname leaves the label alone.
        const std::string name = ReplyNumber::intOf(entry, "UserId") == me
                                     ? text("youGainLabel")
                                     : (nick ? nick->getString() : std::string()) + text("obtainLabel");
        if (BlessingLogItem* line = BlessingLogItem::create(ReplyNumber::intOf(entry, "RewardType"),
                                                            ReplyNumber::intOf(entry, "GoodsId"), name,
                                                            ReplyNumber::intOf(entry, "GoodsNum")))
            m_pSlots[j]->addChild(line);
    }
}

void LegionTrasurePanel::clickBoxhandler(Object* sender) {
    auto* box = dynamic_cast<legionTrasureItem*>(sender);
    if (m_isOpening || !box) return;
    m_openType = box->getType();
    // The box position is relative to its parent, while the effect point is kept in world
    // coordinates, hence the conversion. It is taken at the click and travels with the request.
    const Point at =
        box->getParent() ? box->getParent()->convertToWorldSpace(box->getPosition()) : box->getPosition();
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_openType), "BoxType");
    // One opening at a time, until the reward has flown or the opening ended without a success. The
    // box's place rides with it: after a time-out the player may open another before this one answers.
    m_isOpening = true;
    request(kOpenType, params, callfuncO_selector(LegionTrasurePanel::onInfoBack),
            {.data = PointValue::create(at),
             .failed = callfuncO_selector(LegionTrasurePanel::onOpenRefused),
             .stores = true});
}

// Refused, unanswered or not sent: the boxes can be opened again.
void LegionTrasurePanel::onOpenRefused(Object*) {
    // Nothing was taken off the contribution at the click, so there is nothing to give back; the
    // lock is lifted and the box states are drawn again.
    m_isOpening = false;
    engine::log("打开宝箱失败");
    checkCon();
}

// The lock stays on through this method: m_isOpening is cleared in showGoodsFlyEffect, once the
// opening effect calls back.
void LegionTrasurePanel::onInfoBack(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    m_contribution = ReplyNumber::intOf(body, "Left");
    const int rewardClass = ReplyNumber::intOf(body, "RewardType");
    const int rewardType = ReplyNumber::intOf(body, "GoodsId");
    const int amount = ReplyNumber::intOf(body, "GoodsNum");
    const int bagFull = ReplyNumber::intOf(body, "BagFull");
    const float scale = Director::sharedDirector()->getContentScaleFactor();
    const auto* opened = NetReply::dataAs<PointValue>(reply);
    // The rise is divided by the content scale: 22 at scale 1, 11 at scale 2. A scale of 0 or less
    // counts as 1, which avoids dividing by zero. Without a point in the reply the effect starts
    // from the origin.
    m_effectPoint = (opened ? opened->getValue() : Point()) + Point(0, kEffectRise / (scale > 0 ? scale : 1));
    Dictionary* data = Dictionary::create();
    data->setObject(Integer::create(rewardClass), "rewardType");
    data->setObject(Integer::create(rewardType), "goodsType");
    data->setObject(Integer::create(amount), "GoodsNum");
    // The coordinates travel as integers and lose their fraction, so 120.7 arrives in
    // showGoodsFlyEffect as 120.
    data->setObject(Integer::create(static_cast<int>(m_effectPoint.x)), "x");
    data->setObject(Integer::create(static_cast<int>(m_effectPoint.y)), "y");
    m_pEffectData = data;
    Singleton<ParticleController>::instance()->showLegionBlessingOpenEffect(
        m_effectPoint, this, callfuncO_selector(LegionTrasurePanel::showGoodsFlyEffect), data, 0.05f);
    // Credited here, once; the landing only ends the flight.
    if (rewardClass == 1) {
        // For class 1 the list of ids decides how many pieces enter the bag, not GoodsNum: three
        // ids insert three, all of the same type. Elements that are not strings are skipped, and a
        // type of 0 or less inserts nothing.
        if (rewardType > 0)
            if (auto* ids = body ? dynamic_cast<Array*>(body->objectForKey("EIDS")) : nullptr)
                for (unsigned int i = 0; i < ids->count(); ++i)
                    if (auto* id = dynamic_cast<String*>(ids->objectAtIndex(i)))
                        bag()->insertEquipModelByIdAndType(ReplyNumber::intOf(id), rewardType);
    } else {
        global()->attaptAttachment(rewardClass, rewardType, amount);
    }
    if (bagFull != 0) toast("legionbeibaomantishi");
    // The label, the controller and the box states all read m_contribution, so these calls must
    // come after "Left" has been stored.
    upDateContribution();
    showLogByDic(body ? dynamic_cast<Array*>(body->objectForKey("Logs")) : nullptr);
    checkCon();
}

void LegionTrasurePanel::showGoodsFlyEffect(Object* data) {
    auto* d = dynamic_cast<Dictionary*>(data);
    const int rewardClass = ReplyNumber::intOf(d, "rewardType"),
              rewardType = ReplyNumber::intOf(d, "goodsType");
    // The flight gets a dictionary of its own, because the one handed in belongs to the opening
    // effect and is let go below.
    Dictionary* landing = Dictionary::create();
    landing->setObject(Integer::create(rewardClass), "rewardType");
    landing->setObject(Integer::create(rewardType), "goodsType");
    landing->setObject(Integer::create(ReplyNumber::intOf(d, "GoodsNum")), "GoodsNum");
    m_pLandingData = landing;
    const Point from(static_cast<float>(ReplyNumber::intOf(d, "x")),
                     static_cast<float>(ReplyNumber::intOf(d, "y")));
    // This may free the dictionary behind d, so all its values, the start point included, are read
    // before this line.
    m_pEffectData = nullptr;
    Singleton<ParticleController>::instance()->showGoodsFlyMovie(
        rewardClass, rewardType, from, this, callfuncO_selector(LegionTrasurePanel::goodsFlyCallBack),
        landing, Point(0, 0), 0.8f);
    // The next box can be opened from here on, while the goods are still in the air.
    m_isOpening = false;
    Singleton<MusicController>::instance()->playEffect(kOpenSound);
}

void LegionTrasurePanel::goodsFlyCallBack(Object*) {
    // The reward was credited on the reply; the flight is over.
    m_pLandingData = nullptr;
}
