/*
 * Builds a particle system from a layout entry in two steps. createNode makes a bare, inactive
 * system, and onHandleProperties gives it its description or count, which starts it, then applies
 * the common node keys and last the particle settings.
 */
#include "engine/ParticleSystemQuadLoader.h"
#include "engine/Create.h"

#include "engine/LayoutProperties.h"
#include "engine/Log.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include <string>

namespace engine {

ParticleSystemQuadLoader* ParticleSystemQuadLoader::create() {
    return engine::create<ParticleSystemQuadLoader>();
}

// Plain init never reaches start, so a system whose keys turn out unusable stays inactive, yet is
// still a node the other keys can be applied to.
Node* ParticleSystemQuadLoader::createNode(Node*, LayoutReader*) {
    // Made by its keys: a file or a count.
    return engine::create<ParticleSystemQuad>(&ParticleSystemQuad::init);
}

void ParticleSystemQuadLoader::onHandleProperties(Node* node, const LayoutProperties& p,
                                                  LayoutReader* reader) {
    // Null for a node of another type, which then gets only the base loader's keys.
    auto* system = dynamic_cast<ParticleSystemQuad*>(node);
    if (system) {
        std::string file;
        int count = 0;
        // A file takes precedence: the count is not read when one is given, even if the file fails
        // to load.
        if (p.readString(LayoutKey::File, file)) {
            if (!system->initWithFile(file))
                log("LayoutReader: %s: no particle description %s", p.getFile().c_str(), file.c_str());
        } else if (p.readInt(LayoutKey::TotalParticles, count)) {
            // Tested while still signed, since -1 cast to a 32-bit unsigned int would ask for
            // 4294967295 particles.
            if (count >= 1)
                system->initWithTotalParticles(static_cast<unsigned int>(count));
            else
                p.warn(LayoutKey::TotalParticles, "is not above 0 (" + std::to_string(count) + ")");
        } else {
            log("LayoutReader: %s: a particle system without \"file\" or \"totalParticles\"",
                p.getFile().c_str());
        }
    }
    NodeLoader::onHandleProperties(node, p, reader);
    if (!system) return;
    // Shared by the reads below; a setter runs only when its own read succeeds, so an absent key
    // keeps the system's present value.
    float f = 0;
    if (p.readFloat(LayoutKey::Duration, f)) system->setDuration(f);
    if (p.readFloat(LayoutKey::Life, f)) system->setLife(f);
    if (p.readFloat(LayoutKey::LifeVar, f)) system->setLifeVar(f);
    if (p.readFloat(LayoutKey::EmissionRate, f)) system->setEmissionRate(f);
    std::string texture;
    if (p.readString(LayoutKey::Texture, texture)) {
        if (Texture2D* t = TextureCache::sharedTextureCache()->addImage(texture))
            system->setTexture(t);
        else
            log("LayoutReader: %s: no picture %s", p.getFile().c_str(), texture.c_str());
    }
    bool b = false;
    if (p.readBool(LayoutKey::BlendAdditive, b)) system->setBlendAdditive(b);
    if (p.readBool(LayoutKey::AutoRemoveOnFinish, b)) system->setAutoRemoveOnFinish(b);
}

} // namespace engine
