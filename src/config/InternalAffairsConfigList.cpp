/*
 * Joins a table with the language texts: an entry's key selects the display name and its value
 * selects the effect text. Both go into one record filed under the same key, so later lookups need
 * neither the table nor the language manager.
 */
#include "config/InternalAffairsConfigList.h"

#include "config/InternalAffairsConfig.h"
#include "config/base/TableFile.h"
#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/Value.h"
#include "resources/LanguageManager.h"

InternalAffairsConfigList::InternalAffairsConfigList() : m_pRecords(engine::Dictionary::create()) {
    m_pFile = TableFile::readRelative("config/city/internalAffairsType.plist");
    // The records dictionary already exists from the initializer list, so after this return
    // lookups search an empty dictionary and not a null one.
    if (!m_pFile) return;
    LanguageManager* language = texts();
    for (engine::DictElement* e : *m_pFile) {
        engine::log("***%s", e->getStrKey().c_str());
        auto* cfg = engine::create<InternalAffairsConfig>();
        cfg->setTypeName(language->getLanguageByKey("interTechName" + e->getStrKey(), nullptr, nullptr));
        // An entry "3" with the value "7" is named by "interTechName3" and described by
        // "internalEffect7".
        cfg->setEffect(language->getLanguageByKey("internalEffect" + engine::boxedValueText(e->getObject()),
                                                  nullptr, nullptr));
        m_pRecords->setObject(cfg, e->getStrKey());
    }
}

InternalAffairsConfigList::~InternalAffairsConfigList() {
    m_pRecords->removeAllObjects();
}

InternalAffairsConfig* InternalAffairsConfigList::getInternalAffairsTypeName(const std::string& key) {
    return dynamic_cast<InternalAffairsConfig*>(m_pRecords->objectForKey(key));
}
