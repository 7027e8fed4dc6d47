// DefenseController: one defence tower: picks the first living army of the left player's side whose
// army-coordinate y lies within its reach, keeps it until it dies, and fires on its own timer; the shot's
// hit callback applies the damage.
// Main thread only.
#pragma once

#include "battle/rules/FormulaParam.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

class ArmyController;
class DefenseModel;
class DefenseView;

class DefenseController : public engine::Object {
public:
    static DefenseController* create(DefenseModel* model);
    // The engine's first step of create: nothing to set up before the model.
    bool init() { return true; }
    DefenseController* initWithModel(DefenseModel* model);
    void setDefenseView(DefenseView* view);
    DefenseView* getDefenseView() const;
    void checkUpdate(float dt);
    void handleEffectCB(engine::Object* description);
    engine::Point getWorldPos() const;
    virtual DefenseModel* getDefenseModel() const { return m_pDefenseModel; }
    ArmyController* getTarget() const { return m_pTarget.get(); }
    FormulaParam& getFormulaParam() { return m_formulaParam; }

private:
    engine::WeakPtr<DefenseView> m_pDefenseView;
    FormulaParam m_formulaParam;
    DefenseModel* m_pDefenseModel = nullptr;
    float m_attackTimer = 0;
    engine::WeakPtr<ArmyController> m_pTarget;
};
