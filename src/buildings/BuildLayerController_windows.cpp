// The hub's windows that it builds itself: the item shop's tabs, the campaign map by view id, the
// general's talk log asked of the server before it shows; the skill books' return road and the
// star-rising answer.
#include "buildings/BuildLayerController.h"

#include "buildings/model/RisingModel.h"
#include "campaign/CampaignViewIds.h"
#include "core/Global.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "friends/FriendsViewIds.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "recruit/RecruitViewIds.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/UiViewIds.h"

#include <string>

void BuildLayerController::openSuperShop(int tab) {
    panels()->open(ViewIds::kResourcePurchase, {.first = tab, .panel = "item shop tabs"});
}

void BuildLayerController::viewShop() {
    // The gold shop and VIP tabs, the gold shop shown first without a request.
    panels()->open(ViewIds::kResourcePurchase, {.panel = "recharge window"});
}

void BuildLayerController::viewCampaignMap(int viewId, int subjectId, engine::Object* object) {
    panels()->removeCloseViewCallBack(ViewIds::kZhanYi);
    panels()->open(viewId, {.first = subjectId, .obj = object});
}

void BuildLayerController::viewTalkLog(int generalId) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(generalId), "GeneralId");
    // A refusal opens nothing and says nothing.
    request(kTalkLogType, params, callfuncO_selector(BuildLayerController::onGetGeneralTalkLog),
            {.quiet = true, .data = engine::String::create(std::to_string(generalId)), .alongside = true});
}

void BuildLayerController::onGetGeneralTalkLog(engine::Object* reply) {
    engine::Dictionary* accepted = NetReply::accepted(reply);
    if (!accepted) return;
    const int generalId = NetReply::dataInt(accepted);
    // The talk log is the visits' panel: opened by its row with the body and the general.
    if (!PanelCatalog::shared().find(ViewIds::kGeneralTalkLog)) {
        engine::log("BuildLayerController: no talk log panel for general %d", generalId);
        return;
    }
    panels()->open(ViewIds::kGeneralTalkLog, PanelArgs{0, generalId, 0, NetReply::body(reply)});
}

void BuildLayerController::toOpenSealedBook() {
    global()->setSealedBookFlag(1);
    panels()->close(ViewIds::kSealedNewBookSelect);
    panels()->open(ViewIds::kSealedNewBook, PanelArgs{0, 0, 0, nullptr});
}

void BuildLayerController::GetOwnUserGeneralMess(engine::Object* reply) {
    if (!NetReply::succeeded(reply)) {
        RequestDesk::showRefusal(reply);
        return;
    }
    if (!RisingModel::anyEligible(reply)) {
        panelToast("noThreeStar");
        return;
    }
    panels()->open(ViewIds::kRisingStar);
}
