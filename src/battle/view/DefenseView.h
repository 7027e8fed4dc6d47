// DefenseView: the node a defence tower is drawn with. So far the least the battle rules need: its
// position. The tower's picture joins this class.
#pragma once

#include "engine/Node.h"

class DefenseView : public engine::Node {
public:
    static DefenseView* create();
};
