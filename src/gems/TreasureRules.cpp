/*
 * Holds the gem rules as functions that keep no state of their own; prices and gem rows come from
 * goods(), general qualities from GeneralConfigList. Both sorts pair each record with two number
 * keys and hand the pairs to ranked. materialMeets decides whether a gem may join a merge or a
 * refining. The previews build a new record of the expected result and leave the gems they are
 * given unchanged.
 */
#include "gems/TreasureRules.h"

#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "config/GoodsConfig.h"
#include "core/model/NewTreasureModel.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"

#include <algorithm>
#include <climits>

namespace {
struct Ranked {
    engine::Object* object;
    int first;
    int second;
};

// Stable by both keys, higher first: the order of an exchange sort that swaps only a lower neighbour.
engine::Array* ranked(std::vector<Ranked>& items) {
    // Equal pairs compare false both ways, as a strict order requires, and so keep their places.
    // Keys (3,1), (5,2), (3,4) come out as (5,2), (3,4), (3,1).
    std::stable_sort(items.begin(), items.end(), [](const Ranked& a, const Ranked& b) {
        return a.first != b.first ? a.first > b.first : a.second > b.second;
    });
    engine::Array* out = engine::Array::createWithCapacity(static_cast<unsigned int>(items.size()));
    for (const Ranked& r : items)
        out->addObject(r.object);
    return out;
}

// Gives the number of records to read: a count of 20 over 12 records gives 12, while a null array
// or a count below 1 gives 0, from which the sorts return an empty array.
int usable(engine::Array* records, int count) {
    if (!records || count < 1) return 0;
    return std::min(count, static_cast<int>(records->count()));
}

// An unknown general type counts as quality 0, so its record sorts behind those of positive
// quality.
int generalQuality(int generalType) {
    GeneralConfig* config = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType);
    return config ? config->getQuality() : 0;
}

// Copies the shown values into a new record, so the source, which may be a row of the gem table,
// is not marked as a preview. Null values still give a record with its id and the preview mark.
// Stars and property ids are not copied here; a merge's ids come from matchedIds.
NewTreasureModel* previewRecord(const NewTreasureModel* values, int firstId, int secondId) {
    NewTreasureModel* preview = engine::create<NewTreasureModel>();
    if (values) {
        preview->setAddForce(values->getAddForce());
        preview->setAddLeader(values->getAddLeader());
        preview->setAddWit(values->getAddWit());
        preview->setAddSpeed(values->getAddSpeed());
        preview->setAdvanceNum(values->getAdvanceNum());
        preview->setGemGrade(values->getGemGrade());
        preview->setGemSort(values->getGemSort());
        preview->setGemType(values->getGemType());
    }
    // The greater id + 1, kept within 32 bits.
    const int greater = std::max(firstId, secondId);
    preview->setGemId(greater == INT_MAX ? greater : greater + 1);
    preview->setPreview(true);
    return preview;
}
} // namespace

GradeWord TreasureRules::gradeWordOf(int stars) {
    switch (stars) {
    case 1:
    case 2:
        return {"normal1", 2};
    case 3:
    case 4:
        return {"normal2", 3};
    case 5:
    case 6:
        return {"normal3", 4};
    case 7:
    case 8:
    case 9:
        return {"normal4", 5};
    // Stars of 0 end up here, and keepInRange allows 0, so callers must expect a null key.
    default:
        return {nullptr, 2};
    }
}

engine::Array* TreasureRules::sortByQualityAndLevel(engine::Array* records, int count) {
    std::vector<Ranked> items;
    const int n = usable(records, count);
    items.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // An object of another type is not dropped: it stays in the result with both keys 0. The
        // quality is looked up once per record here, not on each comparison.
        auto* record = dynamic_cast<NewTreasureModel*>(records->objectAtIndex(static_cast<unsigned int>(i)));
        items.push_back({records->objectAtIndex(static_cast<unsigned int>(i)),
                         record ? generalQuality(record->getGeneralType()) : 0,
                         record ? record->getGeneralLevel() : 0});
    }
    return ranked(items);
}

engine::Array* TreasureRules::sortByJieAndQuality(engine::Array* records, int count) {
    std::vector<Ranked> items;
    const int n = usable(records, count);
    items.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        engine::Object* object = records->objectAtIndex(static_cast<unsigned int>(i));
        auto* record = dynamic_cast<NewTreasureModel*>(object);
        items.push_back({object, record ? record->getGemGrade() : 0, record ? record->getProNum() : 0});
    }
    return ranked(items);
}

// Two ids match when they share their hundreds. Base {101, 203, 305} with other {204, 107, 109}
// gives {107, 204, 0}: the break stops 101 at 107, its first match, and 305 finds none. Matches
// close up to the front, so a result's position need not be its base id's position.
std::vector<int> TreasureRules::matchedIds(const std::vector<int>& base, const std::vector<int>& other) {
    std::vector<int> out;
    for (int a : base) {
        for (int b : other) {
            if (a / 100 == b / 100) {
                out.push_back(std::max(a, b));
                break;
            }
        }
    }
    out.resize(std::max(out.size(), base.size()), 0);
    return out;
}

const NewTreasureModel* TreasureRules::mergeBase(const NewTreasureModel* first,
                                                 const NewTreasureModel* second) {
    // With one gem missing the other is the base; with both missing the result is null.
    if (!first || !second) return first ? first : second;
    return first->getProNum() >= second->getProNum() ? first : second;
}

NewTreasureModel* TreasureRules::mergePreview(const NewTreasureModel* first, const NewTreasureModel* second) {
    if (!first || !second) return nullptr;
    const NewTreasureModel* base = mergeBase(first, second);
    // The result's values come from the next type's row: a base of type 23 reads row 24. The test
    // for INT_MAX keeps the addition from overflowing.
    const int next = base->getGemType() == INT_MAX ? base->getGemType() : base->getGemType() + 1;
    NewTreasureModel* row = goods()->getNewTreasureProp(next);
    return previewRecord(row, first->getGemId(), second->getGemId());
}

NewTreasureModel* TreasureRules::refinePreview(const NewTreasureModel* main,
                                               const NewTreasureModel* material) {
    if (!main || !material) return nullptr;
    return previewRecord(main, main->getGemId(), material->getGemId());
}

int TreasureRules::costOf(const engine::Dictionary* table, int grade, int kind) {
    return GoodsConfig::newTreasureCostOf(table, grade, kind);
}

int TreasureRules::refineCost(int grade) {
    // Reads the table that TreasureReplies::readSlots stores under the same name; a grade without
    // an entry costs 0.
    return costOf(goods()->getNewTreasureSaleDic("RefinedCost"), grade, kScoinKind);
}

int TreasureRules::salePrice(int grade) {
    return goods()->getNewTreasureCost("SaleCost", grade, kCopperKind);
}

// The least material grade rises with the main gem's: main 3 needs 1, main 6 needs 2, main 7 needs
// 3. There is no upper limit on the material, and a main gem below grade 2 takes none.
bool TreasureRules::refineBandMeets(int a, int b) {
    if (a >= 2 && a <= 3) return b >= 1;
    if (a >= 4 && a <= 6) return b >= 2;
    if (a >= 7) return b >= 3;
    return false;
}

bool TreasureRules::materialMeets(const NewTreasureModel* record, int mode, const NewTreasureModel* other,
                                  const char** refusal) {
    const char* unused = nullptr;
    // Writes go to the caller's pointer, or to a local when none was given, so the branches below
    // need no null test. Clearing it first leaves null on each accepting return.
    const char*& why = refusal ? *refusal : unused;
    why = nullptr;
    if (!record || record->getGemType() < 1 || mode < kModeFirst || mode > kModeMaterial) {
        why = "";
        return false;
    }
    // A merge leads to the next grade, so grade 9 is the highest that may enter one. Refining
    // modes skip this test and can take grade 10.
    if ((mode == kModeFirst || mode == kModeSecond) && record->getGemGrade() > kMaxGrade - 1) {
        why = "TresureMaxGrade";
        return false;
    }
    // The partner's key: 1 pairs with 2 for a merge, 3 with 4 for a refining. A value above 2
    // therefore means refining.
    const int otherKey = mode == kModeFirst ? 2 : mode == kModeSecond ? 1 : mode == kModeMain ? 4 : 3;
    if (!other || other->getGemType() < 1) {
        // With no partner chosen yet, only a main gem of grade 1 or lower is refused, because
        // refineBandMeets would turn down any material for it.
        if (mode == kModeMain && record->getGemGrade() <= 1) {
            why = "twoRefined";
            return false;
        }
        return true;
    }
    if (otherKey > 2) {
        // In mode 4 the other record is the main gem: at grade 5 it accepts this record at grade 2
        // and refuses it at grade 1.
        if (refineBandMeets(other->getGemGrade(), record->getGemGrade())) return true;
        why = "noMeetRefined";
        return false;
    }
    // Stars are not compared, so two gems accepted for a merge may differ in them; mergeBase then
    // chooses between the two by stars.
    if (record->getGemGrade() == other->getGemGrade() && record->getGemSort() == other->getGemSort() &&
        record->getGemType() == other->getGemType() && record->getGemGrade() <= kMaxGrade - 1)
        return true;
    why = "MaterialNoMeet";
    return false;
}
