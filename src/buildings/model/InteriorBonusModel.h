// InteriorBonusModel: the interior bonus of one interior type in its parts, each a fraction (0.05 for
// five per cent): the VIP part, the interior technology's part and the general's part. Reading the
// total makes it the sum of the parts in thousandths (formatted to three decimals first, so 0.0125 +
// 0.02 gives 32, not 33). A plain object owned by InteriorBonusController.
#pragma once

typedef int enumINTERIORTYPE;
// 1 VIP part, 2 interior technology part, 3 general part, 4 total.
typedef int enumBONUSTYPE;

class InteriorBonusModel {
public:
    enumINTERIORTYPE getType() const { return m_type; }
    void setType(enumINTERIORTYPE type) { m_type = type; }
    float getVipBonus() const { return m_vipBonus; }
    void setVipBonus(float bonus) { m_vipBonus = bonus; }
    float getInterBonus() const { return m_interBonus; }
    void setInterBonus(float bonus) { m_interBonus = bonus; }
    float getGeneralBonus() const { return m_generalBonus; }
    void setGeneralBonus(float bonus) { m_generalBonus = bonus; }
    // The sum of the parts in thousandths, also stored as the total.
    int getTotalBonus();
    void setTotalBonus(float bonus) { m_totalBonus = bonus; }

private:
    enumINTERIORTYPE m_type = 1;
    float m_vipBonus = 0;
    float m_interBonus = 0;
    float m_generalBonus = 0;
    float m_totalBonus = 0;
};
