// The hub's pushes, rewards and general messages.
#include "buildings/BuildLayerController.h"

#include "core/PlayerInfo.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "net/CitySocket.h"
#include "net/base/NetReply.h"

void BuildLayerController::updateFighting() {
    Singleton<CitySocket>::instance()->sendWithType(
        kFightPowerType, this, callfuncO_selector(BuildLayerController::onUpdateFightCallBack), nullptr,
        nullptr);
}

void BuildLayerController::onUpdateFightCallBack(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) {
        engine::log("BuildLayerController: fighting power refused (flag %d)", NetReply::flagOf(reply));
        return;
    }
    // A reply without the value keeps the power it has.
    if (body->objectForKey("P"))
        Singleton<PlayerInfo>::instance()->setFightPower(body->valueForKey("P")->intValue());
}
