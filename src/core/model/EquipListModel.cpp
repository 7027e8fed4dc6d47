/*
 * Keeps the player's equipment in one dictionary keyed by id, and the blacksmith's goods in
 * separate arrays. Login data and granted pieces both end in insertEquipModel, which checks the id
 * and does the storing. Changes to which ids are stored are reported to SortKeyStamp, so that an
 * order sorted earlier can be recognised as outdated.
 */
#include "core/model/EquipListModel.h"

#include "config/GoodsConfig.h"
#include "core/base/PlayerPort.h"
#include "engine/Log.h"

// Which equipment is owned under which id is a sort key of the bag: every change of it counts.
EquipListModel::EquipListModel() : m_pEquips(engine::Dictionary::create()) {
    SortKeyStamp::keyWritten();
}

EquipListModel::~EquipListModel() {
    SortKeyStamp::keyWritten();
}

bool EquipListModel::insertEquipModel(EquipModel* record) {
    // The upper limit is there because lookups take a signed int: an id of 2147483648 could be
    // stored but never asked for.
    if (!record || record->getEquipId() == 0 || record->getEquipId() > 0x7fffffffu) {
        engine::log("EquipListModel: a record without an id is not stored");
        return false;
    }
    const intptr_t key = static_cast<intptr_t>(record->getEquipId());
    // The record may be the very one already stored under this key, with the dictionary holding
    // its last reference. Without this extra reference the removal below could destroy it before
    // it is stored again.
    engine::RefPtr<EquipModel> keep(record);
    m_pEquips->removeObjectForKey(key);
    m_pEquips->setObject(record, key);
    SortKeyStamp::keyWritten();
    return true;
}

void EquipListModel::insertEquipModelByIdAndType(int id, int type) {
    if (id <= 0) {
        engine::log("EquipListModel: equipment id %d is not stored", id);
        return;
    }
    engine::Dictionary* row = type > 0 ? goods()->getEquipCfgDicByType(static_cast<unsigned>(type)) : nullptr;
    if (EquipModel* held = getEquipModelById(id)) {
        held->setEquipType(type);
        // The temporary record is built only for its price, so the sale factor is applied just as
        // for a new piece. Without a row the old price stays.
        if (row) held->setPrice(EquipModel::createByConfig(row, true)->getPrice());
        return;
    }
    EquipModel* record = nullptr;
    if (row) {
        record = EquipModel::createByConfig(row, true);
    } else {
        engine::log("EquipListModel: equipment type %d has no table row; stored with no bonuses", type);
        record = EquipModel::createZeroModel();
    }
    if (!record) return;
    // Both ways of building leave owner and id at 0, and the blank has type 0 too. The id must be
    // set before insertEquipModel, which refuses 0.
    record->setEquipType(type);
    record->setOwnerId(static_cast<unsigned int>(playerPort().getID()));
    record->setEquipId(static_cast<unsigned int>(id));
    insertEquipModel(record);
}

void EquipListModel::removeEquipModelById(int id) {
    if (id > 0) m_pEquips->removeObjectForKey(static_cast<intptr_t>(id));
    SortKeyStamp::keyWritten();
}

EquipModel* EquipListModel::getEquipModelById(int id) const {
    if (id <= 0) return nullptr;
    // Only insertEquipModel stores here, and only records.
    return static_cast<EquipModel*>(m_pEquips->objectForKey(static_cast<intptr_t>(id)));
}

int EquipListModel::getEquipTypeById(int id) const {
    EquipModel* equip = getEquipModelById(id);
    return equip ? equip->getEquipType() : 0;
}

void EquipListModel::initByBackgroundData(const engine::Array* equipments) {
    if (!equipments) return;
    int skipped = 0;
    for (engine::Object* item : *equipments) {
        auto* info = dynamic_cast<engine::Dictionary*>(item);
        EquipModel* record = info ? EquipModel::create(info) : nullptr;
        // The same test as in insertEquipModel, made here first so that bad entries are counted
        // into one log line instead of logging one each.
        if (!record || record->getEquipId() == 0 || record->getEquipId() > 0x7fffffffu) {
            ++skipped;
            continue;
        }
        insertEquipModel(record);
    }
    if (skipped) engine::log("EquipListModel: %d equipment entries without an id passed over", skipped);
}

void EquipListModel::getAllNotApparelEquips(engine::Array* out) const {
    if (!out) return;
    for (const engine::DictElement* e : *m_pEquips) {
        auto* record = dynamic_cast<EquipModel*>(e->getObject());
        if (record && e->getIntKey() > 0 && record->getGeneralId() == 0) out->addObject(record);
    }
}

engine::Array* EquipListModel::getEquipsOfGeneral(unsigned int generalId) const {
    engine::Array* out = engine::Array::create();
    for (const engine::DictElement* e : *m_pEquips) {
        auto* record = dynamic_cast<EquipModel*>(e->getObject());
        // Unworn pieces carry general id 0, so without the test for 0 a call with 0 would return
        // all of them.
        if (record && generalId != 0 && record->getGeneralId() == generalId) out->addObject(record);
    }
    return out;
}

void EquipListModel::initBaseShopEquipInfo() {
    // Fetched once and kept; if the result was null, the next call asks again.
    if (!m_pBaseShop) m_pBaseShop = goods()->getBaseEquipModel();
}

void EquipListModel::setBlacksmithShopInfo(const engine::Array* sold) {
    initBaseShopEquipInfo();
    // A new array is filled on each call, so the sold pieces are never added to m_pBaseShop and do
    // not pile up from call to call. With a null list the shop holds just the base models.
    engine::Array* shop = engine::Array::create();
    if (m_pBaseShop) shop->addObjectsFromArray(m_pBaseShop.get());
    if (sold)
        for (engine::Object* item : *sold)
            if (auto* info = dynamic_cast<engine::Dictionary*>(item))
                if (EquipModel* record = EquipModel::create(info)) shop->addObject(record);
    m_pShop = shop;
}
