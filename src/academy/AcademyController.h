// AcademyController: the academy's research state.
//
// So far what the login needs of it: the technology data of the login reply, kept for the academy
// model, and the reset the city runs when it builds its controllers. The research itself joins this
// same class. Reached as Singleton<AcademyController>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"

class AcademyController : public Singleton<AcademyController>, public engine::Object {
public:
    // Drops the kept technology data; the next login reply brings it again.
    void initialization();
    int getInitializationCount() const { return m_initializations; }

    // Keeps a copy of the login reply's "TechInfo" (null keeps none).
    void setInitInfo(engine::Dictionary* techInfo);
    engine::Dictionary* getInitInfo() const { return m_pTechInfo.get(); }

private:
    engine::RefPtr<engine::Dictionary> m_pTechInfo;
    int m_initializations = 0;
};
