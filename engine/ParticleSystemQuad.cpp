#include "engine/ParticleSystemQuad.h"

#include "engine/Create.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"

namespace engine {

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    return engine::create<ParticleSystemQuad>(&ParticleSystemQuad::initWithFile, plistFile);
}

bool ParticleSystemQuad::initWithFile(const std::string& plistFile) {
    if (!Node::init()) return false;
    Dictionary* description = PropertyList::dictionaryFromFile(plistFile);
    if (!description || description->count() == 0) {
        log("ParticleSystemQuad: no particle description in %s", plistFile.c_str());
        return false;
    }
    m_plistFile = plistFile;
    m_pDescription = description;
    m_bActive = true;
    return true;
}

void ParticleSystemQuad::resetSystem() {
    m_bActive = true;
    ++m_uResets;
}

void ParticleSystemQuad::stopSystem() {
    m_bActive = false;
}

} // namespace engine
