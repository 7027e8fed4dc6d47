// PathManager: the growth description of a sealed skill book, from the book-skill table and one of six
// language texts chosen by the skill type.
#include "config/base/TableFile.h"
#include "config/base/TableRow.h"
#include "core/base/StringUtils.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"

#include <string>

namespace {
// A growth entry of the row as a float; false when the row lacks it.
bool growth(const TableRow& row, const char* name, float& value) {
    if (!row.object(name)) return false;
    value = row.real(name);
    return true;
}
} // namespace

std::string PathManager::getSealedNewBookDescByLevelType(int level, int skillType) {
    // Read anew on every call: the store shows it once per tip or row.
    engine::Dictionary* table = TableFile::read(getBookSkillFile());
    const TableRow row(TableRow::child(TableRow::child(table, skillType), level));
    if (skillType < 1 || skillType > 6) return std::string();
    const bool twoValues = skillType == 5 || skillType == 6;
    float first = 0, second = 0;
    if (!row || !growth(row, "GrowValue1", first) || (twoValues && !growth(row, "GrowValue2", second))) {
        engine::log("PathManager: no book-skill growth for type %d level %d", skillType, level);
        return std::string();
    }

    float shown = first;
    switch (skillType) {
    case 2:
    case 3:
        shown = first * 100;
        break;
    case 4:
        shown = 0 - first;
        break;
    case 6:
        shown = (0 - first) * 100;
        break;
    default:
        break;
    }
    engine::Array* placeholders = engine::Array::create();
    engine::Array* values = engine::Array::create();
    placeholders->addObject(engine::String::create("{S0}"));
    values->addObject(engine::String::create(StringUtils::floatToString(shown)));
    if (twoValues) {
        placeholders->addObject(engine::String::create("{S1}"));
        values->addObject(engine::String::create(StringUtils::floatToString(second)));
    }
    return texts()->getLanguageByKey("sealedNewBookDescribe" + std::to_string(skillType), placeholders,
                                     values);
}
