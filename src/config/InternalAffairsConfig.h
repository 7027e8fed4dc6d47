// InternalAffairsConfig: the display name and the effect text ("{S0}" for the value) of an
// internal-affairs kind.
#pragma once

#include "engine/Object.h"

#include <string>

class InternalAffairsConfig : public engine::Object {
public:
    std::string getTypeName() const { return m_typeName; }
    void setTypeName(std::string v) { m_typeName = std::move(v); }
    // The effect text with every "{S0}" replaced by the value.
    std::string getEffect(const std::string& value) const;
    void setEffect(std::string v) { m_effect = std::move(v); }

private:
    std::string m_typeName;
    std::string m_effect;
};
