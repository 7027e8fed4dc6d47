// MakeLimitListModel: the production limits of "config/city/makelimit.plist" (array "makelimit"), read at
// construction and filed by "makelevelid" (a later row of the same level replaces the earlier).
#pragma once

#include "core/base/Singleton.h"
#include "engine/Dictionary.h"

class MakeLimitModel;

class MakeLimitListModel : public Singleton<MakeLimitListModel> {
public:
    MakeLimitListModel();
    ~MakeLimitListModel();
    MakeLimitModel* getMakeLimitModelFromlevelID(int level);
    engine::Dictionary* getMakeLimitListInfo() const { return m_pRows.get(); }
    void insertMakeLimtInfo(MakeLimitModel* record);

private:
    void setMakeLimitListInfo();

    engine::RefPtr<engine::Dictionary> m_pRows;
    engine::RefPtr<engine::Dictionary> m_pFile;
};
