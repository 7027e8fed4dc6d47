// What a panel's return road asked of the city hub, recorded by a hook tests install in its place
// (BaseView::installOpenViewHook(&testsupport::recordHubCall)).
#pragma once

#include "engine/Object.h"

#include <vector>

namespace testsupport {

struct HubCall {
    int operation, viewId, first, second;
    engine::Object* obj;
    bool operator==(const HubCall& o) const {
        return operation == o.operation && viewId == o.viewId && first == o.first && second == o.second &&
               obj == o.obj;
    }
};

inline std::vector<HubCall>& hubCalls() {
    static std::vector<HubCall> calls;
    return calls;
}

inline void recordHubCall(int operation, int viewId, int first, int second, engine::Object* obj) {
    hubCalls().push_back({operation, viewId, first, second, obj});
}

} // namespace testsupport
