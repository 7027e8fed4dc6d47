/*
 * Turns a shop reply body into four dictionaries keyed by decimal text and answers lookups on
 * them. setShopReply passes the three record arrays through one shared template, then has the
 * numbered shop list rebuilt from the catalogue and the sold goods. The catalogue size stored
 * during that rebuild marks where the sold goods begin, so getBaseEquipInfo answers null until
 * setShopListInfo has run.
 */
#include "core/model/RepoGoodsModelList.h"

#include "config/GoodsConfig.h"
#include "core/model/EquipModel.h"
#include "core/model/RepoGoodsModel.h"
#include "core/model/TreasureModel.h"
#include "core/model/WarbookModel.h"
#include "engine/Log.h"

#include <string>

namespace {
// One record per dictionary element of list, under the decimal text of its id (above 0 only).
template <class Record, class Make> void fill(engine::Dictionary* map, const engine::Array* list, Make make) {
    // Emptied ahead of the null test, so that a missing array still clears the records of the
    // previous reply.
    map->removeAllObjects();
    if (!list) return;
    for (engine::Object* item : *list) {
        auto* info = dynamic_cast<engine::Dictionary*>(item);
        Record* record = info ? make(info) : nullptr;
        if (!record || static_cast<long long>(record->getEquipId()) <= 0) continue;
        const std::string key = std::to_string(record->getEquipId());
        // The earlier record under this key is taken out first, so the result does not rest on how
        // setObject treats a key already present.
        map->removeObjectForKey(key);
        map->setObject(record, key);
    }
}
} // namespace

RepoGoodsModelList::RepoGoodsModelList()
    : m_pShopList(engine::Dictionary::create()), m_pEquips(engine::Dictionary::create()),
      m_pWarBooks(engine::Dictionary::create()), m_pTreasures(engine::Dictionary::create()) {}

RepoGoodsModelList::~RepoGoodsModelList() = default;

void RepoGoodsModelList::setShopReply(const engine::Dictionary* body) {
    const char* const keys[] = {"Equip", "WarBook", "Treasure"};
    engine::Array* lists[3] = {};
    for (int i = 0; i < 3; ++i) {
        // A value that is not an array fails the cast and is logged and treated like a missing
        // one; a null body logs all three keys.
        lists[i] = body ? dynamic_cast<engine::Array*>(body->objectForKey(keys[i])) : nullptr;
        if (!lists[i]) engine::log("RepoGoodsModelList: the shop list came without \"%s\"", keys[i]);
    }
    setEquipsList(lists[0]);
    setWarBookList(lists[1]);
    setTreasureList(lists[2]);
    setShopListInfo(body ? body->objectForKey("Sale") : nullptr);
}

void RepoGoodsModelList::setShopListInfo(const engine::Object* sale) {
    m_pShopList->removeAllObjects();
    engine::Array* catalogue = goods()->getBaseEquipModel();
    // With 12 catalogue entries and 2 sold goods this is 12: the catalogue takes positions "0" to
    // "11", the sold goods "12" and "13".
    m_baseCount = catalogue ? static_cast<int>(catalogue->count()) : 0;
    int position = 0;
    if (catalogue)
        for (engine::Object* item : *catalogue) {
            RepoGoodsModel* entry = RepoGoodsModel::create();
            entry->setGoodsType(1);
            // The cast is unchecked, so the catalogue must hold nothing but EquipModel objects.
            entry->setGoodsId(static_cast<EquipModel*>(item)->getEquipType());
            m_pShopList->setObject(entry, std::to_string(position++));
        }
    auto* sold = dynamic_cast<const engine::Dictionary*>(sale);
    if (!sold) return;
    for (const engine::DictElement* e : *sold)
        if (auto* info = dynamic_cast<engine::Dictionary*>(e->getObject()))
            m_pShopList->setObject(RepoGoodsModel::create(info), std::to_string(position++));
}

void RepoGoodsModelList::setEquipsList(const engine::Array* list) {
    fill<EquipModel>(m_pEquips.get(), list,
                     [](const engine::Dictionary* d) { return EquipModel::create(d); });
}

void RepoGoodsModelList::setWarBookList(const engine::Array* list) {
    fill<WarbookModel>(m_pWarBooks.get(), list,
                       [](const engine::Dictionary* d) { return WarbookModel::create(d); });
}

void RepoGoodsModelList::setTreasureList(const engine::Array* list) {
    fill<TreasureModel>(m_pTreasures.get(), list,
                        [](const engine::Dictionary* d) { return TreasureModel::create(d); });
}

RepoGoodsModel* RepoGoodsModelList::getShopInfo(const std::string& position) const {
    return dynamic_cast<RepoGoodsModel*>(m_pShopList->objectForKey(position));
}

RepoGoodsModel* RepoGoodsModelList::getShopInfo(int position) const {
    return position < 0 ? nullptr : getShopInfo(std::to_string(position));
}

EquipModel* RepoGoodsModelList::getBaseEquipInfo(int index) const {
    // Tested against the size at the last rebuild, so the position of a sold good gives null, and
    // then against the table fetched now, whose size need not be the same.
    if (index < 0 || index >= m_baseCount) return nullptr;
    engine::Array* catalogue = goods()->getBaseEquipModel();
    if (!catalogue || index >= static_cast<int>(catalogue->count())) return nullptr;
    return static_cast<EquipModel*>(catalogue->objectAtIndex(static_cast<unsigned>(index)));
}

EquipModel* RepoGoodsModelList::getEquipsInfo(int id) const {
    // The key must be written as fill writes it, in plain decimal text.
    return dynamic_cast<EquipModel*>(m_pEquips->objectForKey(std::to_string(id)));
}

WarbookModel* RepoGoodsModelList::getWarBookInfo(int id) const {
    return dynamic_cast<WarbookModel*>(m_pWarBooks->objectForKey(std::to_string(id)));
}

// Walks the positions up to the shop count, which works because they have no gaps. The result is
// the shop entry, not the TreasureModel kept in the treasure map.
RepoGoodsModel* RepoGoodsModelList::getTreasureInfo(int goodsId) const {
    for (int i = 0, n = getShopCount(); i < n; ++i)
        if (RepoGoodsModel* entry = getShopInfo(i); entry && entry->getGoodsId() == goodsId) return entry;
    return nullptr;
}
