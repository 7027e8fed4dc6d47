/*
 * Carries an action-point purchase through three static steps that keep no state of their own.
 * offer shows the dialog, whose confirm callback is expected to call send; send names the handler
 * for the reply, and that handler passes the reply to apply. Prices, points and the purchase count
 * live in the campaign service, and apply also copies the remaining points to the player.
 */
#include "campaign/PointPurchase.h"

#include "campaign/CampaignLook.h"
#include "net/base/ReplyNumber.h"

#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "ui/BaseView.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "widgets/XButton.h"

#include <string>

using namespace campaign_look;

void PointPurchase::offer(engine::Object* target, engine::SEL_CallFunc confirm) {
    BattleServiceController* points = service();
    if (points->getCanBuy() != 1) return panelToast("bunenggoumaixingdonglitip");
    Tip::showTip(panelText("yaohuafeijinbeigoumai",
                           {std::to_string(points->getCost()), std::to_string(points->getActNum())}),
                 target, confirm, nullptr, nullptr, false);
}

void PointPurchase::send(BaseView* panel, XButton* button, engine::SEL_CallFuncO handler) {
    // Gold is compared on confirming, not in offer, so the dialog can open for a player who cannot
    // pay. Gold equal to the price is enough: 50 against 50 goes out.
    if (player()->getGold() < service()->getCost()) return panels()->showGoldNotEnough();
    // Any answer comes back to the handler; the button is off while the purchase is out and on again at
    // its reply or its time-out; a purchase that did not go leaves it on.
    panel->request(kBuyType, nullptr, handler, {.refused = handler, .textButton = button, .stores = true});
}

bool PointPurchase::apply(engine::Object* reply, XButton* button, engine::LabelTTF* points) {
    // Done before the reply is judged, because send uses the same handler for refusals and the
    // button must come back then too.
    if (button) button->setEnabled(true);
    engine::Dictionary* body = NetReply::body(reply);
    if (!NetReply::succeeded(reply)) {
        engine::log("购买失败!");
        return false;
    }
    BattleServiceController* campaign = service();
    // Read before the service is changed below, so the gold event carries the cost as it stood
    // before this reply; a price of 20 is sent as -20.
    const int price = campaign->getCost();
    if (body) {
        // A key missing from the body keeps the stored value. The remaining points are held by
        // both the service and the player, so both are set together.
        if (body->objectForKey("RestPoint")) {
            const int rest = ReplyNumber::intOf(body, "RestPoint");
            campaign->setRestPoint(rest);
            player()->setActionPoint(rest);
        }
        if (body->objectForKey("CanBuy")) campaign->setCanBuy(ReplyNumber::intOf(body, "CanBuy"));
    }
    // writePoints reads the service, so it has to follow setRestPoint to show the new number.
    writePoints(points);
    GameEventListener::shareGameEventListener()->dispatcherEvent("player_update_gold_event",
                                                                 engine::Integer::create(-price));
    campaign->setBuyTime(ReplyNumber::add(campaign->getBuyTime(), 1));
    return true;
}

void PointPurchase::writePoints(engine::LabelTTF* points) {
    if (points)
        points->setString(
            (std::to_string(service()->getRestPoint()) + "/" + std::to_string(service()->getTotalPoint()))
                .c_str());
}
