#include "smithy/Inheritance.h"

#include "buildings/model/BuildListModel.h"
#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "generals/model/GeneralListModel.h"
#include "inventory/model/EquipListModel.h"
#include "inventory/model/EquipModel.h"
#include "inventory/model/EquipReplyReader.h"
#include "inventory/views/EquipSkillQualityColor.h"
#include "net/base/NetReply.h"
#include "resources/LanguageManager.h"
#include "smithy/UniversalBackpackModel.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XCustomButton.h"

#include <string>

namespace {
constexpr int kGoldCurrency = 1;
constexpr int kShortColour = 1006;

BuildListModel* choice() {
    return Singleton<BuildListModel>::instance();
}

UniversalBackpackModel* picker() {
    return Singleton<UniversalBackpackModel>::instance();
}

int partOf(const EquipModel* piece) {
    EquipConfig* row =
        Singleton<GoodsConfig>::instance()->getEquipCfgByType(static_cast<unsigned>(piece->getEquipType()));
    return row ? row->getEquipPart() : 0;
}
} // namespace

Inheritance* Inheritance::create() {
    return engine::create<Inheritance>(&Inheritance::initView);
}

Inheritance::~Inheritance() {
    if (!Singleton<UniversalBackpackModel>::hasInstance()) return;
    picker()->setUpdateDate1(0);
    picker()->setUpdateDate2(0);
}

bool Inheritance::initView() {
    if (!BaseView::init()) return false;
    if (!build({"Inheritance",
                "Inheritance.ccbi",
                {
                    label(m_pOldLevel, "8", nullptr, {16, 28}),
                    label(m_pNewLevel, "9", nullptr, {16, 1002}),
                    label(m_pTip, "10", "inheritanceTip", {14, 26}),
                    label(m_pFee, "11", nullptr, {16, 28}),
                    button(m_pInheritBtn, "12", callfunc_selector(Inheritance::onInherit),
                           ButtonSkins::kConfirm),
                }}))
        return false;
    choice()->setChuan(false);
    choice()->setCheng(false);
    choice()->setSource(0);
    choice()->setTar(0);
    showPreview();
    callGeneralInfo();
    return true;
}

int Inheritance::fee() {
    return static_cast<int>(Singleton<Global>::instance()->getGoldDiscount(
        static_cast<float>(Singleton<Global>::instance()->getDivertCost())));
}

void Inheritance::callGeneralInfo() {
    send(kGeneralsType, this, callfuncO_selector(Inheritance::getGeneralInfo), engine::Dictionary::create(),
         nullptr);
}

void Inheritance::getGeneralInfo(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return;
    Singleton<GeneralListModel>::instance()->updateGeneralListInfo(
        dynamic_cast<engine::Array*>(body->objectForKey("Generals")));
}

bool Inheritance::choosePassOn(int equipId) {
    EquipModel* piece = Singleton<EquipListModel>::instance()->getEquipModelById(equipId);
    if (!piece || (choice()->getCheng() && choice()->getTar() == equipId)) return false;
    choice()->setChuan(true);
    choice()->setSource(equipId);
    choice()->setChuanEquipID(equipId);
    choice()->setEquipPartChuan(partOf(piece));
    choice()->setEquipTypeChuan(piece->getEquipType());
    choice()->setGeneralIDChuan(static_cast<int>(piece->getGeneralId()));
    picker()->setUpdateDate1(equipId);
    picker()->setcost(piece);
    showPreview();
    return true;
}

bool Inheritance::chooseReceiving(int equipId, bool worn) {
    EquipModel* piece = Singleton<EquipListModel>::instance()->getEquipModelById(equipId);
    if (!piece || (choice()->getChuan() && choice()->getSource() == equipId)) return false;
    choice()->setCheng(true);
    choice()->setTar(equipId);
    choice()->setChengEquiID(equipId);
    choice()->setEquipPartCheng(partOf(piece));
    choice()->setEquipTypeCheng(piece->getEquipType());
    choice()->setGeneralIDCheng(static_cast<int>(piece->getGeneralId()));
    choice()->setObj(piece);
    picker()->setIsBackPack(worn);
    picker()->setUpdateDate2(equipId);
    showPreview();
    return true;
}

int Inheritance::getAfterLevel() const {
    EquipModel* to = Singleton<EquipListModel>::instance()->getEquipModelById(choice()->getTar());
    if (!to) return 0;
    picker()->setStrengtheningLV(to);
    return picker()->getStrengtheningLV();
}

bool Inheritance::canInherit() const {
    EquipModel* to = Singleton<EquipListModel>::instance()->getEquipModelById(choice()->getTar());
    return choice()->getChuan() && choice()->getCheng() && to && picker()->getcost() > 0 &&
           getAfterLevel() > to->getStrengthenLv();
}

void Inheritance::showPreview() {
    const bool gold = Singleton<Global>::instance()->getDivertCostType() == kGoldCurrency;
    if (m_pFee) {
        m_pFee->setString(gold ? std::to_string(fee()).c_str() : "error");
        // The fee shown is the one tested and coloured.
        const bool shortPurse = Singleton<PlayerInfo>::instance()->getGold() - fee() < 0;
        EquipSkillQualityColor::style(m_pFee, {16, shortPurse ? kShortColour : 28});
    }
    EquipModel* to = Singleton<EquipListModel>::instance()->getEquipModelById(choice()->getTar());
    if (m_pOldLevel) m_pOldLevel->setString(to ? std::to_string(to->getStrengthenLv()).c_str() : "");
    if (m_pNewLevel)
        m_pNewLevel->setString(to && choice()->getChuan() ? std::to_string(getAfterLevel()).c_str() : "");
    if (m_pInheritBtn) m_pInheritBtn->setEnabled(canInherit());
}

void Inheritance::onInherit() {
    if (!canInherit()) return;
    if (Singleton<PlayerInfo>::instance()->getGold() - fee() < 0) {
        Singleton<PopUpViewManager>::instance()->showGoldNotEnough();
        return;
    }
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(getAfterLevel()), "AfterLevel");
    params->setObject(engine::Integer::create(picker()->getcost()), "FromCost");
    params->setObject(engine::Integer::create(choice()->getSource()), "From");
    params->setObject(engine::Integer::create(choice()->getTar()), "To");
    request(kInheritType, params, callfuncO_selector(Inheritance::getServerInfo),
            {.button = m_pInheritBtn, .refused = callfuncO_selector(Inheritance::onRefused)});
}

void Inheritance::getServerInfo(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    EquipReplyReader::readInheritance(body, choice()->getSource(), choice()->getTar());
    const int cost = body ? body->valueForKey("Cost")->intValue() : 0;
    PlayerInfo* player = Singleton<PlayerInfo>::instance();
    player->setGold(player->getGold() - cost);
    choice()->setChuan(false);
    choice()->setCheng(false);
    choice()->setEquipPartChuan(0);
    choice()->setEquipPartCheng(0);
    picker()->setcost(nullptr);
    showPreview();
}

void Inheritance::onRefused(engine::Object* reply) {
    auto* dict = dynamic_cast<engine::Dictionary*>(reply);
    auto* message = dict ? dynamic_cast<engine::Dictionary*>(dict->objectForKey("message")) : nullptr;
    if (message) Singleton<LanguageManager>::instance()->printMessageByServerMsg(dict);
    showPreview();
}
