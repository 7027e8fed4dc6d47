// storyModel: one campaign chapter: its battles (normal and elite, by id), the elite resets left and
// whether it is open. Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "engine/Object.h"

class storyModel : public engine::Object {
public:
    static storyModel* create();

    engine::Dictionary* getWarModels() const { return m_pWarModels.get(); }
    void setWarModels(engine::Dictionary* wars) { m_pWarModels = wars ? wars : engine::Dictionary::create(); }
    int getResetTimes() const { return m_resetTimes; }
    void setResetTimes(int v) { m_resetTimes = v; }
    int getOpenFlag() const { return m_openFlag; }
    void setOpenFlag(int v) { m_openFlag = v; }

private:
    engine::RefPtr<engine::Dictionary> m_pWarModels = engine::Dictionary::create();
    int m_resetTimes = 0;
    int m_openFlag = 0;
};
