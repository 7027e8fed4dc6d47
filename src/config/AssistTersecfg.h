// AssistTersecfg: one bonus attribute an assist column can roll (attribute, percentage, quality).
#pragma once

#include "engine/Dictionary.h"

// There are no setters: the values come from initCfg and are copies that do not depend on the row
// afterwards.
class AssistTersecfg : public engine::Object {
public:
    // Use this rather than plain construction, which leaves the fields at 0.
    static AssistTersecfg* create(const engine::Dictionary* row);
    bool initCfg(const engine::Dictionary* row);

    float getAddPercent() const { return m_addPercent; }
    int getId() const { return m_id; }
    int getProbability() const { return m_probability; }
    int getPropertyId() const { return m_propertyId; }
    int getQuality() const { return m_quality; }

private:
    float m_addPercent = 0;
    int m_id = 0;
    int m_probability = 0;
    int m_propertyId = 0;
    int m_quality = 0;
};
