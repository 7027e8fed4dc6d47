// InternalAffairsConfigList: "config/city/internalAffairsType.plist" (kind to the key of its effect text),
// read at construction into InternalAffairsConfig records keyed by the kind.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Dictionary.h"

#include <string>

class InternalAffairsConfig;

class InternalAffairsConfigList : public Singleton<InternalAffairsConfigList> {
public:
    InternalAffairsConfigList();
    ~InternalAffairsConfigList();
    InternalAffairsConfig* getInternalAffairsTypeName(const std::string& key);
    engine::Dictionary* getInterList() const { return m_pRecords.get(); }

private:
    engine::RefPtr<engine::Dictionary> m_pRecords;
    engine::RefPtr<engine::Dictionary> m_pFile;
};
