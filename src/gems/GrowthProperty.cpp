/*
 * Works out a job's bonus from its configuration row; the description calls the same method, so
 * the number in the text agrees with it.
 */
#include "gems/GrowthProperty.h"

#include "core/Global.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "resources/LanguageManager.h"

GrowthProperty* GrowthProperty::create() {
    return engine::create<GrowthProperty>();
}

// Base 10 and Grow 3 give 10 at level 1 and 22 at level 5. Level 0 is not refused: it wraps to
// Base - Grow, here 7.
int GrowthProperty::getGrowthPropertyAdd(int level, int job) const {
    auto* row = dynamic_cast<engine::Dictionary*>(global()->getJobAdd(job));
    if (!row) return 0;
    const int base = row->valueForKey("Base")->intValue();
    const int grow = row->valueForKey("Grow")->intValue();
    // Wrapping 32-bit arithmetic, without the undefined overflow of signed ints.
    return static_cast<int>(static_cast<unsigned>(base) +
                            static_cast<unsigned>(grow) * (static_cast<unsigned>(level) - 1u));
}

std::string GrowthProperty::getGrowthPropertyDesc(int level, int job) const {
    engine::Array* values = engine::Array::create();
    values->addObject(engine::String::create(std::to_string(getGrowthPropertyAdd(level, job))));
    return texts()->getRoleTalentDesc("TalentDesc_" + std::to_string(job), values);
}
