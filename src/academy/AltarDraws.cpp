/*
 * Sends the draw requests of both altars and settles each accepted answer with the player's data
 * before the matching panel hears of it. drawSky and drawGround build the parameters and share
 * send; the reply comes back to that altar's handler, which looks up the panel, passes a refusal
 * on, or charges the Mcoin. The ground handler also books equipment or gold. The panel is told
 * last, so from its callback it can read both the charged amount and getMcoinBeforeCharge.
 */
#include "academy/AltarDraws.h"

#include "academy/AcademyViewIds.h"
#include "academy/GroundAltar.h"
#include "academy/SkyAltar.h"
#include "config/AltarConfig.h"
#include "config/AltarConfigList.h"
#include "core/PlayerInfo.h"
#include "core/model/BackPackModelList.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestDesk.h"

using namespace engine;

namespace {
// Null when the cast finds no panel of type T, so the handlers test the result before each use and
// settle the draw either way.
template <class T> T* openPanel(int viewId) {
    return dynamic_cast<T*>(panels()->getPanelById(viewId));
}
} // namespace

// A zero or negative cost leaves the amount as it is, so it cannot raise it. With 50 Mcoin a cost
// of 20 gives 30, and a cost of 80 gives 0.
int AltarDraws::mcoinAfter(int mcoin, int cost) {
    if (cost <= 0) return mcoin;
    return mcoin > cost ? mcoin - cost : 0;
}

AltarDraws::AltarDraws() : m_pDesk(RefPtr<RequestDesk>::adopt(new RequestDesk(this))) {}

AltarDraws::~AltarDraws() = default;

void AltarDraws::drawSky(int buildingId, int grade) {
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(buildingId), "BuildingId");
    params->setObject(Integer::create(SkyAltar::kAltarType), "AltarType");
    params->setObject(Integer::create(grade), "Grade");
    // The grade rides with the draw: the altar shows a late answer as the draw it was, whatever mode the
    // player has chosen meanwhile.
    send(params, callfuncO_selector(AltarDraws::onGetSkyAwardCallBack), Integer::create(grade));
}

void AltarDraws::drawGround(int buildingId) {
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(buildingId), "BuildingId");
    params->setObject(Integer::create(GroundAltar::kAltarType), "AltarType");
    send(params, callfuncO_selector(AltarDraws::onGetGroundAwardCallBack));
}

// The same handler is registered for acceptance and refusal, which is why both callbacks test
// NetReply::succeeded before they change anything.
void AltarDraws::send(Dictionary* params, engine::SEL_CallFuncO handler, Object* data) {
    // Every draw goes as asked (the altar panel keeps its own time-out) and the panel says a refusal.
    m_pDesk->request(kDrawType, params, handler,
                     {.refused = handler, .quiet = true, .data = data, .alongside = true});
}

void AltarDraws::charge(Object* reply) {
    PlayerInfo* player = ::player();
    // Read before setMcoin, or the amount before the draw would be lost.
    m_mcoinBefore = player->getMcoin();
    player->setMcoin(mcoinAfter(player->getMcoin(), ReplyNumber::intOf(NetReply::body(reply), "Cost")));
}

void AltarDraws::onGetSkyAwardCallBack(Object* reply) {
    // Holds the reply until the handler returns, whatever the panel does with it.
    RefPtr<Object> keep(reply);
    SkyAltar* panel = openPanel<SkyAltar>(ViewIds::kSkyAltar);
    if (!NetReply::succeeded(reply)) {
        if (panel) panel->onDrawRefused(reply);
        return;
    }
    charge(reply);
    if (panel) panel->onGetAwardCallBack(reply);
}

void AltarDraws::onGetGroundAwardCallBack(Object* reply) {
    RefPtr<Object> keep(reply);
    GroundAltar* panel = openPanel<GroundAltar>(ViewIds::kDitan);
    if (!NetReply::succeeded(reply)) {
        if (panel) panel->onDrawRefused(reply);
        return;
    }
    charge(reply);
    Dictionary* body = NetReply::body(reply);
    const int type = ReplyNumber::intOf(body, "AwardType");
    AltarConfig* row = Singleton<AltarConfigList>::instance()->getAltarList(
        GroundAltar::kAltarType, type, ReplyNumber::intOf(body, "AwardId"));
    auto* result = body ? dynamic_cast<Dictionary*>(body->objectForKey("Result")) : nullptr;
    if (row && (type == 1 || type == 2)) {
        const int gained = ReplyNumber::intOf(result, "GainId");
        // An AwardNum of 3 inserts the item three times with the same GainId; the second limit
        // ends the loop after 100 however large the row's number is.
        for (int i = 0; i < row->getAwardNum() && i < 100; ++i)
            bag()->insertEquipModelByIdAndType(gained, row->getItemId());
    } else if (row && type == 5) {
        if (!panel) engine::log("黄金需要");
        PlayerInfo* player = ::player();
        player->setGold(ReplyNumber::add(player->getGold(), row->getAwardNum()));
    }
    // Told after the bag and gold have changed, so the panel's callback sees the player with the
    // award.
    if (panel) panel->onGetAwardCallBack(reply);
}
