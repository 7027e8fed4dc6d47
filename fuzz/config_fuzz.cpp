// Arbitrary bytes into the table-file path: the "ENC" decode (marked and unmarked, under "/config/" and
// outside it), the property-list reader on the result, and the row reader and row records over whatever
// dictionaries come out.
#include "config/GongShiCfg.h"
#include "config/PropConfig.h"
#include "config/SellPropEquipcfg.h"
#include "config/SellResourcecfg.h"
#include "config/SoldierBaseCfg.h"
#include "config/TaskCfg.h"
#include "config/WarBookConfig.h"
#include "config/base/TableFile.h"
#include "config/base/TableRow.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/PropertyList.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {
long long readRows(const engine::Dictionary* table, int depth) {
    long long sum = 0;
    if (!table || depth > 3) return sum;
    for (engine::DictElement* e : *table) {
        TableRow row(e->getObject());
        sum += TableRow::toInt(e->getStrKey());
        if (!row) continue;
        for (engine::DictElement* f : *row.dictionary()) {
            // Each in 64 bits: the table's integers may be anything an int holds.
            sum += static_cast<long long>(row.integer(f->getStrKey()));
            sum += static_cast<long long>(row.truncated(f->getStrKey()));
            sum += static_cast<long long>(row.flag(f->getStrKey()));
            sum += static_cast<long long>(row.real64(f->getStrKey()) != 0.0);
            sum += row.list(f->getStrKey())->count();
        }
        sum += PropConfig::create(row.dictionary())->getQuality();
        sum += SellPropEquipcfg::create(row.dictionary())->getPosition();
        sum += SellResourcecfg::create(row.dictionary())->getaddPercentStr().size();
        if (WarBookConfig* book = WarBookConfig::createByCfg(row.dictionary())) sum += book->getWarBookSort();
        sum += SoldierBaseCfg::create(row.dictionary())->getSize().size();
        GongShiCfg wall(row.dictionary());
        TaskCfg task(row.dictionary());
        task.setTaskCfg(row.dictionary());
        sum += wall.getTrapNum() + task.getStep1();
        sum += readRows(row.dictionary(), depth + 1);
    }
    return sum;
}

void parseAndRead(const std::vector<unsigned char>& bytes) {
    engine::Dictionary* table =
        engine::PropertyList::dictionaryFromData(bytes.data(), bytes.size(), "fuzz.plist");
    volatile long long sink = readRows(table, 0);
    (void)sink;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet; // malformed input logs on every run
    const std::vector<unsigned char> raw(data, data + size);
    parseAndRead(TableFile::decodeContent("/fuzz/1024_768/config/city/t.plist", raw));
    parseAndRead(TableFile::decodeContent("/fuzz/1024_768/language/t.plist", raw));
    std::vector<unsigned char> marked{'E', 'N', 'C'};
    marked.insert(marked.end(), raw.begin(), raw.end());
    parseAndRead(TableFile::decodeContent("/fuzz/config/t.plist", marked));
    // What a table file written by the tools decodes back to.
    const std::vector<unsigned char> back =
        TableFile::decodeContent("/fuzz/config/t.plist", TableFile::encodeContent(raw));
    if (size >= 4 && back != raw) __builtin_trap();
    engine::AutoreleasePool::current().drain();
    quiet.clear();
    return 0;
}
