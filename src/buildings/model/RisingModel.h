// RisingModel: one general the star-rising list offers, as 15095's "GeneralInfos" entry gives it: the
// two costs' held counts, level, type, times advanced and id. Missing keys read 0. Main thread only.
#pragma once

#include "engine/Object.h"

namespace engine {
class Dictionary;
}

class RisingModel : public engine::Object {
public:
    static RisingModel* create(engine::Dictionary* entry);
    // Whether an eligibility answer (15095) lists a general that can rise: a success whose
    // "GeneralInfos" holds at least one entry.
    static bool anyEligible(engine::Object* reply);

    int getHaveNum1() const { return m_haveNum1; }
    void setHaveNum1(int v) { m_haveNum1 = v; }
    int getHaveNum2() const { return m_haveNum2; }
    void setHaveNum2(int v) { m_haveNum2 = v; }
    int getGeneralLevel() const { return m_level; }
    int getGeneralType() const { return m_type; }
    void setGeneralType(int v) { m_type = v; }
    int getAdvanceNum() const { return m_advance; }
    int getGenralId() const { return m_id; }

private:
    int m_haveNum1 = 0;
    int m_haveNum2 = 0;
    int m_level = 0;
    int m_type = 0;
    int m_advance = 0;
    int m_id = 0;
};
