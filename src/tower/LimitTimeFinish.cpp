/*
 * Shows the outcome of a timed war and starts either the next attempt or the return to the city.
 * create builds the panel with both figures at 0; initWithData must follow, since it supplies the
 * figures and the war id that onBtnContinue sends. An accepted reply passes through
 * onReceiveEnterBattle into a new battle, while a refusal and the back button both end in
 * backCity.
 */
#include "tower/LimitTimeFinish.h"

#include "battle/rules/BattleControllerEx.h"
#include "battle/scenes/BattleGlobal.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/NodePlace.h"
#include "ui/PanelLayout.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"

LimitTimeFinish* LimitTimeFinish::create() {
    return engine::create<LimitTimeFinish>(&LimitTimeFinish::init);
}

bool LimitTimeFinish::init() {
    if (!BaseView::init()) return false;
    setPanelTouch(PanelTouchMode::Modal);
    if (!build({"LimitTimeFinish",
                "battle/limit_time_finish.ccbi",
                {named(label(m_pLabelStaticHurt, "m_pLabelStaticHurt", nullptr, {16, 26})),
                 named(label(m_pLabelHurt, "m_pLabelHurt", nullptr, {LabelLook::kLabelDefaultSize, 28})),
                 named(label(m_pLabelStaticLostSoldier, "m_pLabelStaticLostSoldier", nullptr, {16, 26})),
                 named(label(m_pLabelLostSoldier, "m_pLabelLostSoldier", nullptr,
                             {LabelLook::kLabelDefaultSize, 28})),
                 named(node(m_pNodeContinue, "m_pNodeContinue")),
                 named(node(m_pNodeBackCity, "m_pNodeBackCity"))},
                PanelLayout::Load::Owned}))
        return false;
    const std::string sheet = ResourcePath::getResourcePath("skin1024_768/battle_ui.plist");
    // Builds a labelled button and hangs it on its holder. A button that cannot be created gives
    // null and leaves the holder empty; the panel still opens.
    const auto make = [&](const char* key, engine::SEL_CallFunc action, engine::Node* holder) -> XButton* {
        XButton* b =
            XButton::create(text(key), this, action, "battle_btnbg2UnSelect.png", "battle_btnbg2Select.png",
                            "battle_btnbg2Disable.png", sheet.c_str(), 0, 110, 49);
        if (!b) return nullptr;
        b->setLabelColor(style()->getColorValue(35));
        // Centred on its holder.
        placeByCentre(b, engine::Point());
        if (holder) holder->addChild(b);
        return b;
    };
    m_pContinue =
        make("limit_time_continue", callfunc_selector(LimitTimeFinish::onBtnContinue), m_pNodeContinue);
    m_pBack =
        make("limit_time_back_city", callfunc_selector(LimitTimeFinish::onBtnBackCity), m_pNodeBackCity);
    if (m_pLabelStaticHurt) m_pLabelStaticHurt->setString(text("limit_time_hurt").c_str());
    if (m_pLabelStaticLostSoldier)
        m_pLabelStaticLostSoldier->setString(text("limit_time_lost_soldier").c_str());
    // Placeholder figures, so that the labels never show the layout's own text before initWithData
    // runs.
    setHurt(0);
    setLostSoldier(0);
    return true;
}

// A null or incomplete result is accepted: the losses then count as 0, while the damage and the
// war id are still taken over.
void LimitTimeFinish::initWithData(engine::Dictionary* result, int damage, int warId) {
    m_pResult = result;
    m_damage = damage;
    m_warId = warId;
    int lost = 0;
    auto* body = result ? dynamic_cast<engine::Dictionary*>(result->objectForKey("body")) : nullptr;
    auto* first = body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("0")) : nullptr;
    if (auto* expend = first ? dynamic_cast<engine::Dictionary*>(first->objectForKey("Expend")) : nullptr)
        for (engine::DictElement* e : *expend) {
            // The keys play no part, and only strings and integers are summed: "120" under one key
            // and 30 under another give 150. A nested dictionary or array is passed over.
            if (dynamic_cast<engine::String*>(e->getObject()) ||
                dynamic_cast<engine::Integer*>(e->getObject()))
                lost = ReplyNumber::add(lost, ReplyNumber::intOf(e->getObject()));
        }
    m_lost = lost;
    setHurt(damage);
    setLostSoldier(lost);
}

void LimitTimeFinish::setHurt(int n) {
    if (m_pLabelHurt) m_pLabelHurt->setString(std::to_string(n).c_str());
}

void LimitTimeFinish::setLostSoldier(int n) {
    if (m_pLabelLostSoldier) m_pLabelLostSoldier->setString(std::to_string(n).c_str());
}

void LimitTimeFinish::onBtnContinue() {
    engine::Dictionary* params = engine::Dictionary::create();
    // The id comes from initWithData; before that call it would be 0.
    params->setObject(engine::Integer::create(m_warId), "WarId");
    request(kEnterRequest, params, callfuncO_selector(LimitTimeFinish::onReceiveEnterBattle),
            {.refused = callfuncO_selector(LimitTimeFinish::onRefused), .spinner = true, .battle = true});
}

void LimitTimeFinish::onRefused(engine::Object*) {
    battleController()->backCity();
}

void LimitTimeFinish::onReceiveEnterBattle(engine::Object* reply) {
    // Entering the battle may tear down the scene this panel lies on, so it holds itself until the
    // call returns.
    engine::RefPtr<LimitTimeFinish> hold(this);
    if (engine::Dictionary* body = NetReply::body(reply))
        body->setObject(engine::String::create(std::to_string(m_warId)), "LimitTimeWarId");
    BattleGlobal::enterBattleOnReply(kBattleServiceSceneLimitTime, reply, "timed war");
}

void LimitTimeFinish::onBtnBackCity() {
    battleController()->backCity();
}
