#include "config/AwardConfig.h"

#include "config/TableRow.h"

AwardConfig* AwardConfig::create() {
    return TableRow::build<AwardConfig>([](AwardConfig&) { return true; });
}
