// BattleReportControl: the defence-report list.
//
// The login controller releases it before a battle and a new login. The city's battle report keeps the
// list of its 92009 reply here (getBattleReportFromService); the reports' own records join this same
// class. Reached as Singleton<BattleReportControl>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"

class BattleReportControl : public Singleton<BattleReportControl>, public engine::Object {
public:
    // The reply's "body": its array, or under a dictionary body its first array; an empty list otherwise.
    void getBattleReportFromService(engine::Dictionary* reply);
    engine::Array* getReports() const { return m_pReports.get(); }

private:
    engine::RefPtr<engine::Array> m_pReports;
};
