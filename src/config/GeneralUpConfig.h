// GeneralUpConfig: one general level of "config/city/tb_cfg_general_up.plist": experience, training costs
// and training limits. Built without a row, every field is 0.
#pragma once

#include "engine/Dictionary.h"

class GeneralUpConfig : public engine::Object {
public:
    static GeneralUpConfig* create(const engine::Dictionary* row);
    bool initWithDictionary(const engine::Dictionary* row);

    // Attributes 1 force, 2 wit, 3 leadership, 4 speed; positions are work positions. The training limit
    // for (1, force), (2, leadership), (3, speed), (4, wit), the other limit for every other pair.
    int getTrainLimitByPosition(int attribute, int position) const;

    int getExp() const { return m_exp; }
    void setExp(int v) { m_exp = v; }
    int getGoldTrainCost() const { return m_goldTrainCost; }
    void setGoldTrainCost(int v) { m_goldTrainCost = v; }
    int getNormalTrainCost() const { return m_normalTrainCost; }
    void setNormalTrainCost(int v) { m_normalTrainCost = v; }
    int getTrainLimit() const { return m_trainLimit; }
    void setTrainLimit(int v) { m_trainLimit = v; }
    int getOtherLimit() const { return m_otherLimit; }
    void setOtherLimit(int v) { m_otherLimit = v; }

private:
    int m_exp = 0;
    int m_goldTrainCost = 0;
    int m_normalTrainCost = 0;
    int m_trainLimit = 0;
    int m_otherLimit = 0;
};
