#include "engine/ParticleSystemQuad.h"

#include "engine/Create.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/Texture2D.h"

namespace engine {

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    return engine::create<ParticleSystemQuad>(&ParticleSystemQuad::initWithFile, plistFile);
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(unsigned int count) {
    return engine::create<ParticleSystemQuad>(&ParticleSystemQuad::initWithTotalParticles, count);
}

ParticleSystemQuad::ParticleSystemQuad() = default;
ParticleSystemQuad::~ParticleSystemQuad() = default;

bool ParticleSystemQuad::initWithTotalParticles(unsigned int count) {
    if (!Node::init()) return false;
    if (count < 1) {
        log("ParticleSystemQuad: a system needs at least one particle");
        return false;
    }
    m_uTotalParticles = count;
    m_bActive = true;
    return true;
}

Texture2D* ParticleSystemQuad::getTexture() const {
    return static_cast<Texture2D*>(m_pTexture.get());
}

void ParticleSystemQuad::setTexture(Texture2D* texture) {
    m_pTexture = texture;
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
