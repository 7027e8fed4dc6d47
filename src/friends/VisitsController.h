// VisitsController: the visits to friends' cities; holds the visited city's record.
//
// So far the record (getVisitsModel) that the visited city's map reads; the visit requests join this
// same class. Reached as Singleton<VisitsController>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"
#include "friends/model/VisitsModel.h"

class VisitsController : public Singleton<VisitsController>, public engine::Object {
public:
    VisitsController() : m_pModel(engine::RefPtr<VisitsModel>::adopt(new VisitsModel())) {}
    VisitsModel* getVisitsModel() const { return m_pModel.get(); }

private:
    engine::RefPtr<VisitsModel> m_pModel;
};
