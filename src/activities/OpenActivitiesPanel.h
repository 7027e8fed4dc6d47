// OpenActivitiesPanel: the go-to of the activities: closes every open panel, then opens a feature by its
// id: 1 the recharge entrance, 2 and 3 the super shop's tabs 1 and 3, 4 and 13 to 15 the leaderboards of
// types 4, 1, 3 and 5, 5 and 6 the smithy on its refine or strengthen page, 7 the world map, 8 the general
// window, 10 the sealed skill books, 11 general recruitment, 12 the rank fight. 9 (the star platform) has
// no panel here yet; it and any other id only close the panels. Main thread only.
#pragma once

#include "engine/Object.h"

class OpenActivitiesPanel : public engine::Object {
public:
    // Whether a feature was opened (the panels are closed either way).
    bool OpenPanel(int id);
};
