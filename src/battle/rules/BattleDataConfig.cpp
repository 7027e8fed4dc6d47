/*
 * Copies the battle constants from a plist into fixed arrays and answers look-ups from them. The
 * constructor does all the reading through helpers that accept null, so a missing section turns
 * into zeros instead of a crash. A matchup look-up goes from soldier type to sort, through the
 * barracks table and a cache, and then to a zero-based cell.
 */
#include "battle/rules/BattleDataConfig.h"
#include "battle/rules/BattleAssert.h"

#include "barracks/BarracksController.h"
#include "config/SoldierBaseCfg.h"
#include "config/base/TableFile.h"
#include "engine/Log.h"
#include "engine/String.h"

namespace {

// The matchup tables are keyed by soldier sort both ways; the factor table's columns have keys of their own.
const char* const kSortKeys[] = {"bu", "gong", "qi", "xie"};
// The order of these names fixes the column numbers of getFactor, as kFactorRows fixes its rows:
// row 1, column 2 is "zhi_1" and "xun".
const char* const kFactorColumns[] = {"gong", "fang", "xun", "mou"};
const char* const kFactorRows[] = {"wu", "zhi_1", "zhi_2", "min", "tong"};
// The getters in the header read by fixed position, so the order here must match theirs; swapping
// two names would swap two constants without any error. The same holds for the two lists below.
const char* const kInitKeys[] = {"critical_rate", "critical_hurt", "normal_suck_hp",
                                 "dodge",         "hurt_back",     "skill_suck_hp"};
const char* const kUniqueKeys[] = {"init_pw",           "max_pw",           "add_pw_per_second",
                                   "add_pw_per_attack", "add_pw_per_skill", "add_pw_per_hurt"};
const char* const kDurationKeys[] = {"effect_heal", "effect_damage", "total_recover"};

// Passes null through and gives null for an entry that is no dictionary, so look-ups can be nested
// without checks.
engine::Dictionary* section(engine::Dictionary* dict, const char* key) {
    return dict ? dynamic_cast<engine::Dictionary*>(dict->objectForKey(key)) : nullptr;
}

float number(engine::Dictionary* dict, const char* key) {
    return dict ? dict->valueForKey(key)->floatValue() : 0.0f;
}

// Rows is deduced from both the key list and the table, so a list whose length does not fit the
// table does not compile.
template <std::size_t Rows>
void readTable(engine::Dictionary* root, const char* name, const char* const (&rows)[Rows],
               const char* const (&columns)[4], float (&table)[Rows][4]) {
    engine::Dictionary* tableDict = section(root, name);
    for (std::size_t r = 0; r < Rows; ++r)
        for (std::size_t c = 0; c < 4; ++c)
            table[r][c] = number(section(tableDict, rows[r]), columns[c]);
}

} // namespace

BattleDataConfig::BattleDataConfig() {
    engine::Dictionary* root = TableFile::read("1024_768/battle/config/battle_data_config.plist");
    if (!root) engine::logWarn("BattleDataConfig: no battle constants; every constant reads 0");
    readTable(root, "Factor", kFactorRows, kFactorColumns, m_factor);
    readTable(root, "Restrain", kSortKeys, kSortKeys, m_restrain);
    readTable(root, "Resist", kSortKeys, kSortKeys, m_resist);
    engine::Dictionary* init = section(root, "InitData");
    for (int i = 0; i < 6; ++i)
        m_initData[i] = number(init, kInitKeys[i]);
    engine::Dictionary* avoid = section(root, "AvoidHurt");
    m_avoidD = number(avoid, "d");
    m_avoidM = number(avoid, "M");
    engine::Dictionary* unique = section(root, "UniqueSkill");
    // These values are whole numbers, so they are read with intValue instead of through number,
    // and the null check is made here.
    for (int i = 0; i < 6; ++i)
        m_uniqueSkill[i] = unique ? unique->valueForKey(kUniqueKeys[i])->intValue() : 0;
    engine::Dictionary* duration = section(root, "Duration");
    for (int i = 0; i < 3; ++i) {
        engine::Dictionary* pair = section(duration, kDurationKeys[i]);
        m_durations[i] = {number(pair, "time"), number(pair, "number")};
    }
}

// The first look-up of a type stores its sort, including the 0 of a type without a row, so later
// calls do not ask the barracks again.
int BattleDataConfig::soldierSortOf(int soldierType) const {
    auto found = m_sorts.find(soldierType);
    if (found != m_sorts.end()) return found->second;
    SoldierBaseCfg* row = Singleton<BarracksController>::instance()->getCfgBySoldiertype(soldierType);
    const int sort = row ? row->getSoldierSort() : 0;
    m_sorts[soldierType] = sort;
    return sort;
}

bool BattleDataConfig::isSortIndex(int index) {
    return index >= 0 && index <= 3;
}

float BattleDataConfig::cell(const float (&table)[4][4], int a, int b) {
    // A sort outside the table has no matchup: the factor stays 1.
    return isSortIndex(a) && isSortIndex(b) ? table[a][b] : 1.0f;
}

// Sorts start at 1 and the table at 0, hence the subtraction. An attacker of sort 3 against a
// defender of sort 1 reads m_restrain[2][0], row "qi" and column "bu". An unknown type has sort 0,
// so index -1, and gets factor 1 from cell.
float BattleDataConfig::getSoldierRestrain(int attackerSoldierType, int defenderSoldierType) const {
    const int a = soldierSortOf(attackerSoldierType) - 1;
    const int b = soldierSortOf(defenderSoldierType) - 1;
    BATTLE_ASSERT(isSortIndex(a), "error");
    BATTLE_ASSERT(isSortIndex(b), "error");
    return cell(m_restrain, a, b);
}

// The first type picks the row and the second the column, so the order of the arguments matters.
float BattleDataConfig::getSoldierResist(int firstSoldierType, int secondSoldierType) const {
    const int a = soldierSortOf(firstSoldierType) - 1;
    const int b = soldierSortOf(secondSoldierType) - 1;
    BATTLE_ASSERT(isSortIndex(a), "error");
    BATTLE_ASSERT(isSortIndex(b), "error");
    return cell(m_resist, a, b);
}

float BattleDataConfig::getFactor(int row, int column) const {
    // The check comes before the array access, which has no bounds of its own.
    if (row < 0 || row > 4 || column < 0 || column > 3) {
        BATTLE_ASSERT(false, "error");
        return 0.0f;
    }
    return m_factor[row][column];
}
