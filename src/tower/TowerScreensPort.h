// TowerScreensPort: the tower's answers to the battles (core/TowerPort.h): the team instance's entry
// through the current MushoudenController, and the hero tower's rest panel (RunWarWaitPanel). Stateless.
#pragma once

#include "core/TowerPort.h"

class TowerScreensPort final : public TowerPort {
public:
    void enterMushouden(int back) override;
    engine::Node* createRunWarRest() override;
    void startRunWarRest(engine::Node* panel, int seconds, engine::Object* target, engine::SEL_CallFunc done,
                         bool last) override;
};
