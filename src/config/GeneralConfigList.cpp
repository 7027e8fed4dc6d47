/*
 * Loads the generals' tables on demand and answers questions about types, levels, training cost
 * and advancement. A look-up in one of the three record tables first calls its fill method, which
 * returns at once when the table has entries, so callers need no set-up call. Those records are
 * shared by all callers, while the cost and advance look-ups build a new CommonTraincfg from the
 * kept file. The formation helpers stand apart: they work on the slot array passed in.
 */
#include "config/GeneralConfigList.h"

#include "config/CommonTraincfg.h"
#include "config/GeneralConfig.h"
#include "config/GeneralLimitConfig.h"
#include "config/GeneralUpConfig.h"
#include "config/base/TableRow.h"
#include "engine/Random.h"
#include "engine/Value.h"
#include "resources/PathManager.h"

#include <algorithm>
#include <climits>
#include <vector>

GeneralConfigList::GeneralConfigList()
    : m_pGenerals(engine::Dictionary::create()), m_pLevels(engine::Dictionary::create()),
      m_pLimits(engine::Dictionary::create()),
      m_commonTrain(Singleton<PathManager>::instance()->getCommonTrainCfgFile()),
      m_trainTips(Singleton<PathManager>::instance()->getGeneralTrainCfgFile()) {}

GeneralConfigList::~GeneralConfigList() {
    m_pGenerals->removeAllObjects();
    m_pLevels->removeAllObjects();
    m_pLimits->removeAllObjects();
}

void GeneralConfigList::setGeneralListInfo() {
    // Reading again would replace every record, and pointers handed out earlier could then refer
    // to released records. An entry inserted by hand also counts as loaded, so the file is then
    // not read.
    if (m_pGenerals->count() > 0) return;
    engine::RefPtr<engine::Dictionary> file = TableFile::readRelativeHeld("config/city/tb_cfg_general.plist");
    if (!file) return;
    for (engine::DictElement* e : *file)
        if (engine::Dictionary* row = TableRow::asDictionary(e->getObject()))
            insertGeneralInfo(GeneralConfig::create(row));
}

void GeneralConfigList::insertGeneralInfo(GeneralConfig* general) {
    if (general) m_pGenerals->setObject(general, static_cast<intptr_t>(general->getGeneralType()));
}

void GeneralConfigList::setGeneralupListInfo() {
    if (m_pLevels->count() > 0) return;
    engine::RefPtr<engine::Dictionary> file =
        TableFile::readRelativeHeld("config/city/tb_cfg_general_up.plist");
    if (!file) return;
    const int n = static_cast<int>(file->count());
    // Asks for the keys 1 to n instead of walking the file, so the keys must run without gaps:
    // with 1, 2 and 4 the count is 3, level 3 becomes a record of zeros and row 4 is not read.
    for (int level = 1; level <= n; ++level)
        insertGeneralupInfo(GeneralUpConfig::create(TableRow::child(file, level)), level);
}

void GeneralConfigList::insertGeneralupInfo(GeneralUpConfig* level, int levelNumber) {
    if (level) m_pLevels->setObject(level, static_cast<intptr_t>(levelNumber));
}

void GeneralConfigList::setGeneralLimitListInfo() {
    if (m_pLimits->count() > 0) return;
    engine::RefPtr<engine::Dictionary> file = TableFile::readRelativeHeld("config/city/general_Limit.plist");
    if (!file) return;
    for (engine::DictElement* e : *file)
        m_pLimits->setObject(GeneralLimitConfig::create(TableRow::asDictionary(e->getObject())),
                             e->getStrKey());
}

void GeneralConfigList::setComonTrainDic() {
    m_commonTrain.load();
}

void GeneralConfigList::setGeneralTrainInfo() {
    m_trainTips.load();
}

GeneralConfig* GeneralConfigList::getGeneralFromType(int type) {
    setGeneralListInfo();
    return dynamic_cast<GeneralConfig*>(m_pGenerals->objectForKey(static_cast<intptr_t>(type)));
}

GeneralUpConfig* GeneralConfigList::getGeneralFromLevel(int level) {
    setGeneralupListInfo();
    return dynamic_cast<GeneralUpConfig*>(m_pLevels->objectForKey(static_cast<intptr_t>(level)));
}

int GeneralConfigList::getNextGeneralLevelExp(int level) {
    setGeneralupListInfo();
    const unsigned int n = m_pLevels->count();
    // Unsigned arithmetic keeps the largest int from overflowing. With 60 levels, level 0 gives
    // the experience of level 1, and level 60 gives 61, cut back to 60, so the last level returns
    // its own experience.
    unsigned int target = static_cast<unsigned int>(level) + 1u;
    if (target > n) target = n;
    GeneralUpConfig* row = getGeneralFromLevel(static_cast<int>(target));
    return row ? row->getExp() : 0;
}

GeneralLimitConfig* GeneralConfigList::getGeneralLimitInfo(int level) {
    setGeneralLimitListInfo();
    return dynamic_cast<GeneralLimitConfig*>(m_pLimits->objectForKey(TableRow::key(level)));
}

int GeneralConfigList::getConsumeBysum(int sum) {
    auto* rows = dynamic_cast<engine::Array*>(TableRow(m_commonTrain.load()).object("NormalTrainCost"));
    if (rows) {
        for (engine::Object* o : *rows) {
            // Both ends of the range count, and rows are tried in file order: with ranges 0-100
            // and 100-200, a sum of 100 takes the first row's cost.
            CommonTraincfg* cost = CommonTraincfg::create(TableRow::asDictionary(o), 1);
            if (cost->getMinTotalAttr() <= sum && sum <= cost->getMaxTotalAttr()) return cost->getCostValue();
        }
    }
    return 30000;
}

engine::Dictionary* GeneralConfigList::getTrainTipDataByTag(int tag) {
    return TableRow::child(m_trainTips.load(), tag);
}

namespace {
// The slot's value, or -1 (taken) for a missing or foreign entry.
int slotValue(engine::Array* slots, unsigned int index) {
    if (!slots || index >= slots->count()) return -1;
    auto* value = dynamic_cast<engine::Integer*>(slots->objectAtIndex(index));
    return value ? value->getValue() : -1;
}

// A quotient of 0.47 becomes 4, which gives 1 for modulus 3 and 4 for modulus 6. Slots are not
// equally likely: for modulus 3 the digits 0, 3, 6 and 9 all give 0.
int drawSlot(int modulus) {
    const float u = static_cast<float>(engine::Random::shared().nextLong()) / 2147483648.0f;
    return static_cast<int>(10.0f * u) % modulus;
}
} // namespace

int GeneralConfigList::getRandPos(int side, engine::Array* slots) {
    if (side != 1 && side != 2) return 0;
    const unsigned int first = side == 1 ? 0 : 3;
    const int low = static_cast<int>(first), high = low + 2;
    bool anyFree = false;
    for (unsigned int i = first; i < first + 3; ++i) {
        const int v = slotValue(slots, i);
        anyFree = anyFree || (v >= low && v <= high);
    }
    if (!anyFree) return -1;
    const unsigned int middle = first + 1;
    int v = -1;
    // A free slot exists, so a draw finds one; the bound only guards against a broken generator.
    for (int attempt = 0; attempt < 100000; ++attempt) {
        int r = drawSlot(side == 1 ? 3 : 6);
        if (side == 2 && r <= 2) continue;
        v = slotValue(slots, static_cast<unsigned int>(r));
        if (v >= low && v <= high) break;
        v = -1;
    }
    // Checked after the draw, so the shared generator has advanced even when the middle slot wins.
    // With slots 0, 1 and 2 free, a draw of 2 still returns 1; with 1 taken, the draw stands.
    if (slotValue(slots, middle) == static_cast<int>(middle)) return static_cast<int>(middle);
    if (v < 0)
        for (unsigned int i = first; i < first + 3 && v < 0; ++i)
            if (slotValue(slots, i) >= low && slotValue(slots, i) <= high) v = slotValue(slots, i);
    return v;
}

// Free slots hold 0 or more and taken ones -1, so only three taken slots add up to -3: -1, 4, -1
// gives 2 and the result 0. Missing entries count as taken, so a null array gives 1.
int GeneralConfigList::judgeisFull(int side, engine::Array* slots) {
    const unsigned int first = side == 1 ? 0 : 3;
    long long sum = 0;
    for (unsigned int i = first; i < first + 3; ++i)
        sum += slotValue(slots, i);
    return sum == -3 ? 1 : 0;
}

int GeneralConfigList::JudgeSort(int sort) {
    return GeneralConfig::JudgeSort(sort);
}

engine::Dictionary* GeneralConfigList::getGeneralListInfo() {
    setGeneralListInfo();
    return m_pGenerals.get();
}

engine::Dictionary* GeneralConfigList::getGeneralUpListInfo() {
    setGeneralupListInfo();
    return m_pLevels.get();
}

GeneralConfig* GeneralConfigList::getGeneralInfoFromHeadId(int headId) {
    setGeneralListInfo();
    for (engine::DictElement* e : *m_pGenerals) {
        // The static cast relies on the table holding only GeneralConfig records; code that gets
        // the dictionary from getGeneralListInfo must put nothing else in it.
        auto* general = static_cast<GeneralConfig*>(e->getObject());
        if (general->getHeadId() == headId) return general;
    }
    return nullptr;
}

int GeneralConfigList::getGeneralLevel(int exp) {
    setGeneralupListInfo();
    int best = 0;
    for (engine::DictElement* e : *m_pLevels) {
        const int level = static_cast<int>(e->getIntKey());
        // The walk need not go in level order, so the smallest match is kept, with 0 as none yet.
        // Experiences 0, 100 and 250 for levels 1 to 3 give 2 for exp 100 and 0 for exp 150.
        if (static_cast<GeneralUpConfig*>(e->getObject())->getExp() == exp && (best == 0 || level < best))
            best = level;
    }
    return best;
}

int GeneralConfigList::getGeneralFromGeneralIDandLevelId(int type, int level) {
    GeneralConfig* general = getGeneralFromType(type);
    if (!general) return 0;
    const long long value =
        static_cast<long long>(general->getComBaseprop()) +
        static_cast<long long>(general->getComGrowprop()) * (static_cast<long long>(level) - 1);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

engine::Dictionary* GeneralConfigList::advanceSection() {
    return TableRow::child(m_commonTrain.load(), "GeneralLevelAdvance");
}

int GeneralConfigList::getIsCanAdvance(int level) {
    engine::Dictionary* section = advanceSection();
    if (!section) return 0;
    for (engine::DictElement* e : *section)
        if (TableRow::toInt(e->getStrKey()) == level) return 1;
    return 0;
}

CommonTraincfg* GeneralConfigList::getGeneralAdvanceByLevel(int level) {
    engine::Dictionary* section = advanceSection();
    if (!section || section->count() == 0) return nullptr;
    std::vector<std::pair<int, engine::Dictionary*>> rows;
    for (engine::DictElement* e : *section)
        rows.emplace_back(TableRow::toInt(e->getStrKey()), TableRow::asDictionary(e->getObject()));
    // File keys are text and need not come in level order. Sorting them as numbers makes the first
    // key not below the level the nearest one: keys 20, 40 and 100 with level 25 give the row of
    // 40.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [key, row] : rows) {
        if (key < level) continue;
        CommonTraincfg* advance = CommonTraincfg::create(row, 2);
        advance->setNeedLevel(key);
        return advance;
    }
    // The level lies past every key: the highest row is reused with forward 6 and the number of
    // levels as the level needed. The empty-section test above guarantees that rows.back() exists.
    setGeneralupListInfo();
    CommonTraincfg* last = CommonTraincfg::create(rows.back().second, 2);
    last->setForward(6);
    last->setNeedLevel(static_cast<int>(m_pLevels->count()));
    return last;
}

CommonTraincfg* GeneralConfigList::getGeneralAdvanceByForward(int forward) {
    engine::Dictionary* section = advanceSection();
    if (!section) return nullptr;
    for (engine::DictElement* e : *section) {
        CommonTraincfg* advance = CommonTraincfg::create(TableRow::asDictionary(e->getObject()), 2);
        advance->setNeedLevel(TableRow::toInt(e->getStrKey()));
        if (advance->getForward() == forward) return advance;
    }
    // Up to 5, a forward must have a row of its own. A higher one may borrow the row one step
    // below: 6 takes the row of 5, with the number of levels as the level needed, while 8 gives
    // null without a row for 7 or 8.
    if (forward <= 5) return nullptr;
    for (engine::DictElement* e : *section) {
        CommonTraincfg* advance = CommonTraincfg::create(TableRow::asDictionary(e->getObject()), 2);
        if (advance->getForward() + 1 != forward) continue;
        advance->setForward(forward);
        setGeneralupListInfo();
        advance->setNeedLevel(static_cast<int>(m_pLevels->count()));
        return advance;
    }
    return nullptr;
}
