/*
 * Applies equipment replies to the equipment records and the bag, which refer to a piece by the
 * same id and have to stay in step. Used-up pieces leave both through one helper, and a forged
 * piece enters both. Parts of a body that are missing or of the wrong type are treated as absent.
 * The return values tell the caller what was changed, or that the bag has to be requested again.
 */
#include "inventory/model/EquipReplyReader.h"

#include "config/base/TableRow.h"
#include "core/model/BackPackModelList.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "core/model/GeneralModel.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "generals/model/GeneralListModel.h"
#include "net/base/ReplyNumber.h"

namespace {
EquipListModel* equips() {
    return Singleton<EquipListModel>::instance();
}

// Removes from both places at once: a bag entry left without its record would be dropped from the
// sorted equipment grid while still sitting in the bag.
void removePiece(int id) {
    equips()->removeEquipModelById(id);
    bag()->removeEquip(id);
}

// Level and the four bonuses of a piece from a server state dictionary.
bool takeState(int id, const engine::Object* state) {
    EquipModel* record = equips()->getEquipModelById(id);
    TableRow r(state);
    // Checked before the first write, so a missing record or state leaves the piece exactly as it
    // was.
    if (!record || !r) return false;
    record->setStrengthenLv(ReplyNumber::intOf(r.dictionary(), "StrengthenLevel"));
    record->setForce(ReplyNumber::intOf(r.dictionary(), "EnhanceForce"));
    record->setLeader(ReplyNumber::intOf(r.dictionary(), "EnhanceLeader"));
    record->setSpeed(ReplyNumber::intOf(r.dictionary(), "EnhanceSpeed"));
    record->setWit(ReplyNumber::intOf(r.dictionary(), "EnhanceWit"));
    return true;
}
} // namespace

std::vector<int> EquipReplyReader::idsOf(const engine::Object* object) {
    std::vector<int> ids;
    auto* array = dynamic_cast<const engine::Array*>(object);
    if (!array) return ids;
    for (engine::Object* item : *array) {
        if (!item) continue;
        // Duplicates are kept: 5, 0, 7, 5 gives 5, 7, 5.
        const int id = ReplyNumber::intOf(item);
        if (id > 0) ids.push_back(id);
    }
    return ids;
}

EquipReplyReader::Forge EquipReplyReader::readForge(const engine::Dictionary* body, int forgedType,
                                                    int* forgedId) {
    // Cleared first, so a caller that gets Refetch finds 0 here and not an id from an earlier
    // call.
    if (forgedId) *forgedId = 0;
    const std::vector<int> used = idsOf(body ? body->objectForKey("DelEquips") : nullptr);
    auto* made = body ? dynamic_cast<engine::Array*>(body->objectForKey("SuitPro")) : nullptr;
    // Stays null when the array holds no dictionary; an item of another type does not displace the
    // last dictionary seen.
    engine::Dictionary* last = nullptr;
    if (made)
        for (engine::Object* item : *made)
            if (auto* entry = dynamic_cast<engine::Dictionary*>(item)) last = entry;
    TableRow piece(last);
    const int id = ReplyNumber::intOf(piece.dictionary(), "EquipId");
    // The server used the named pieces up whatever else the reply lacks; the bag asked again only adds.
    for (int u : used)
        removePiece(u);
    if (used.empty() || !last || id <= 0) {
        engine::log(
            "EquipReplyReader: a forge reply without its used or forged pieces; asking the bag again");
        return Forge::Refetch;
    }
    // Has to follow the removals: if the forged piece carries the id of a used one, removing
    // afterwards would delete the new record. The insert also replaces any record under this id,
    // so level and properties start fresh.
    equips()->insertEquipModelByIdAndType(id, forgedType);
    if (EquipModel* record = equips()->getEquipModelById(id)) {
        record->setStrengthenLv(ReplyNumber::intOf(piece.dictionary(), "StrengthenLevel"));
        // The property number is both key suffix and slot: with k = 2, "Property2" is stored in
        // slot 2. Values of 0 or below leave the slot unset.
        for (int k = 1; k <= 3; ++k)
            if (const int p = ReplyNumber::intOf(piece.dictionary(), "Property" + std::to_string(k)); p > 0)
                record->SetSkills(p, k);
    }
    // A bag that already lists this piece gets no second entry.
    if (!bag()->getModelByGoodsId(id, 1)) bag()->insertEquip(id);
    if (forgedId) *forgedId = id;
    return Forge::Forged;
}

std::vector<int> EquipReplyReader::readDecompose(const engine::Dictionary* body,
                                                 const std::vector<Sent>& sent) {
    std::vector<int> pieces = idsOf(body ? body->objectForKey("DelEquips") : nullptr);
    // Falls back on the request when the reply names no pieces: sent entries {1, 12}, {10, 7}, {1,
    // 15} give 12 and 15, while 7 is left to the treasure loop below.
    if (pieces.empty())
        for (const Sent& s : sent)
            if (s.kind == 1 && s.id > 0) pieces.push_back(s.id);
    for (int id : pieces)
        removePiece(id);
    // Treasures are taken from the sent list whether or not the reply named equipment.
    for (const Sent& s : sent)
        if (s.kind == 10 && s.id > 0) bag()->removeWarBookOrTreasure(s.id, 10);
    return pieces;
}

bool EquipReplyReader::readReroll(const engine::Dictionary* body, int equipId) {
    EquipModel* record = equips()->getEquipModelById(equipId);
    TableRow change(body ? body->objectForKey("ChangePro") : nullptr);
    if (!record || !change) return false;
    // Becomes true when a property is written, even if the new value equals the old one. False
    // therefore means that nothing was stored.
    bool changed = false;
    for (int k = 1; k <= 3; ++k)
        if (const int p = ReplyNumber::intOf(change.dictionary(), "Property" + std::to_string(k)); p > 0) {
            record->SetSkills(p, k);
            changed = true;
        }
    return changed;
}

bool EquipReplyReader::readInheritance(const engine::Dictionary* body, int fromId, int toId) {
    if (!body) return false;
    // The two results are taken separately on purpose: joining the calls with && would skip the
    // second piece whenever the first one failed.
    const bool from = takeState(fromId, body->objectForKey("FromInfo"));
    const bool to = takeState(toId, body->objectForKey("ToInfo"));
    return from && to;
}

int EquipReplyReader::readBagPieces(const engine::Dictionary* body) {
    auto* gs = body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("GS")) : nullptr;
    if (!gs) return 0;
    int added = 0;
    for (const engine::DictElement* e : *gs) {
        TableRow entry(e->getObject());
        const int id = ReplyNumber::intOf(entry.dictionary(), "GoodsId");
        // A piece that already has a record is passed over, because inserting it again would
        // replace the record and lose its level and properties. This also makes an id repeated
        // within the reply count once.
        if (ReplyNumber::intOf(entry.dictionary(), "GoodsType") != 1 || id <= 0 || equips()->hasEquip(id))
            continue;
        equips()->insertEquipModelByIdAndType(id, ReplyNumber::intOf(entry.dictionary(), "EquipType"));
        ++added;
    }
    return added;
}

int EquipReplyReader::readGeneralInfo(const engine::Dictionary* body, engine::Array* shown) {
    auto* info = body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("GeneralInfo")) : nullptr;
    if (!info || info->count() == 0 || !shown) return -1;
    // Built before the search because its id is what the shown generals are compared with.
    GeneralModel* fresh = GeneralModel::create(info);
    if (!fresh) return -1;
    for (unsigned i = 0; i < shown->count(); ++i) {
        auto* general = dynamic_cast<GeneralModel*>(shown->objectAtIndex(i));
        if (general && general->getGeneralId() == fresh->getGeneralId()) {
            shown->setObject(fresh, i);
            // Reached only after a match, so a result of -1 means that neither the shown list nor
            // the roster was touched.
            Singleton<GeneralListModel>::instance()->updateGeneralModelByInfo(info);
            return static_cast<int>(i);
        }
    }
    return -1;
}
