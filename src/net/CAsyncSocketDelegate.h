// The receiver of battle broadcasts (type 98006) of the battle-server connection; the city scene
// implements it. It must be an engine object: the connection holds it weakly.
#pragma once

namespace engine {
class Object;
}

class CAsyncSocketDelegate {
public:
    virtual ~CAsyncSocketDelegate() = default;
    virtual void broadcastCallBack(int type, engine::Object* object) = 0;
};
