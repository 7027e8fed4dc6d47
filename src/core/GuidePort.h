// GuidePort: what the lower layers ask of the new-player guide and the task guide above them: the step
// that opens a fight mode, the report of a finished task, taking the mask, pointers and hand away after
// a click, the task guide's tab marker and refresh, and masking the screen around a rectangle.
//
// Answered by GuideControllersPort (guide/), installed by installGameHooks. The default (no guide):
// no step gates a fight mode (0), reports and removals go nowhere, and the object point is the node's
// own position. Main thread only.
#pragma once

#include "engine/Geometry.h"

namespace engine {
class Node;
}

class GuidePort {
public:
    class Default;

    // The guide step at which the fight mode opens; 0 when no step gates it.
    virtual int getFrighGuideProcessID(int fightKind) = 0;
    virtual void informServerTaskFinish(int eid, int buildingType, int techCategory, int techType) = 0;
    // A completed button click: the new-player guide's mask and pointer, its leftover pointer, the task
    // guide's hand.
    virtual void removeClipAndNewindexCellByGuid() = 0;
    // The new-player guide's mask and pointer only.
    virtual void removeClipAndNewindexCell() = 0;
    virtual void removeTaskIndex() = 0;
    virtual void removeTaskHand() = 0;
    // The task guide: drop its tab marker; refresh after one of its panels closed.
    virtual void removeTableTag() = 0;
    virtual void removeAndUpdate() = 0;
    // The node's position accumulated through its parents up to and including top.
    virtual engine::Point getObjPoint(engine::Node* node, engine::Node* top) = 0;
    // Mask all of the screen but the rectangle (world point, size) and point at it.
    virtual void createClipNewindexCell(const engine::Point& point, const engine::Size& size, int kind,
                                        int tipId, int layout) = 0;

protected:
    ~GuidePort() = default;
};

class GuidePort::Default : public GuidePort {
public:
    int getFrighGuideProcessID(int) override { return 0; }
    void informServerTaskFinish(int, int, int, int) override {}
    void removeClipAndNewindexCellByGuid() override {}
    void removeClipAndNewindexCell() override {}
    void removeTaskIndex() override {}
    void removeTaskHand() override {}
    void removeTableTag() override {}
    void removeAndUpdate() override {}
    engine::Point getObjPoint(engine::Node* node, engine::Node* top) override;
    void createClipNewindexCell(const engine::Point&, const engine::Size&, int, int, int) override {}
};

// The answerer stays owned by the caller and must outlive its use; null puts the default back.
void installGuidePort(GuidePort* port);
GuidePort& guidePort();
bool guidePortInstalled();
