// EvolutionCostInfo: one cost of evolving a piece of equipment (kind, amount, id); all 0 when created.
#pragma once

#include "engine/Object.h"

class EvolutionCostInfo : public engine::Object {
public:
    static EvolutionCostInfo* create();
    bool init() { return true; }

    virtual int getCostType() const { return m_CostType; }
    virtual void setCostType(int v) { m_CostType = v; }
    virtual int getCostSum() const { return m_CostSum; }
    virtual void setCostSum(int v) { m_CostSum = v; }
    virtual int getCostId() const { return m_CostId; }
    virtual void setCostId(int v) { m_CostId = v; }

private:
    int m_CostType = 0;
    int m_CostSum = 0;
    int m_CostId = 0;
};
