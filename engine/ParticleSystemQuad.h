// A particle system as state: the description file it was made from (a property list), whether it emits,
// and its place in the tree. Headless: no particles are simulated or drawn.
//
// Made active. resetSystem starts emitting afresh; stopSystem stops emitting (particles already out would
// finish their lives). A file that is missing or holds no dictionary fails: create gives null (logged).
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "engine/Node.h"

#include <string>

namespace engine {

class ParticleSystemQuad : public Node {
public:
    static ParticleSystemQuad* create(const std::string& plistFile);
    bool initWithFile(const std::string& plistFile);

    void resetSystem();
    void stopSystem();
    bool isActive() const { return m_bActive; }
    // Times resetSystem ran.
    unsigned int getResetCount() const { return m_uResets; }
    const std::string& getPlistFile() const { return m_plistFile; }
    Dictionary* getDescription() const { return m_pDescription.get(); }

private:
    std::string m_plistFile;
    RefPtr<Dictionary> m_pDescription;
    bool m_bActive = false;
    unsigned int m_uResets = 0;
};

} // namespace engine
