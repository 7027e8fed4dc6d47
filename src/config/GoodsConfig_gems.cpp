// GoodsConfig: the gem and equipment gem rows, and the gem sale costs the login configuration carries.
#include "config/GoodsConfig.h"

#include "config/TreasureConfig.h"
#include "config/TreasureData.h"
#include "config/base/TableRow.h"
#include "core/model/NewTreasureModel.h"
#include "engine/Create.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"

// Gem ids are looked up in two tables: this method and getNewTreasureProp read m_gemFile, while
// the TreasureData getters and getTreasureReward read m_equipGemFile. A row in one says nothing
// about the other.
TreasureConfig* GoodsConfig::getTreasureConfigByType(int gemId) {
    return TreasureConfig::createByCfg(TableRow::child(m_gemFile.load(), gemId));
}

// The model is returned even without a row, with null passed to retainData, so a result that is
// not null does not prove that the gem exists.
NewTreasureModel* GoodsConfig::getNewTreasureProp(int gemId) {
    auto* model = engine::create<NewTreasureModel>();
    model->retainData(TableRow::child(m_gemFile.load(), gemId));
    return model;
}

engine::Dictionary* GoodsConfig::getEquipGemCfgDicBytype(int gemId) {
    return TableRow::child(m_equipGemFile.load(), gemId);
}

// Builds a new record on each call. setTreasureGemIdAndType relies on this when it writes a gem's
// own id into the record and keeps it.
TreasureData* GoodsConfig::getEquipGemCfgBytype(int gemId) {
    engine::Dictionary* row = getEquipGemCfgDicBytype(gemId);
    if (!row) return nullptr;
    auto* data = engine::create<TreasureData>();
    data->setGemCfg(row);
    return data;
}

engine::Array* GoodsConfig::getTreasureReward(int gemId) {
    TableRow row(TableRow::child(m_equipGemFile.load(), gemId));
    engine::Array* out = engine::Array::create();
    for (const char* key : {"SplitId1", "SplitId2"}) {
        std::string value = row.text(key);
        out->addObject(engine::String::create(value.empty() ? "0" : value));
    }
    return out;
}

// Effect ids of 0 or less are left out, so a text's position does not tell its effect slot:
// effects 4, 0 and 9 give two texts, with that of 9 at index 1.
engine::Array* GoodsConfig::getNewTreasureGemPropByType(int gemId) {
    engine::Array* out = engine::Array::create();
    TreasureData* gem = getEquipGemCfgBytype(gemId);
    if (!gem) return out;
    LanguageManager* language = texts();
    for (int effect : {gem->getGemEffectId1(), gem->getGemEffectId2(), gem->getGemEffectId3()})
        if (effect > 0) out->addObject(engine::String::create(language->getTreasureGemEffectByType(effect)));
    return out;
}

// Null drops the stored configuration, after which getTreasureGemSaleCost answers null for any
// grade.
void GoodsConfig::setTreasureGemSaleCost(engine::Dictionary* config) {
    if (config)
        m_pServerSettings->setObject(config, "Config");
    else
        m_pServerSettings->removeObjectForKey("Config");
}

// With "GemSaleCost" holding "3" -> ["1", "500"], grade 3 gives CostType "1" and CostNum "500",
// and grade 4 gives null.
engine::Dictionary* GoodsConfig::getTreasureGemSaleCost(int grade) {
    engine::Dictionary* costs =
        TableRow::child(TableRow::child(m_pServerSettings.get(), "Config"), "GemSaleCost");
    if (!costs) return nullptr;
    for (engine::DictElement* e : *costs) {
        // A dictionary is keyed by integers or by texts, and the key must be read with the
        // matching call. Both forms end as an int to compare with the grade.
        const int key = costs->keyKind() == engine::Dictionary::KeyKind::Int
                            ? ReplyNumber::saturated(e->getIntKey())
                            : TableRow::toInt(e->getStrKey());
        if (key != grade) continue;
        // An entry that is not an array leaves pair null, which counts as a short entry: the grade
        // is found and both texts are empty.
        auto* pair = dynamic_cast<engine::Array*>(e->getObject());
        engine::Dictionary* out = engine::Dictionary::create();
        engine::Object* type = pair && pair->count() > 0 ? pair->objectAtIndex(0) : nullptr;
        engine::Object* num = pair && pair->count() > 1 ? pair->objectAtIndex(1) : nullptr;
        // A short entry gives empty texts, read as 0.
        out->setObject(type ? type : engine::String::create(""), "CostType");
        out->setObject(num ? num : engine::String::create(""), "CostNum");
        return out;
    }
    return nullptr;
}
