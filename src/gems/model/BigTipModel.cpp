/*
 * Turns config tables or a server reply into reward groups whose records share one form.
 * setSelected clears the old groups, loadDate picks a loader by type, and that loader filters its
 * rows and appends groups; getSkyOne and getCount then read the current group. Records are
 * numbered without gaps, so an index below getCount is also a key of the group. The server types
 * need setServerData first, with the data still alive during setSelected, because only a weak
 * pointer is kept.
 */
#include "gems/model/BigTipModel.h"

#include "config/base/TableFile.h"
#include "config/base/TableRow.h"
#include "core/model/BuildListModel.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

using namespace engine;

namespace {
// Brings every source to the same three keys, whatever its own columns are called. The numbers are
// stored as text, so 12 becomes "12".
Dictionary* record(int id, int num, int type) {
    Dictionary* r = Dictionary::create();
    r->setObject(String::create(std::to_string(id)), "GoodsId");
    r->setObject(String::create(std::to_string(num)), "GoodsNum");
    r->setObject(String::create(std::to_string(type)), "GoodsType");
    return r;
}

Dictionary* table(const char* name) {
    return TableFile::readRelative(std::string("config/city/") + name);
}
} // namespace

BigTipModel::BigTipModel() : m_groups(Array::create()) {}

BigTipModel::~BigTipModel() {
    // Empties each group itself, so a group still referenced elsewhere loses its records as well.
    for (Object* g : *m_groups)
        if (auto* group = dynamic_cast<Dictionary*>(g)) group->removeAllObjects();
}

void BigTipModel::appendGroup(Dictionary* group) {
    m_groups->addObject(group);
}

Dictionary* BigTipModel::getGroup(int index) const {
    // The check comes before the cast to unsigned, which would turn -1 into a huge index.
    if (index < 0 || index >= getGroupCount()) return nullptr;
    return dynamic_cast<Dictionary*>(m_groups->objectAtIndex(static_cast<unsigned>(index)));
}

void BigTipModel::setSelected(int groupNumber, BigTipModelType type) {
    // A second selection replaces the first one's groups.
    m_groups->removeAllObjects();
    // The loaders only append, so the clearing above has to come first. The group number is stored
    // unchecked, since getSkyOne compares it with the groups at each read.
    loadDate(type);
    m_groupNumber = groupNumber;
    m_type = type;
}

// typeKey names the field holding the type, which differs between the server forms. A list that is
// not an array adds no group, while an empty array adds an empty one.
void BigTipModel::appendFromArray(Object* list, const char* typeKey) {
    auto* items = dynamic_cast<Array*>(list);
    if (!items) return;
    Dictionary* group = Dictionary::create();
    int key = 0;
    for (Object* o : *items) {
        TableRow row(o);
        if (!row.exists()) continue;
        const engine::Dictionary* d = row.dictionary();
        // The key moves on only for kept items: when the second of three is skipped, the others
        // get "0" and "1".
        group->setObject(record(ReplyNumber::intOf(d, "GoodsId"), ReplyNumber::intOf(d, "GoodsNum"),
                                ReplyNumber::intOf(d, typeKey)),
                         std::to_string(key++));
    }
    appendGroup(group);
}

// Appends to the groups already there; replacing them is left to setSelected.
void BigTipModel::loadDate(BigTipModelType type) {
    Object* server = m_serverData.get();
    switch (type) {
    case BigTipAltarSky:
    case BigTipAltarGround:
        Altar_DataReconstruction(type == BigTipAltarSky ? "1" : "2");
        break;
    case BigTipLuckyBronze:
    case BigTipLuckySilver:
    case BigTipLuckyGold:
        // The enum values are consecutive, so the row follows by subtraction: silver gives 4 - 3 +
        // 1 = "2".
        Lucky_DataReconstruction(std::to_string(type - BigTipLuckyBronze + 1));
        break;
    case BigTipCampThree:
    case BigTipCampTwo:
    case BigTipCampOne:
        // The camp types run backwards, hence the reversed subtraction: BigTipCampThree gives 8 -
        // 6 + 1 = "3" and BigTipCampOne gives "1".
        Camp_DataReconstruction(std::to_string(BigTipCampOne - type + 1));
        break;
    case BigTipServerResult: {
        Dictionary* result = TableRow::child(server, "Result");
        if (!result) break;
        Dictionary* group = Dictionary::create();
        const int n = static_cast<int>(result->count());
        int key = 0;
        for (int i = 0; i < n; ++i) {
            // This form is keyed from 1, so three entries are read as 1, 2 and 3, while the
            // records built from them are numbered from 0.
            TableRow row(TableRow::child(result, i + 1));
            if (!row.exists()) continue;
            group->setObject(record(ReplyNumber::intOf(row.dictionary(), "GoodsId"),
                                    ReplyNumber::intOf(row.dictionary(), "GoodsNum"),
                                    ReplyNumber::intOf(row.dictionary(), "GoodsType")),
                             std::to_string(key++));
        }
        appendGroup(group);
        break;
    }
    case BigTipServerRewardInfo:
        appendFromArray(TableRow(TableRow::child(server, "Result")).object("RewardInfo"), "RewardType");
        break;
    case BigTipServerAwards:
        appendFromArray(TableRow(server).object("Awards"), "RewardType");
        break;
    case BigTipServerBodyResult:
        appendFromArray(TableRow(TableRow::child(server, "body")).object("Result"), "GoodsType");
        break;
    default:
        break;
    }
}

void BigTipModel::Altar_DataReconstruction(const std::string& altarRow) {
    Dictionary* altar = TableRow::child(table("tb_cfg_altar.plist"), altarRow);
    if (!altar) return;
    const int grade = Singleton<BuildListModel>::instance()->getGradebyjiangjunfuLevel();
    const int groups = static_cast<int>(altar->count());
    for (int g = 1; g <= groups; ++g) {
        Dictionary* entries = TableRow::child(altar, g);
        Dictionary* group = Dictionary::create();
        int key = 0;
        // A missing entry counts as having no rows, so the loop is skipped and an empty group
        // results.
        const int n = entries ? static_cast<int>(entries->count()) : 0;
        for (int e = 1; e <= n; ++e) {
            TableRow entry(TableRow::child(entries, e));
            // Only rows whose "RewardLevel" equals the player's grade are kept; there is no
            // fallback to a nearby grade.
            if (!entry.exists() || entry.integer("RewardLevel") != grade) continue;
            group->setObject(
                record(entry.integer("ItemId"), entry.integer("AwardNum"), entry.integer("AwardQuality")),
                std::to_string(key++));
        }
        // Appended even when no row matched. Leaving an empty group out would shift the later
        // ones, and group number n would no longer sit at index n - 1.
        appendGroup(group);
    }
}

void BigTipModel::Lucky_DataReconstruction(const std::string& boxRow) {
    Dictionary* box = TableRow::child(table("tb_cfg_club_box.plist"), boxRow);
    if (!box) return;
    Dictionary* group = Dictionary::create();
    const int n = static_cast<int>(box->count());
    int key = 0;
    for (int i = 0; i < n; ++i) {
        // Box rows are keyed from 0, unlike the altar's: five rows are read as 0 to 4.
        TableRow row(TableRow::child(box, i));
        // A row without "Ratio" reads 0 and is therefore dropped too.
        if (!row.exists() || row.integer("Ratio") < 1) continue;
        group->setObject(record(row.integer("GoodsId"), row.integer("GoodsNum"), row.integer("RewardType")),
                         std::to_string(key++));
    }
    appendGroup(group);
}

void BigTipModel::Camp_DataReconstruction(const std::string& campRow) {
    Dictionary* camp = TableRow::child(table("tb_cfg_gift_camp.plist"), campRow);
    if (!camp) return;
    Dictionary* group = Dictionary::create();
    const int n = static_cast<int>(camp->count());
    int key = 0;
    // Keyed from 0 like the box rows, but without a ratio filter. The single group built here is
    // the current one for any group number, through the fallback in getSkyOne.
    for (int i = 0; i < n; ++i) {
        TableRow row(TableRow::child(camp, i));
        if (!row.exists()) continue;
        group->setObject(record(row.integer("GoodsId"), row.integer("GoodsNum"), row.integer("RewardType")),
                         std::to_string(key++));
    }
    appendGroup(group);
}

Dictionary* BigTipModel::getSkyOne() const {
    if (getGroupCount() == 0) return nullptr;
    // Converts the number counted from 1 to an index: with four groups, 3 gives index 2, while 0
    // or 7 falls through to the first group.
    if (m_groupNumber >= 1 && m_groupNumber <= getGroupCount()) return getGroup(m_groupNumber - 1);
    return getGroup(0);
}

int BigTipModel::getCount() const {
    Dictionary* group = getSkyOne();
    // 0 stands both for no group and for an empty one, so callers can use it directly as the upper
    // bound of an index.
    return group ? static_cast<int>(group->count()) : 0;
}
