// What a panel's return road asked of the city hub, recorded by a city port tests install in place of
// the game's (testsupport::recordHubCalls(); installGameHooks() puts the game's back).
#pragma once

#include "city/MainCityPort.h"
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

// The game's city port, but for the hub's "open the panel of viewId", which is recorded.
struct HubRecorder final : MainCityPort {
    void openViewByViewId(int operation, int viewId, int first, int second, engine::Object* obj) override {
        hubCalls().push_back({operation, viewId, first, second, obj});
    }
};

inline void recordHubCalls() {
    static HubRecorder recorder;
    installCityPort(&recorder);
}

} // namespace testsupport
