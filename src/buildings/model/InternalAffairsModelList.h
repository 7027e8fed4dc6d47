// InternalAffairsModelList: the internal-affairs bonuses of the 15110 reply, one InternalAffairsModel
// per interior type in the reply's order, the type id the decimal value of its key. Values that are
// not dictionaries are skipped; a null body keeps the list as it was. A look-up by key text gives the
// first model of that decimal value (two keys "3" and "03" are two rows that both show the first).
// Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Array.h"

#include <string>

namespace engine {
class Dictionary;
}
class InternalAffairsModel;

class InternalAffairsModelList : public Singleton<InternalAffairsModelList> {
public:
    InternalAffairsModelList();

    void setInternalAffairsListInfo(engine::Dictionary* body);
    engine::Array* getInternalAffairsListInfo() const { return m_pList.get(); }
    InternalAffairsModel* getInternalAffairsInfo(const std::string& key) const;
    // The type id of the row, 0 for a row outside the list.
    int getTypeByIndex(int index) const;

private:
    engine::RefPtr<engine::Array> m_pList;
};
