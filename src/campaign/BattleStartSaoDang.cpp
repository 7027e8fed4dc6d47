#include "campaign/BattleStartSaoDang.h"

#include "campaign/CampaignLook.h"

#include "battle/scenes/BattleGlobal.h"
#include "battle/scenes/WarModel.h"
#include "campaign/RewardListItem.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "inventory/model/BackPackModelList.h"
#include "net/base/NetReply.h"
#include "resources/LanguageManager.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/xSlider.h"

namespace {
using namespace campaign_look;
constexpr float kSliderHeight = 55;

XButton* makeButton(BaseView* panel, engine::Node* place, const char* key, engine::SEL_CallFunc action) {
    XButton* button = XButton::create(panel->text(key), panel, action, 0, 110, 38, 2, 0);
    if (!button) return nullptr;
    if (place) button->setPosition(place->getPosition());
    panel->addChild(button);
    return button;
}
int intOf(const engine::Object* value) {
    if (auto* box = dynamic_cast<const engine::Integer*>(value)) return box->getValue();
    if (auto* text = dynamic_cast<const engine::String*>(value)) return text->intValue();
    return 0;
}
} // namespace

BattleStartSaoDang* BattleStartSaoDang::create() {
    return engine::create<BattleStartSaoDang>(&BattleStartSaoDang::initView);
}

int BattleStartSaoDang::roundsFor(int points, int cost) {
    if (points <= 0) return 0;
    if (cost <= 0) return kRoundCap;
    return points / cost;
}

bool BattleStartSaoDang::initView() {
    if (!BaseView::init()) return false;
    on("117", callfuncO_selector(BattleStartSaoDang::dropOut));
    const LabelLook caption{15, 26};
    const LabelLook value{15, 28};
    if (!build({"BattleStartSaoDang",
                "BattleStartSaoDang.ccbi",
                {node(m_pButtonPlace, "1/2"), node(m_pStartView, "1/3"), node(m_pFightView, "1/4"),
                 label(m_pCostValue, "1/3/1", nullptr, value),
                 label(m_pRoundsTitle, "1/3/2", "saodangNumTile", caption), node(m_pSliderPlace, "1/3/3"),
                 label(m_pCostTitle, "1/3/4", "saodangCostTile", caption),
                 label(m_pRoundsValue, "1/3/5", nullptr, value), label(m_pName, "1/3/6", nullptr, {20, 45}),
                 label(m_pFightName, "1/4/3", nullptr, {20, 45}),
                 label(m_pNotice, "1/4/5", nullptr, {20, 45})}}))
        return false;
    setPanelTouch(PanelTouchMode::ModalCloseOutside);
    return true;
}

void BattleStartSaoDang::setData(WarModel* war) {
    m_pWar = war;
    if (!war) return;
    if (m_pStartView) m_pStartView->setVisible(true);
    if (m_pFightView) m_pFightView->setVisible(false);
    const int base = 100 * war->getStoryId() + (war->getCampaignModel() == 2 ? 10000 : 0);
    const std::string name =
        text("WarName" + std::to_string(war->getStoryId()) + "0" + std::to_string(war->getWarId() - base));
    for (engine::LabelTTF* l : {m_pName, m_pFightName})
        if (l) l->setString(name.c_str());
    const int most = roundsFor(service()->getRestPoint(), war->getNeedPoint());
    m_rounds = most >= 1 ? 1 : 0;
    if (m_pSliderPlace && (m_pSlider = xSlider::create())) {
        m_pSlider->setSize(m_pSliderPlace->getContentSize().width, kSliderHeight);
        m_pSlider->setPosition(m_pSliderPlace->getPosition());
        m_pSlider->setCallBack(this, slider_selector(BattleStartSaoDang::finishDrag),
                               slider_selector(BattleStartSaoDang::upDateValue));
        m_pSlider->setUnit(1);
        m_pSlider->setBtnUnit(1);
        m_pSlider->setRealMaxValue(most);
        m_pSlider->setValue(m_rounds, most);
        m_pStartView->addChild(m_pSlider);
    }
    showRoundsAndCost(m_rounds);
    m_pStart = makeButton(this, m_pButtonPlace, "saodangKaishisao",
                          callfunc_selector(BattleStartSaoDang::startSaoDang));
}

void BattleStartSaoDang::showRoundsAndCost(int rounds) {
    const long long cost = static_cast<long long>(rounds) * (m_pWar ? m_pWar->getNeedPoint() : 0);
    if (m_pRoundsValue) m_pRoundsValue->setString(text("saodangNumValue", {std::to_string(rounds)}).c_str());
    if (m_pCostValue) {
        m_pCostValue->setString(text("saodangCostValue", {std::to_string(cost)}).c_str());
        if (m_pCostTitle)
            m_pCostValue->setPositionX(m_pCostTitle->getPositionX() + m_pCostTitle->getContentSize().width);
    }
}

void BattleStartSaoDang::upDateValue(engine::Object* node, void* flag) {
    auto* value = dynamic_cast<engine::SizeValue*>(node);
    if (value) showRoundsAndCost(static_cast<int>(value->getValue().width));
    if (flag) *static_cast<int*>(flag) = 1;
}

void BattleStartSaoDang::finishDrag(engine::Object* node, void* flag) {
    auto* value = dynamic_cast<engine::SizeValue*>(node);
    if (value && value->getValue().width >= 0)
        m_rounds = static_cast<int>(std::min(value->getValue().width, 1e6f));
    upDateValue(node, flag);
}

void BattleStartSaoDang::startSaoDang() {
    if (m_rounds <= 0) {
        toast("saodangcishuweilingtip");
        return;
    }
    sendStart(nullptr);
}

void BattleStartSaoDang::beginSaoDang(int rounds, engine::Dictionary* params, int) {
    m_rounds = rounds;
    m_openedByPartner = 1;
    if (m_rounds <= 0) {
        toast("saodangcishuweilingtip");
        return;
    }
    sendStart(params);
}

void BattleStartSaoDang::sendStart(engine::Dictionary* extra) {
    if (!m_pWar || isRequestPending()) return;
    m_rows.clear();
    m_recordedEquipment.clear();
    on("111", callfuncO_selector(BattleStartSaoDang::resultBack));
    m_bFinished = false;
    m_bSweeping = true;
    setPanelTouch(PanelTouchMode::Modal);
    if (m_pFightView) m_pFightView->setVisible(true);
    if (m_pNotice) m_pNotice->setString(text("saodangshibaitip").c_str());
    setRound(1);
    if (m_pStart) m_pStart->setVisible(false);
    if (m_pStartView) m_pStartView->setVisible(false);
    if (!m_pStop) {
        m_pStop = makeButton(this, m_pButtonPlace, "cancelSaodang",
                             callfunc_selector(BattleStartSaoDang::stopSaodang));
        if (m_pStop) m_pStop->setTag(300);
        if (m_pStop && (m_pWar->getCampaignModel() == 2 || m_openedByPartner)) m_pStop->setVisible(false);
        if (m_pStop && m_openedByPartner) m_pStop->setEnabled(false);
    }
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(m_pWar->getWarId()), "WarId");
    params->setObject(engine::Integer::create(m_rounds), "SweepTimes");
    if (extra && extra->objectForKey("FriendUserIdList"))
        params->setObject(extra->objectForKey("FriendUserIdList"), "FriendUserIdList");
    request(kStartType, params, callfuncO_selector(BattleStartSaoDang::onSaoDangBack),
            {.refused = callfuncO_selector(BattleStartSaoDang::onSaoDangRefused)});
}

void BattleStartSaoDang::setRound(int n) {
    removeChildByTag(200, true);
    if (engine::LabelTTF* round =
            engine::LabelTTF::create(std::to_string(n).c_str(), SystemStyle::kDefFontName, 24)) {
        if (engine::Node* at = m_pFightView ? m_pFightView->getChildByTag(2) : nullptr)
            round->setPosition(at->getPosition());
        addChild(round, 0, 200);
    }
}

void BattleStartSaoDang::resultBack(engine::Object* push) {
    auto* dict = dynamic_cast<engine::Dictionary*>(push);
    if (!dict || NetReply::flagOf(dict) == 2) return;
    engine::log("BattleStartSaoDang: round %d reported", m_received + 1);
    auto* body = dynamic_cast<engine::Dictionary*>(dict->objectForKey("body"));
    if (!body) return;
    if (body->objectForKey("restPoint")) {
        const int rest = body->valueForKey("restPoint")->intValue();
        service()->setRestPoint(rest);
        Singleton<PlayerInfo>::instance()->setActionPoint(rest);
    }
    engine::Dictionary* first = nullptr;
    if (auto* result = dynamic_cast<engine::Dictionary*>(body->objectForKey("result")))
        for (engine::DictElement* e : *result)
            if ((first = dynamic_cast<engine::Dictionary*>(e->getObject()))) break;
    PlayerInfo* player = Singleton<PlayerInfo>::instance();
    if (first) {
        for (const char* key : {"bReward", "Reward"})
            if (auto* list = dynamic_cast<engine::Array*>(first->objectForKey(key)))
                for (engine::Object* o : *list)
                    if (auto* r = dynamic_cast<engine::Dictionary*>(o))
                        player->updateRes(r->valueForKey("RewardType")->intValue(),
                                          r->valueForKey("GoodsId")->intValue(),
                                          r->valueForKey("GoodsNum")->intValue(), true);
        if (auto* boxes = dynamic_cast<engine::Array*>(first->objectForKey("Reward")))
            for (engine::Object* o : *boxes) {
                auto* r = dynamic_cast<engine::Dictionary*>(o);
                if (!r || r->valueForKey("RewardType")->intValue() != 1) continue;
                if (auto* ids = dynamic_cast<engine::Array*>(r->objectForKey("Gain")))
                    for (engine::Object* id : *ids) {
                        const int equipId = intOf(id);
                        // One record per id: a repeat updates the record already there.
                        m_recordedEquipment.insert(equipId);
                        Singleton<BackPackModelList>::instance()->insertEquipModelByIdAndType(
                            equipId, r->valueForKey("GoodsId")->intValue());
                    }
                break;
            }
    }
    GameEventListener::shareGameEventListener()->dispatcherEvent("SAODANG_UPDATE_REMAIN", nullptr);
    ++m_received;
    if (RewardListItem* row = RewardListItem::create()) {
        row->setRound(m_received);
        row->setData(first, true);
        m_rows.emplace_back(row);
    }
    setRound(m_received + 1);
}

void BattleStartSaoDang::dropOut(engine::Object*) {
    if (!m_bSweeping) return;
    showResultList();
}

void BattleStartSaoDang::onSaoDangBack(engine::Object* reply) {
    m_bFinished = true;
    if (engine::Dictionary* body = NetReply::body(reply))
        if (body->objectForKey("RestPoint")) {
            const int rest = body->valueForKey("RestPoint")->intValue();
            service()->setRestPoint(rest);
            Singleton<PlayerInfo>::instance()->setActionPoint(rest);
        }
    showResultList();
}

void BattleStartSaoDang::onSaoDangRefused(engine::Object* reply) {
    m_bFinished = true;
    m_bSweeping = false;
    if (auto* dict = dynamic_cast<engine::Dictionary*>(reply))
        Singleton<LanguageManager>::instance()->printMessageByServerMsg(dict);
    showResultList();
    // A refused start may be tried again.
    if (m_pStart) {
        m_pStart->setVisible(true);
        m_pStart->setEnabled(true);
    }
    if (m_pStartView) m_pStartView->setVisible(true);
    setPanelTouch(PanelTouchMode::ModalCloseOutside);
}

void BattleStartSaoDang::stopSaodang() {
    request(kStopType, nullptr, callfuncO_selector(BattleStartSaoDang::onStopSaoDangBack),
            {.refused = callfuncO_selector(BattleStartSaoDang::onStopSaoDangBack)});
}

void BattleStartSaoDang::onStopSaoDangBack(engine::Object* reply) {
    m_bFinished = true;
    if (!NetReply::succeeded(reply))
        if (auto* dict = dynamic_cast<engine::Dictionary*>(reply))
            Singleton<LanguageManager>::instance()->printMessageByServerMsg(dict);
    showResultList();
}

void BattleStartSaoDang::showResultList() {
    if (m_pStop) m_pStop->setVisible(false);
    if (!m_pLeave)
        m_pLeave = makeButton(this, m_pButtonPlace, "leaveSaodang",
                              callfunc_selector(BattleStartSaoDang::leaveSaoDang));
    if (m_pLeave) m_pLeave->setTag(122);
}

void BattleStartSaoDang::leaveSaoDang() {
    engine::RefPtr<BattleStartSaoDang> hold(this);
    onFrameClosed();
    removeFromParentAndCleanup(true);
}

void BattleStartSaoDang::onFrameClosed() {
    GameEventListener::shareGameEventListener()->removeEventListener(this, "111");
    BaseView::onFrameClosed();
}
