// RankingCell: one row of a leaderboard ("HonourListCell.ccbi"): place, portrait (the legion's badge on
// board 5), camp emblem, name, level (hidden on boards 1 and 5), the board's caption and value, and the
// change of place as an arrow with the number of places.
//
// Rules: scaling is worked out from a picture's own size, so a reused cell does not compound it; a
// portrait number outside 1 to 5 shows portrait 1 (logged); a camp outside 1 to 3 leaves the emblem as
// it was; board 5 shows no emblem. The name stands in a plain label. Main thread only.
#pragma once

#include "ui/CellView.h"

#include <string>

namespace engine {
class LabelBMFont;
class LabelTTF;
class Sprite;
} // namespace engine
class RankingDataList;

class RankingCell : public CellView {
public:
    static RankingCell* create(int rankType);
    void setInfo(int index, const RankingDataList* store);
    static std::string getHead(int icon);

    engine::Sprite* getPortrait() const { return m_pPortrait; }
    engine::LabelTTF* getLevel() const { return m_pLevel; }
    engine::LabelTTF* getName() const { return m_pName; }
    engine::LabelTTF* getChange() const { return m_pChange; }
    engine::LabelBMFont* getPlace() const { return m_pPlace; }
    engine::LabelTTF* getValue() const { return m_pValue; }
    engine::Sprite* getArrow() const { return m_pArrow; }
    engine::Sprite* getEmblem() const { return m_pEmblem; }

private:
    bool initView(int rankType);

    int m_rankType = 0;
    engine::Node* m_pWide = nullptr;
    engine::Sprite* m_pPortrait = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pChange = nullptr;
    engine::Node* m_pPortraitFrame = nullptr;
    engine::LabelBMFont* m_pPlace = nullptr;
    engine::LabelTTF* m_pValue = nullptr;
    engine::Node* m_pEmblemFrame = nullptr;
    engine::Sprite* m_pArrow = nullptr;
    engine::Sprite* m_pEmblem = nullptr;
    engine::Node* m_pWidthRef = nullptr;
};
