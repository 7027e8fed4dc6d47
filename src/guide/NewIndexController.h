// NewIndexController: the new-player guide.
//
// So far the point of a node for the pointing hand and the answer to which guide step opens a
// guide-gated fight mode, from the guide file
// ("config/city/tb_cfg_guide.plist", rows by step with "GuideProcessId" and "OpenFunc"), loaded on first
// need and kept. The guide's progress, steps and pointers join this same class. Reached as
// Singleton<NewIndexController>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

namespace engine {
class Dictionary;
class Node;
} // namespace engine

class NewIndexController : public Singleton<NewIndexController>, public engine::Object {
public:
    // The "GuideProcessId" of the first row (file order) opening the function of the fight mode (2 -> 6,
    // 3 -> 7, 4 -> 8, 8 -> 9, 101 -> 10); 0 for any other mode, a missing row or no guide file.
    int getFrighGuideProcessID(int fightKind);

    // The node's position accumulated through its parents up to and including top (through every parent
    // when top is not an ancestor); (0, 0) for no node.
    static engine::Point getObjPoint(engine::Node* node, engine::Node* top);

private:
    engine::Dictionary* guideRows();

    engine::RefPtr<engine::Dictionary> m_pGuideRows;
};
