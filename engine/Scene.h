// A scene: the root of a running tree. Anchor (0.5, 0.5), ignored for position, so its origin sits at
// its position; its content is window-sized.
#pragma once

#include "engine/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    Scene();
    bool init() override;
};

} // namespace engine
