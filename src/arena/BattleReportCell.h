// BattleReportCell: one defence report in the report list ("BattleReportCell.ccbi" by tag): the
// attacker's portrait, "<attacker><kind text>" for kinds 1 to 6 (another kind leaves the title), the
// time, the attacker's level, the defence's outcome, the holder mark, and the selected look.
// Main thread only.
#pragma once

#include "engine/Node.h"
#include "ui/NodeProperty.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class BattleReportModel;

class BattleReportCell : public engine::Node {
public:
    static BattleReportCell* create();
    bool init() override;
    void setSelect(bool selected);
    void setInfo(BattleReportModel* report);
    int getBattleReportID() const { return m_reportId; }
    void setBattleReportID(int id) { m_reportId = id; }
    int getRowIndex() const { return m_row; }
    void setRowIndex(int row) { m_row = row; }
    bool isSelected() const { return m_selected; }

    VELMO_NODE_PROPERTY(engine::Node, CellNode, m_pCellNode)
    engine::LabelTTF* getTitle() const { return m_pTitle; }
    engine::LabelTTF* getTime() const { return m_pTime; }
    engine::LabelTTF* getLevel() const { return m_pLevel; }
    const std::string& getResultPicture() const { return m_result; }

private:
    int m_row = -1;
    int m_reportId = 0;
    bool m_selected = false;
    engine::Node* m_pCellNode = nullptr;
    engine::Sprite* m_pPortrait = nullptr;
    engine::Node* m_pPortraitFrame = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelTTF* m_pTime = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::Sprite* m_pResult = nullptr;
    engine::Node* m_pNormal = nullptr;
    engine::Node* m_pSelectedBg = nullptr;
    engine::Node* m_pHolder = nullptr;
    std::string m_result;
};
