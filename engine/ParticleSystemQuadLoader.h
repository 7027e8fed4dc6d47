// The loader of "ParticleSystemQuad" entries: a particle system (engine/ParticleSystemQuad.h) made from
// "file" (a description property list, found through the search paths) or else "totalParticles" (an
// integer above 0), then the keys every node takes, then its settings:
//   "duration", "life", "lifeVar", "emissionRate"   numbers (as set in code; -1 duration: for ever)
//   "texture"                                        a picture file
//   "blendAdditive", "autoRemoveOnFinish"           bools (false)
// An entry that gives neither, or whose description cannot be read, leaves a system that does not emit
// (logged); its keys still apply.
#pragma once

#include "engine/NodeLoader.h"

namespace engine {

class ParticleSystemQuadLoader : public NodeLoader {
public:
    static ParticleSystemQuadLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandleProperties(Node* node, const LayoutProperties& properties, LayoutReader* reader) override;
};

} // namespace engine
