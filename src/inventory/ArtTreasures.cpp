#include "inventory/ArtTreasures.h"

#include "buildings/BuildLayerController.h"
#include "city/CityContext.h"
#include "config/GoodsConfig.h"
#include "config/TreasureData.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "generals/model/GeneralListModel.h"
#include "generals/model/GeneralModel.h"
#include "inventory/model/BackPackModel.h"
#include "inventory/model/BackPackModelList.h"
#include "net/base/NetReply.h"
#include "resources/LanguageManager.h"
#include "ui/PanelLayout.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
constexpr int kTreasureKind = 10;

GoodsConfig* goods() {
    return Singleton<GoodsConfig>::instance();
}

BackPackModelList* bag() {
    return Singleton<BackPackModelList>::instance();
}

engine::Dictionary* ids(int generalId, int equipId) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(generalId), "GeneralId");
    params->setObject(engine::Integer::create(equipId), "EquipId");
    return params;
}
} // namespace

ArtTreasures* ArtTreasures::create() {
    return engine::create<ArtTreasures>(&ArtTreasures::initView);
}

ArtTreasures::~ArtTreasures() {
    if (BuildLayerController* hub = CityContext::hasInstance()
                                        ? Singleton<CityContext>::instance()->getBuildLayerController()
                                        : nullptr)
        hub->updateFighting();
}

bool ArtTreasures::initView() {
    if (!BaseView::init()) return false;
    m_pTreasures = engine::Array::create();
    m_pGenerals = engine::Array::create();
    return build({"ArtTreasures",
                  "ChangeTreasures.ccbi",
                  {
                      label(m_pName, "1", nullptr, {18, 32}),
                      label(m_pPropTitle, "11", "tressureProp", {17, 32}),
                      label(m_pMine, "13", "myTreasure", {17, 32}),
                      label(m_pTreasureName, "14", nullptr, {16, 26}),
                  }}) != nullptr;
}

void ArtTreasures::refresh() {
    const int shown = Singleton<PlayerInfo>::instance()->getGeneralCurIndex();
    if (shown >= 0) m_current = shown;
    if (m_pTreasures->count() == 0 && m_pGenerals->count() == 0) {
        Singleton<Global>::instance()->setequipValue(1);
        engine::Dictionary* params = engine::Dictionary::create();
        params->setObject(engine::Integer::create(kTreasureKind), "GoodsType");
        params->setObject(engine::Integer::create(1), "GetGenerals");
        send(kBagType, this, callfuncO_selector(ArtTreasures::toGetOwnUserGeneralOrbagMess), params, nullptr);
        return;
    }
    updateprop();
    rebuildList(false);
}

void ArtTreasures::toGetOwnUserGeneralOrbagMess(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return;
    GeneralListModel* roster = Singleton<GeneralListModel>::instance();
    roster->updateGeneralListInfo(dynamic_cast<engine::Array*>(body->objectForKey("Generals")));
    bag()->setNewEquipOrTreasureData(body);
    engine::Array* all = roster->getAllGeneralInfoByState(false);
    m_pGenerals = all ? all : engine::Array::create();
    rebuildList(true);
    updateprop();
}

GeneralModel* ArtTreasures::getCurrentGeneral() const {
    if (m_current < 0 || m_current >= static_cast<int>(m_pGenerals->count())) return nullptr;
    return dynamic_cast<GeneralModel*>(m_pGenerals->objectAtIndex(static_cast<unsigned>(m_current)));
}

TreasureData* ArtTreasures::getWornTreasure() const {
    GeneralModel* general = getCurrentGeneral();
    return general && general->getGeneralId() > 0
               ? goods()->getNewTreasureDataByGeneralId(general->getGeneralId())
               : nullptr;
}

void ArtTreasures::selectGeneral(int index) {
    if (index < 0 || index >= static_cast<int>(m_pGenerals->count())) return;
    m_current = index;
    Singleton<PlayerInfo>::instance()->setGeneralCurIndex(index);
    updateprop();
}

void ArtTreasures::updateprop() {
    GeneralModel* general = getCurrentGeneral();
    // An empty roster: the empty state.
    if (m_pName)
        m_pName->setString(
            (general ? Singleton<LanguageManager>::instance()->getGeneralNameByType(general->getGeneralType())
                     : std::string())
                .c_str());
    TreasureData* worn = getWornTreasure();
    if (m_pTreasureName) m_pTreasureName->setString((worn ? worn->getGemName() : std::string()).c_str());
}

void ArtTreasures::rebuildList(bool complete) {
    m_pTreasures->removeAllObjects();
    engine::Array* entries = bag()->getGoodsInfobyGoodType(kTreasureKind);
    if (!entries) return;
    for (engine::Object* item : *entries) {
        auto* entry = static_cast<BackPackModel*>(item);
        if (complete && !goods()->getNewTreasureDataByGemId(entry->getGoodsId()))
            goods()->setTreasureGemIdAndType(entry->getGoodsId(), entry->getEquipType());
        if (TreasureData* owned = goods()->getNewTreasureDataByGemId(entry->getGoodsId()))
            entry->setQuality(owned->getGemQuality());
        entry->setIsGou(false);
        entry->setIsShowIcon(false);
        m_pTreasures->addObject(entry);
    }
    sortBag();
}

void ArtTreasures::sortBag() {
    std::vector<engine::RefPtr<engine::Object>> list;
    for (engine::Object* o : *m_pTreasures)
        list.emplace_back(o);
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return static_cast<BackPackModel*>(a.get())->getQuality() >
               static_cast<BackPackModel*>(b.get())->getQuality();
    });
    m_pTreasures->removeAllObjects();
    for (const auto& o : list)
        m_pTreasures->addObject(o.get());
}

void ArtTreasures::updatebagTabel() {
    rebuildList(false);
}

void ArtTreasures::toClickEquip(engine::Object* object) {
    auto* entry = dynamic_cast<BackPackModel*>(object);
    GeneralModel* general = getCurrentGeneral();
    if (!entry || !general) return;
    TreasureData* owned = goods()->getNewTreasureDataByGemId(entry->getGoodsId());
    TreasureData* row = owned ? goods()->getEquipGemCfgBytype(owned->getEquipType()) : nullptr;
    const int needed = row ? row->getAdvanceNum() : 0;
    if (general->getAdvanceNum() < needed) {
        toast("gradeCanPut", {std::to_string(needed)});
        return;
    }
    m_pendingTreasure = entry->getGoodsId();
    m_pendingGeneral = general->getGeneralId();
    const bool swap = getWornTreasure() != nullptr;
    request(kPutOnType, ids(m_pendingGeneral, m_pendingTreasure),
            swap ? callfuncO_selector(ArtTreasures::onChangeHaveEquipCallBack)
                 : callfuncO_selector(ArtTreasures::onChangeNoEquipCallBack),
            {.refused = callfuncO_selector(ArtTreasures::onRefused)});
}

void ArtTreasures::onRefused(engine::Object* reply) {
    removeChildByTag(kTipTag, true);
    Singleton<LanguageManager>::instance()->printMessageByServerMsg(dynamic_cast<engine::Dictionary*>(reply));
}

void ArtTreasures::updateGeneralModelByInfo(engine::Dictionary* body) {
    auto* info = body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("GeneralInfo")) : nullptr;
    if (!info || info->count() == 0) return;
    Singleton<GeneralListModel>::instance()->updateGeneralModelByInfo(info);
    engine::Array* all = Singleton<GeneralListModel>::instance()->getAllGeneralInfoByState(false);
    if (all) m_pGenerals = all;
}

void ArtTreasures::onChangeNoEquipCallBack(engine::Object* reply) {
    removeChildByTag(kTipTag, true);
    bag()->removeWarBookOrTreasure(m_pendingTreasure, kTreasureKind);
    if (TreasureData* owned = goods()->getNewTreasureDataByGemId(m_pendingTreasure))
        owned->setGeneralId(m_pendingGeneral);
    updateGeneralModelByInfo(NetReply::body(reply));
    rebuildList(false);
    updateprop();
}

void ArtTreasures::onChangeHaveEquipCallBack(engine::Object* reply) {
    removeChildByTag(kTipTag, true);
    bag()->removeWarBookOrTreasure(m_pendingTreasure, kTreasureKind);
    if (TreasureData* old = goods()->getNewTreasureDataByGeneralId(m_pendingGeneral)) {
        old->setGeneralId(0);
        bag()->insertWarBookOrTreasure(old->getEquipId(), kTreasureKind, old->getEquipType());
    }
    if (TreasureData* owned = goods()->getNewTreasureDataByGemId(m_pendingTreasure))
        owned->setGeneralId(m_pendingGeneral);
    updateGeneralModelByInfo(NetReply::body(reply));
    rebuildList(false);
    updateprop();
}

void ArtTreasures::toChangeEquip(engine::Object* object) {
    auto* record = dynamic_cast<TreasureData*>(object);
    if (!record || record->getGeneralId() <= 0) return;
    m_pTakingOff = record;
    request(kTakeOffType, ids(record->getGeneralId(), record->getEquipId()),
            callfuncO_selector(ArtTreasures::onChangeEquipCallBack),
            {.refused = callfuncO_selector(ArtTreasures::onRefused)});
}

void ArtTreasures::onChangeEquipCallBack(engine::Object* reply) {
    removeChildByTag(kTipTag, true);
    if (TreasureData* record = m_pTakingOff.get()) {
        bag()->insertWarBookOrTreasure(record->getEquipId(), kTreasureKind, record->getEquipType());
        record->setGeneralId(0);
    }
    m_pTakingOff = nullptr;
    updateGeneralModelByInfo(NetReply::body(reply));
    updatebagTabel();
    updateprop();
}
