// TreasureLibCell: one row of the gem bag's grid ("treasurelibCell.ccbi"): four slots (root tags 1-4), each
// with its frame (tag 1), highlight (2), picture (3), picture box (4) and in-use mark (5).
//
// Rules:
// - A slot of a gem (GemType 1 or more) shows its picture, its award frame and, when ticked (IsGow 1), the
//   in-use mark; a placeholder shows the empty frame alone.
// - A touch is claimed only when it begins on a gem's frame. It taps that gem when it ends within 7
//   points up or down of where it began (a longer move drags the list): the column is remembered in the
//   cell, the record and the registry, its highlight shown and the target called with the record.
// Main thread only.
#pragma once

#include "core/model/NewTreasureModel.h"
#include "engine/Callback.h"
#include "engine/Geometry.h"
#include "widgets/BaseButton.h"

#include <map>

namespace engine {
class Node;
class Scale9Sprite;
class Sprite;
} // namespace engine

class TreasureLibCell : public BaseButton {
public:
    static constexpr int kColumns = 4;

    static TreasureLibCell* create(int row, engine::Object* target, engine::SEL_CallFuncO selector,
                                   engine::Node* layer);
    bool initView(int row, engine::Object* target, engine::SEL_CallFuncO selector, engine::Node* layer);
    // The row's four records: slots[4 x row + 1] to slots[4 x row + 4].
    void setInfo(int row, const std::map<int, engine::RefPtr<NewTreasureModel>>& slots,
                 engine::Object* target, engine::SEL_CallFuncO selector, engine::Node* layer);

    // Targeted and swallowing at the panel grade (PanelTouch::follow in init).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void unSelectAlllibcell();
    void SelectAlllibcell(int row);
    void SelectCell(engine::Object* value);

    NewTreasureModel* recordAt(int column) const;
    int getClickedColumn() const { return m_clicked; }
    engine::Scale9Sprite* getFrame(int column) const { return m_frames[column]; }
    engine::Scale9Sprite* getHighlight(int column) const { return m_highlights[column]; }
    engine::Sprite* getPicture(int column) const { return m_pictures[column]; }
    engine::Sprite* getMark(int column) const { return m_marks[column]; }

private:
    // The gem column under the touch, -1 for none.
    int columnAt(engine::Touch* touch, bool* onGem) const;
    void showHighlight(int column, int awardClass);

    engine::Node* m_pRoot = nullptr;
    engine::Node* m_slots[kColumns] = {};
    engine::Scale9Sprite* m_frames[kColumns] = {};
    engine::Scale9Sprite* m_highlights[kColumns] = {};
    engine::Sprite* m_pictures[kColumns] = {};
    engine::Node* m_boxes[kColumns] = {};
    engine::Sprite* m_marks[kColumns] = {};
    engine::WeakPtr<engine::Object> m_pTarget;
    engine::SEL_CallFuncO m_selector = nullptr;
    engine::Point m_began;
    engine::Size m_frameSize;
    std::map<int, engine::RefPtr<NewTreasureModel>> m_records;
    int m_clicked = 0;
};
