#include "boss/LegionFightingTip.h"

#include "boss/LegionFightingFortress.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "widgets/XButtonExt.h"

#include <string>

namespace {
constexpr int kButtonOffset = -101;
} // namespace

LegionFightingTip* LegionFightingTip::create(int cityId, engine::Dictionary* data) {
    return engine::create<LegionFightingTip>(&LegionFightingTip::initView, cityId, data);
}

bool LegionFightingTip::initView(int cityId, engine::Dictionary* data) {
    if (!BaseView::init()) return false;
    m_nSeconds = data ? ReplyNumber::intOf(data, "CdTime") : 0;
    m_nFee = data ? ReplyNumber::intOf(data, "ReliveFee") : 0;
    m_bBusy = false;
    m_nCityId = cityId;
    if (!build({"LegionFightingTip",
                "LegionFightingTip.ccbi",
                {node(m_pSeconds, "1"), label(m_pTitle, "2", nullptr, {20, 1017}),
                 label(m_pFeeLabel, "3", nullptr, {16, 28}), node(m_pBackHolder, "4"),
                 node(m_pReviveHolder, "5")}}))
        return false;
    setPanelInfo();
    createBtn();
    schedule(schedule_selector(LegionFightingTip::updateTime), 1.0f);
    return true;
}

void LegionFightingTip::setPanelInfo() {
    if (m_pTitle) m_pTitle->setString(text("WaitResurrection").c_str());
    m_nFee = global()->getGoldPrice(static_cast<float>(m_nFee));
    if (m_pFeeLabel)
        m_pFeeLabel->setString(text("LegionFightingTipResurrection", {std::to_string(m_nFee)}).c_str());
}

void LegionFightingTip::createBtn() {
    const int priority = PanelTouch::priority(kButtonOffset);
    if ((m_pBack =
             XButtonExt::create(text("backCity"), this, callfuncO_selector(LegionFightingTip::callFuncBtn),
                                engine::Integer::create(kBackToCity), 2, 110, 49, 0, priority)))
        (m_pBackHolder ? m_pBackHolder : static_cast<engine::Node*>(this))->addChild(m_pBack);
    if ((m_pRevive = XButtonExt::create(text("Resurrection"), this,
                                        callfuncO_selector(LegionFightingTip::callFuncBtn),
                                        engine::Integer::create(kRevive), 2, 110, 49, 0, priority)))
        (m_pReviveHolder ? m_pReviveHolder : static_cast<engine::Node*>(this))->addChild(m_pRevive);
}

void LegionFightingTip::updateTime(float) {
    m_nSeconds = ReplyNumber::subtract(m_nSeconds, 1);
    if (m_nSeconds < 0) {
        m_nSeconds = 0;
        // A paid revive under way keeps the tip, whose going would drop the reply that takes the fee:
        // the count stays at 0 and the first tick after the revive's end (a refusal, its time-out)
        // ends the dead state; an accepted revive ends it itself.
        if (isRequestPending()) {
            if (m_pSeconds) m_pSeconds->setString("0");
            return;
        }
        endDeadState();
        return;
    }
    if (m_pSeconds) m_pSeconds->setString(std::to_string(m_nSeconds).c_str());
}

void LegionFightingTip::endDeadState() {
    unschedule(schedule_selector(LegionFightingTip::updateTime));
    // The map removes the tip: nothing of it is used after this call.
    if (auto* map = dynamic_cast<LegionFightingFortress*>(getParent())) map->removeCountdown();
}

void LegionFightingTip::callFuncBtn(engine::Object* data) {
    if (m_bBusy) return;
    auto* which = dynamic_cast<engine::Integer*>(data);
    const int kind = which ? which->getValue() : 0;
    engine::log("LegionFightingTip::callFuncBtn == %d", kind);
    if (kind == kBackToCity) {
        if (auto* map = dynamic_cast<LegionFightingFortress*>(getParent())) map->closePanel();
        m_bBusy = true;
        return;
    }
    if (kind != kRevive) return;
    if (player()->getGold() < m_nFee) {
        toast("noenoughgold");
        return;
    }
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(-m_nCityId), "WorldBoss");
    // Busy until the revival ends, however it ends (told at once when it cannot leave).
    m_bBusy = true;
    request(kReviveRequest, params, callfuncO_selector(LegionFightingTip::NowResurrection),
            {.battle = true, .failed = callfuncO_selector(LegionFightingTip::onRefused), .stores = true});
}

// Refused, unanswered or not sent: the tip takes presses again.
void LegionFightingTip::onRefused(engine::Object*) {
    m_bBusy = false;
}

void LegionFightingTip::NowResurrection(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    const int fee = body ? ReplyNumber::intOf(body, "ReliveFee") : 0;
    // A fee below 0 would be a gift: nothing is added.
    player()->updateGold(engine::Integer::create(-(fee > 0 ? fee : 0)));
    m_bBusy = false;
    endDeadState();
}
