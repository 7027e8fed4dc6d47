// GeneralBar: a general's soldier bar on a formation position: his soldier type's icon and the share of his
// capacity his soldiers fill; the bar itself is what the player drags.
//
// Rules:
// - The fill is taken / capacity x 100 %, in double precision stored as a float; a capacity of 0 or less
//   fills 0 %.
// - The icon follows the soldier type's sort (1 infantry, 2 archers, 3 cavalry, 4 siege); any other sort
//   keeps the icon it had.
// Main thread only.
#pragma once

#include "engine/Node.h"

#include <string>

class GeneralBar : public engine::Node {
public:
    static constexpr int kTagBase = 600;

    // A new auto-released bar of the roster row and general type.
    static GeneralBar* create(int index, int generalType);

    // The bar's general, his soldier type, his soldiers and his capacity.
    void updataCell(int generalId, int soldierType, int taken, int capacity);

    // The icon frame of a soldier sort; empty outside 1 to 4.
    static std::string iconFrameForSort(int sort);
    static float fillPercent(int taken, int capacity);

    int getIndex() const { return m_index; }
    int getGeneralType() const { return m_generalType; }
    int getGeneralId() const { return m_generalId; }
    int getSoldierType() const { return m_soldierType; }
    int getTaken() const { return m_taken; }
    float getProgress() const { return m_progress; }
    const std::string& getIconFrame() const { return m_iconFrame; }

private:
    bool initBar(int index, int generalType);

    int m_index = 0;
    int m_generalType = 0;
    int m_generalId = 0;
    int m_soldierType = 0;
    int m_taken = 0;
    float m_progress = 0;
    std::string m_iconFrame;
};
