// InternalAffairsModel: the bonus of one interior type in its parts, fractions of one (0.155 for
// 15.5 %): "Vip", "Tech" (the interior technology), "General" and "Total", each the decimal value of
// the reply's text (a missing key reads 0). The type id is the record's key in the reply.
#pragma once

#include "engine/Object.h"

namespace engine {
class Dictionary;
}

class InternalAffairsModel : public engine::Object {
public:
    InternalAffairsModel() = default;
    static InternalAffairsModel* create(engine::Dictionary* info);

    int getTypeId() const { return m_typeId; }
    void setTypeId(int v) { m_typeId = v; }
    float getVIP() const { return m_vip; }
    void setVIP(float v) { m_vip = v; }
    float getInter() const { return m_inter; }
    void setInter(float v) { m_inter = v; }
    float getGeneral() const { return m_general; }
    void setGeneral(float v) { m_general = v; }
    float getTotal() const { return m_total; }
    void setTotal(float v) { m_total = v; }

private:
    void read(engine::Dictionary* info);
    int m_typeId = 0;
    float m_vip = 0;
    float m_inter = 0;
    float m_general = 0;
    float m_total = 0;
};
