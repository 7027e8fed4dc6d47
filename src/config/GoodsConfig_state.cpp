// GoodsConfig: the item state the server feeds (owned gems, item counts, altar fee, sealed books, mystery
// shop, gem cost dictionaries).
#include "config/GoodsConfig.h"
#include "engine/Array.h"
#include "engine/Create.h"

#include "config/SellPropEquipcfg.h"
#include "config/TreasureData.h"
#include "config/base/TableRow.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"

// Null removes the table of that name, so that later cost look-ups in it give 0 and report nothing
// found.
void GoodsConfig::setNewTreasureSaleDic(engine::Dictionary* dic, const std::string& name) {
    if (dic)
        m_pNewGemSale->setObject(dic, name);
    else
        m_pNewGemSale->removeObjectForKey(name);
}

engine::Dictionary* GoodsConfig::getNewTreasureSaleDic(const std::string& name) {
    return TableRow::child(m_pNewGemSale.get(), name);
}

// Each entry of a server cost dictionary: grade to [kind, cost], each a decimal text or a number.
int GoodsConfig::newTreasureCostOf(const engine::Dictionary* table, int grade, int kind, bool* found) {
    // Cleared before any return, so each path without a match leaves it false. It lets the caller
    // tell a price of 0 from a missing entry.
    if (found) *found = false;
    if (!table) return 0;
    for (const engine::DictElement* entry : *table) {
        if (TableRow::toInt(entry->getStrKey()) != grade) continue;
        auto* pair = dynamic_cast<engine::Array*>(entry->getObject());
        // The size is tested before either element is read. With "3" -> ["2", "500"], grade 3 and
        // kind 2 give 500, while grade 3 and kind 1 pass over the entry and end at 0.
        if (!pair || pair->count() < 2 || ReplyNumber::intOf(pair->objectAtIndex(0)) != kind) continue;
        if (found) *found = true;
        return ReplyNumber::intOf(pair->objectAtIndex(1), ReplyNumber::kPrice);
    }
    return 0;
}

int GoodsConfig::getNewTreasureCost(const std::string& name, int grade, int kind, bool* found) {
    return newTreasureCostOf(getNewTreasureSaleDic(name), grade, kind, found);
}

// Replaces the whole list, and null just empties it. The list is cleared before gems is walked, so
// gems must not be the array that getAllTreasureData returns.
void GoodsConfig::InsertTreasureData(engine::Array* gems) {
    m_pOwnedGems->removeAllObjects();
    if (!gems) return;
    for (engine::Object* entry : *gems) {
        engine::Dictionary* record = TableRow::asDictionary(entry);
        if (!record) continue;
        auto* gem = engine::create<TreasureData>();
        // Has to come before the row look-up, which uses the type this record carries.
        gem->setData(record);
        // A gem type without a row keeps the record's defaults for what the row would give.
        if (TreasureData* row = getEquipGemCfgBytype(gem->getEquipType())) {
            gem->setGemEffectId1(row->getGemEffectId1());
            gem->setGemEffectId2(row->getGemEffectId2());
            gem->setGemEffectId3(row->getGemEffectId3());
            gem->setGemQuality(row->getGemQuality());
            gem->setPrice(row->getPrice());
        }
        m_pOwnedGems->addObject(gem);
    }
}

// Adds one gem to the list without touching the others. Ids or types below 1 and instance ids
// already owned are ignored, so repeating a call does not add the gem twice.
void GoodsConfig::setTreasureGemIdAndType(int gemInstanceId, int gemType) {
    if (gemInstanceId < 1 || gemType < 1) return;
    if (getNewTreasureDataByGemId(gemInstanceId)) return;
    TreasureData* gem = getEquipGemCfgBytype(gemType);
    // A gem type without a row still joins the list, as a blank record that gets its ids, logo
    // path and name below.
    if (!gem) {
        gem = engine::create<TreasureData>();
    }
    gem->setEquipId(gemInstanceId);
    gem->setEquipType(gemType);
    // General id 0 marks the new gem as assigned to no general, so
    // getNewTreasureDataByGeneralId(0) can return it.
    gem->setGeneralId(0);
    gem->setGemlogoPath(Singleton<PathManager>::instance()->getTreasureFilePath(gemType));
    gem->setGemName(texts()->getTreasureNameByType(gemType));
    m_pOwnedGems->addObject(gem);
}

TreasureData* GoodsConfig::getNewTreasureDataByGemId(int gemInstanceId) {
    for (engine::Object* o : *m_pOwnedGems) {
        // The cast is unchecked. It holds because InsertTreasureData and setTreasureGemIdAndType
        // add only TreasureData; another kind of object in this list would break the look-ups.
        auto* gem = static_cast<TreasureData*>(o);
        if (gem->getEquipId() == gemInstanceId) return gem;
    }
    return nullptr;
}

// Returns the first match in list order, even if several gems carry the same general id.
TreasureData* GoodsConfig::getNewTreasureDataByGeneralId(int generalId) {
    for (engine::Object* o : *m_pOwnedGems) {
        auto* gem = static_cast<TreasureData*>(o);
        if (gem->getGeneralId() == generalId) return gem;
    }
    return nullptr;
}

void GoodsConfig::removeTreasureByGemId(int gemInstanceId) {
    if (TreasureData* gem = getNewTreasureDataByGemId(gemInstanceId)) m_pOwnedGems->removeObject(gem);
}

// Stores the count itself rather than adding to it: 5 followed by 3 reads as 3. It is kept as a
// text, the form getPropNumByitemId expects; any other object would read as 0.
void GoodsConfig::setPropNumByitemId(int itemId, int count) {
    m_pItemCounts->setObject(engine::String::create(std::to_string(count)), static_cast<intptr_t>(itemId));
}

int GoodsConfig::getPropNumByitemId(int itemId) {
    auto* count = dynamic_cast<engine::String*>(m_pItemCounts->objectForKey(static_cast<intptr_t>(itemId)));
    return count ? TableRow::toInt(count->getString()) : 0;
}

// Replaces all counts, so an item absent from the body reads 0 afterwards. An entry "1001" -> "7"
// is stored as text "7" under the integer key 1001.
void GoodsConfig::setPropItemNumbody(engine::Dictionary* body) {
    m_pItemCounts->removeAllObjects();
    if (!body) return;
    for (engine::DictElement* e : *body) {
        // Text keys are turned into integers because getPropNumByitemId looks items up by integer.
        const int itemId = body->keyKind() == engine::Dictionary::KeyKind::Int
                               ? ReplyNumber::saturated(e->getIntKey())
                               : TableRow::toInt(e->getStrKey());
        const int count = ReplyNumber::intOf(e->getObject(), ReplyNumber::kCount);
        m_pItemCounts->setObject(engine::String::create(std::to_string(count)),
                                 static_cast<intptr_t>(itemId));
    }
}

// Clearing first means that null leaves no fee behind, and getAltarLandFee then gives null.
void GoodsConfig::setAltarLandFee(engine::Dictionary* fee) {
    m_pAltarFee->removeAllObjects();
    if (fee) m_pAltarFee->setObject(fee, "AltarLandFee");
}

engine::Dictionary* GoodsConfig::getAltarLandFee() {
    return TableRow::child(m_pAltarFee.get(), "AltarLandFee");
}

namespace {
// A sealed book of the server, by what orders it: quality, level, skill id, each in its range.
struct BookRank {
    int quality;
    int level;
    int id;
    explicit BookRank(const engine::Object* book) {
        const engine::Dictionary* d = TableRow::asDictionary(book);
        quality = ReplyNumber::intOf(d, "Quality", ReplyNumber::kCount);
        level = ReplyNumber::intOf(d, "CurLv", ReplyNumber::kCount);
        id = bookId(d);
    }
    // Shared by the ordering and by sellSealedBool, so both read a book's id in the same way and
    // range.
    static int bookId(const engine::Object* book) {
        return ReplyNumber::intOf(TableRow::asDictionary(book), "BookSkillId", ReplyNumber::kId);
    }
    // Quality decides first, then level, then id: quality 3, level 10 is below quality 4, level 1.
    // Books equal in all three are not below each other.
    bool below(const BookRank& o) const {
        return quality < o.quality ||
               (quality == o.quality && (level < o.level || (level == o.level && id < o.id)));
    }
};
} // namespace

// Keeps the list in descending rank by inserting before the first book that ranks below the new
// one. With qualities 5, 3, 3 a book of quality 4 goes to index 1. An equal book lands after those
// already there, and the lowest is appended at the end. This works only while the list is already
// in order.
void GoodsConfig::setSealedBook(engine::Dictionary* book) {
    if (!book) return;
    const BookRank rank(book);
    unsigned int at = 0;
    for (; at < m_pSealedBooks->count(); ++at)
        if (BookRank(m_pSealedBooks->objectAtIndex(at)).below(rank)) break;
    m_pSealedBooks->insertObject(book, at);
}

// Removes every book with the same skill id, whatever its quality or level.
void GoodsConfig::sellSealedBool(engine::Dictionary* book) {
    if (!book) return;
    const int id = BookRank::bookId(book);
    // Runs from the end because a removal shifts the later books, which have then been visited
    // already. The test comes before the decrement takes effect in the body, so index 0 is reached
    // and an empty list is skipped.
    for (unsigned int i = m_pSealedBooks->count(); i-- > 0;)
        if (BookRank::bookId(m_pSealedBooks->objectAtIndex(i)) == id) m_pSealedBooks->removeObjectAtIndex(i);
}

void GoodsConfig::removeAllBook() {
    m_pSealedBooks->removeAllObjects();
}

// Replaces the whole shop. Slots are keyed by the position in the row, not by the key the server
// used, so two rows with one position share a slot and the later one stays. Entries that are not
// dictionaries are skipped.
void GoodsConfig::setMysterious(engine::Dictionary* items) {
    m_pMystery->removeAllObjects();
    if (!items) return;
    for (engine::DictElement* e : *items) {
        engine::Dictionary* row = TableRow::asDictionary(e->getObject());
        if (!row) continue;
        SellPropEquipcfg* slot = SellPropEquipcfg::create(row);
        m_pMystery->setObject(slot, static_cast<intptr_t>(slot->getPosition()));
    }
}

// The position is the one setMysterious took from the record; a position without an offer gives
// null.
SellPropEquipcfg* GoodsConfig::getmysteriousByPosid(int position) {
    return dynamic_cast<SellPropEquipcfg*>(m_pMystery->objectForKey(static_cast<intptr_t>(position)));
}

void GoodsConfig::removeMysterious() {
    m_pMystery->removeAllObjects();
}
