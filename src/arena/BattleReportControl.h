// BattleReportControl: the defence-report list, rebuilt whole from each 92009 reply
// (getBattleReportFromService): one BattleReportModel per entry of the body's "BattleReport" (a body
// that is itself the array is read the same way), highest report id first, equal ids in reply order.
// The login controller releases it before a battle and a new login. Reached as
// Singleton<BattleReportControl>::instance(). Main thread only.
#pragma once

#include "arena/model/BattleReportModel.h"
#include "core/base/Singleton.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"

class BattleReportControl : public Singleton<BattleReportControl>, public engine::Object {
public:
    BattleReportControl();
    void getBattleReportFromService(engine::Dictionary* reply);
    // Report records by report id, highest first; equal ids keep their order.
    static void sortById(engine::Array* reports);
    // The first record of that id in list order, or null.
    BattleReportModel* getBattleReportModelById(int id) const;
    engine::Array* getBattleReportModelList() const { return m_pReports.get(); }
    engine::Array* getReports() const { return m_pReports.get(); }

private:
    engine::RefPtr<engine::Array> m_pReports;
};
