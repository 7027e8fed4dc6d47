// GuideControllersPort: the guide's answers to what the lower layers ask of it (core/GuidePort.h), each
// forwarding to the new-player guide's or the task guide's singleton. Stateless.
#pragma once

#include "core/GuidePort.h"

class GuideControllersPort final : public GuidePort {
public:
    int getFrighGuideProcessID(int fightKind) override;
    void informServerTaskFinish(int eid, int buildingType, int techCategory, int techType) override;
    void removeClipAndNewindexCellByGuid() override;
    void removeClipAndNewindexCell() override;
    void removeTaskIndex() override;
    void removeTaskHand() override;
    void removeTableTag() override;
    void removeAndUpdate() override;
    engine::Point getObjPoint(engine::Node* node, engine::Node* top) override;
    void createClipNewindexCell(const engine::Point& point, const engine::Size& size, int kind, int tipId,
                                int layout) override;
};
