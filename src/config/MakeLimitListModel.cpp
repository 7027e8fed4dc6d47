/*
 * Reads an array of rows into records and files them by the level id they carry, not by their
 * place in the array. Loading happens at construction; a lookup is then one dictionary access.
 */
#include "config/MakeLimitListModel.h"
#include "engine/Create.h"

#include "config/MakeLimitModel.h"
#include "config/base/TableFile.h"
#include "config/base/TableRow.h"

MakeLimitListModel::MakeLimitListModel() {
    setMakeLimitListInfo();
}

MakeLimitListModel::~MakeLimitListModel() {
    m_pRows->removeAllObjects();
}

void MakeLimitListModel::setMakeLimitListInfo() {
    // Created before the file is read, so a missing file or array still leaves an empty dictionary
    // for the lookups and the destructor.
    m_pRows = engine::Dictionary::create();
    m_pFile = TableFile::readRelative("config/city/makelimit.plist");
    // The cast gives null both for a missing entry and for one that is not an array.
    auto* rows = dynamic_cast<engine::Array*>(TableRow(m_pFile.get()).object("makelimit"));
    if (!rows) return;
    for (engine::Object* o : *rows) {
        engine::Dictionary* row = TableRow::asDictionary(o);
        if (!row) continue;
        auto* model = engine::create<MakeLimitModel>(row);
        insertMakeLimtInfo(model);
    }
}

void MakeLimitListModel::insertMakeLimtInfo(MakeLimitModel* record) {
    // The key is taken at insertion, so changing the record's level id later does not refile it.
    if (record) m_pRows->setObject(record, static_cast<intptr_t>(record->getMakelevelid()));
}

MakeLimitModel* MakeLimitListModel::getMakeLimitModelFromlevelID(int level) {
    return dynamic_cast<MakeLimitModel*>(m_pRows->objectForKey(static_cast<intptr_t>(level)));
}
