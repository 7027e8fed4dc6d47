// DianJiangTai: a general platform of the city map (building type 18), numbered 1 to 6.
//
// So far what the city map asks of it: the general it shows (type and id) and the record of that
// general in the map that holds it (NewCityLayer::setGeneralId, 0 when hidden). The general's figure
// joins this same class. Main thread only.
#pragma once

#include "buildings/NewBuilding.h"

class DianJiangTai : public NewBuilding {
public:
    static DianJiangTai* create(BuildType type, int number, bool open);

    int getPlatformNumber() const { return m_number; }
    // Shows or hides a general; the map holding this platform records it.
    void showGeneral(int generalType, int generalId, bool show);
    int getGeneralType() const { return m_generalType; }
    int getGeneralId() const { return m_generalId; }

private:
    int m_number = 0;
    int m_generalType = 0;
    int m_generalId = 0;
};
