/*
 * Copies the altar table into its own dictionary on demand and builds a fresh award record for a
 * successful look-up.
 */
#include "config/AltarConfigList.h"
#include "engine/Create.h"

#include "config/AltarConfig.h"
#include "config/base/TableFile.h"
#include "config/base/TableRow.h"

AltarConfigList::AltarConfigList() : m_pRows(engine::Dictionary::create()) {}

AltarConfigList::~AltarConfigList() {
    m_pRows->removeAllObjects();
}

void AltarConfigList::setAltarList() {
    // Rows present mean that the file was already read; there is no separate loaded flag.
    if (m_pRows->count() > 0) return;
    engine::RefPtr<engine::Dictionary> file = TableFile::readRelativeHeld("config/city/tb_cfg_altar.plist");
    if (!file) return;
    for (engine::DictElement* e : *file)
        m_pRows->setObject(e->getObject(), e->getStrKey());
}

AltarConfig* AltarConfigList::getAltarList(int kind, int type, int id) {
    setAltarList();
    engine::Dictionary* awards = TableRow::child(TableRow::child(m_pRows.get(), kind), type);
    if (!awards) return nullptr;
    // Keys are compared as numbers, which needs a scan instead of a direct look-up; the first
    // match wins.
    for (engine::DictElement* e : *awards) {
        if (TableRow::toInt(e->getStrKey()) != id) continue;
        // The row that matched, also when its key is not the plain decimal text of the id.
        auto* cfg = engine::create<AltarConfig>(TableRow::asDictionary(e->getObject()));
        return cfg;
    }
    return nullptr;
}
