/*
 * Keeps a particle system's state and runs it as a two-phase clock. Both init functions end in
 * start, which marks the system active and schedules update. While active, update adds up emission
 * time until the duration passes; after stopSystem it adds up the time since the stop, until
 * auto-removal is due.
 */
#include "engine/ParticleSystemQuad.h"

#include "engine/Create.h"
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
    return start();
}

bool ParticleSystemQuad::start() {
    m_bActive = true;
    m_fElapsed = 0;
    m_fStoppedFor = 0;
    scheduleUpdate();
    return true;
}

Texture2D* ParticleSystemQuad::getTexture() const {
    // The cast holds because setTexture, the one writer of m_pTexture, takes a Texture2D.
    return static_cast<Texture2D*>(m_pTexture.get());
}

void ParticleSystemQuad::setTexture(Texture2D* texture) {
    m_pTexture = texture;
}

bool ParticleSystemQuad::initWithFile(const std::string& plistFile) {
    if (!Node::init()) return false;
    Dictionary* description = PropertyList::dictionaryFromFile(plistFile);
    // dictionaryFromFile gives an empty dictionary when reading fails, so the count is what tells
    // failure; a valid but empty file is refused too.
    if (!description || description->count() == 0) {
        log("ParticleSystemQuad: no particle description in %s", plistFile.c_str());
        return false;
    }
    m_plistFile = plistFile;
    m_pDescription = description;
    return start();
}

void ParticleSystemQuad::resetSystem() {
    m_bActive = true;
    m_fElapsed = 0;
    m_fStoppedFor = 0;
    ++m_uResets;
}

void ParticleSystemQuad::stopSystem() {
    // Only the first stop clears the count, so stopping again does not put off the removal.
    if (m_bActive) m_fStoppedFor = 0;
    m_bActive = false;
}

void ParticleSystemQuad::update(float dt) {
    if (m_bActive) {
        m_fElapsed += dt;
        if (m_fDuration >= 0 && m_fElapsed >= m_fDuration) stopSystem();
        return;
    }
    m_fStoppedFor += dt;
    // With life 1 and variance 0.5 the system goes once 1.5 seconds have been counted since the
    // stop.
    if (!m_bAutoRemoveOnFinish || !getParent() || m_fStoppedFor < m_fLife + m_fLifeVar) return;
    // The parent may hold the last reference; this one keeps the object alive until update
    // returns.
    RefPtr<Node> hold(this);
    removeFromParentAndCleanup(true);
}

} // namespace engine
