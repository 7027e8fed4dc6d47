// The hub's pushes, rewards and general messages.
#include "buildings/BuildLayerController.h"

#include "barracks/BarracksController.h"
#include "core/CityPort.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/model/BackPackModelList.h"
#include "core/model/BuildingModel.h"
#include "core/model/GeneralModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "generals/model/GeneralListModel.h"
#include "guide/GuideViewIds.h"
#include "guide/TaskAwards.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestDesk.h"

#include <algorithm>

// Brings the hub up to date with what the server sends it: fight power, three city pushes and task
// awards, and works out the soldiers no general leads. listenCityPushes and dropCityPushes work as
// a pair over the same names. The push handlers read the nested body through bodyOfPush and intIn,
// then change the city through its port or show a toast. Requests name their handlers by selector,
// so an award claimed in claimTaskAward is finished in onGetTaskAwardCallBack, or in
// onTaskAwardLapsed when no real answer came.
void BuildLayerController::updateFighting() {
    // A refusal is only logged, by the same handler.
    request(kFightPowerType, nullptr, callfuncO_selector(BuildLayerController::onUpdateFightCallBack),
            {.refused = callfuncO_selector(BuildLayerController::onUpdateFightCallBack),
             .quiet = true,
             .alongside = true});
}

// The test is for the key and not for its value: a "P" of 0 is stored as 0, while a missing "P"
// changes nothing.
void BuildLayerController::onUpdateFightCallBack(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) {
        engine::log("程序错误！！！ (flag %d)", NetReply::flagOf(reply));
        return;
    }
    // A reply without the value keeps the power it has.
    if (body->objectForKey("P")) player()->setFightPower(ReplyNumber::intOf(body, "P"));
}

namespace {
// The same names add and remove the listeners. A push added to listenCityPushes also has to go
// into the loop of dropCityPushes, or its listener outlives the drop.
constexpr const char* kGoodWinePush = "104";
constexpr const char* kAttackPush = "105";
constexpr const char* kGiftPush = "215";

// Both casts give null for a null or wrongly typed object, so a push without a dictionary under
// "body" comes back as null and callers have one case to test.
engine::Dictionary* bodyOfPush(engine::Object* push) {
    auto* message = dynamic_cast<engine::Dictionary*>(push);
    return message ? dynamic_cast<engine::Dictionary*>(message->objectForKey("body")) : nullptr;
}

// A null dictionary reads as 0, which lets bodyOfPush be passed straight in. A 0 may therefore
// mean that there was no body at all.
int intIn(engine::Dictionary* dict, const char* key) {
    return dict ? ReplyNumber::intOf(dict, key) : 0;
}
} // namespace

void BuildLayerController::listenCityPushes() {
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    bus->addEventListener(this, callfuncO_selector(BuildLayerController::addGoodWineButton), kGoodWinePush,
                          nullptr);
    bus->addEventListener(this, callfuncO_selector(BuildLayerController::getTimeofReadthetable), kAttackPush,
                          nullptr);
    bus->addEventListener(this, callfuncO_selector(BuildLayerController::onListenerHaveGive), kGiftPush,
                          nullptr);
}

void BuildLayerController::dropCityPushes() {
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    for (const char* name : {kGoodWinePush, kAttackPush, kGiftPush})
        bus->removeEventListener(this, name);
}

// A push without a body reads as general 0 and stops at the same check as a zero or negative id.
void BuildLayerController::addGoodWineButton(engine::Object* push) {
    const int general = intIn(bodyOfPush(push), "InteractGid");
    if (general <= 0) return;
    cityPort().addGoodWineBtn(general);
}

// Two keys differ only in case: "type" on the outer message must be 1 for a toast to show, and
// "Type" in the body picks its text. Type 2 looks up "attactCity2"; without a body the key is
// "attactCity0" and the name is empty.
void BuildLayerController::getTimeofReadthetable(engine::Object* push) {
    auto* message = dynamic_cast<engine::Dictionary*>(push);
    engine::Dictionary* body = bodyOfPush(push);
    engine::log("被攻打中！！ push 105 with %u entries", body ? body->count() : 0u);
    if (!message || ReplyNumber::intOf(message, "type") != 1) return;
    const int type = intIn(body, "Type");
    // The attacker's name is server text: it fills the placeholder once, as it stands.
    const std::string name = body ? body->valueForKey("Fighter")->getString() : std::string();
    toastText(panelText("attactCity" + std::to_string(type), {name}), 2.0f);
}

// A gift that arrives while another scene is showing is dropped here, not kept for the return to
// the city.
void BuildLayerController::onListenerHaveGive(engine::Object* push) {
    if (player()->getCurrScene() != kSceneCity) return;
    engine::Dictionary* body = bodyOfPush(push);
    if (!body) return;
    engine::log("BuildLayerController: gift box push with %u entries", body->count());
    const int sendType = intIn(body, "SendType");
    // SendType is an offset into the building types: 3 becomes 503, which then has to lie within
    // the gift-box range.
    const int type = 500 + sendType;
    // Only the gift-box types: anything else would make a building of another kind.
    if (type < BuildingModel::kGiftBoxFirstType || type > BuildingModel::kGiftBoxLastType) return;
    // One box a position: a new gift replaces the one standing there.
    cityPort().removeGiveBox(intIn(body, "PosId"));
    // Must follow the removal, since both use the same PosId: the other way round, the new box
    // would be the one taken away. A type out of range has returned before either call, so the old
    // box stays.
    cityPort().addGiveBox(intIn(body, "PosId"), type, intIn(body, "EndTime"),
                          body->valueForKey("NickName")->getString(), intIn(body, "UserId"));
}

void BuildLayerController::onGetTaskAwardCallBack(engine::Object* reply) {
    // The open task view takes the award itself.
    if (BaseView* tasks = panels()->getPanelById(ViewIds::kTask)) {
        tasks->update(reply);
        return;
    }
    // Runs before the reply is checked, so a refused award takes the icon off as well.
    cityPort().removeNewTaskIcon(1);
    auto* message = dynamic_cast<engine::Dictionary*>(reply);
    engine::log("BuildLayerController: task award, flag %d", NetReply::flagOf(reply));
    // Only an accepted award is the player's.
    if (!message || !NetReply::succeeded(reply)) return;
    // The mission is the id that claimTaskAward attached to its request, so the credit goes to the
    // task that was asked about.
    const int mission = NetReply::dataInt(message);
    const bool askBag = TaskAwards::creditMissionAwards(mission);
    if (askBag)
        request(kGeneralsAndBagType, nullptr, callfuncO_selector(BuildLayerController::onBagRefresh),
                {.quiet = true, .alongside = true});
}

// The id travels twice: as "MID" in the parameters sent, and as the request's own data, which
// onGetTaskAwardCallBack reads back. Accepted and refused replies share that handler.
void BuildLayerController::claimTaskAward(int mid) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(mid), "MID");
    request(kTaskAwardType, params, callfuncO_selector(BuildLayerController::onGetTaskAwardCallBack),
            {.refused = callfuncO_selector(BuildLayerController::onGetTaskAwardCallBack),
             .quiet = true,
             .data = engine::Integer::create(mid),
             .alongside = true,
             .failed = callfuncO_selector(BuildLayerController::onTaskAwardLapsed)});
}

// With no task view open, a lapsed claim changes nothing here: no award is credited and the icon
// stays.
void BuildLayerController::onTaskAwardLapsed(engine::Object* reply) {
    // A refusal has gone the reply's way already.
    if (!RequestDesk::isStandIn(reply)) return;
    // No answer in time, or nothing left: the open task view takes its claim button back.
    if (BaseView* tasks = panels()->getPanelById(ViewIds::kTask)) tasks->update(reply);
}

// Stores the bag only; storeGeneralsAndBag is the handler that updates the roster too.
void BuildLayerController::onBagRefresh(engine::Object* reply) {
    if (engine::Dictionary* body = NetReply::body(reply)) bag()->setBackPackListInfo(body);
}

// What remains is the total less the soldiers the generals lead, never below 0. With 500 soldiers
// and generals leading 120 and 80, 300 remain; with a total of 150 the result is 0. Without a
// roster nothing is subtracted.
void BuildLayerController::setNewSoldierRetain() {
    int led = 0;
    if (engine::Array* generals = Singleton<GeneralListModel>::instance()->getAllGeneralInfoByState(false))
        for (engine::Object* o : *generals) {
            auto* general = dynamic_cast<GeneralModel*>(o);
            if (!general) break;
            led = ReplyNumber::add(led, general->getTakeNum());
        }
    BarracksController* barracks = Singleton<BarracksController>::instance();
    barracks->setNewRetainSoldieSum(std::max(0, ReplyNumber::subtract(barracks->getAllSoldierNum(), led)));
}
