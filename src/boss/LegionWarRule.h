// LegionWarRule: the legion war's rules over the war's city list ("LegionWarRule.ccbi"): the language
// text "LegionWarRule" split at "|", one line a row sharing the frame's height (tag 2) evenly. It has
// no view id and no frame; it takes the next touch anywhere, ahead of the list's buttons, and goes when
// that touch ends. Main thread only.
#pragma once

#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class Array;
}
class ZZ_TableView;

class LegionWarRule : public BaseView, public ZZ_TableViewDelegate {
public:
    // Ahead of the menus of the panel under it.
    static constexpr int kTouchOffset = -100;

    static LegionWarRule* create();
    bool init() override;
    void initView();
    void initData();
    void updateCell();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;

    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Array* getLines() const { return m_pLines.get(); }
    ZZ_TableView* getTable() const { return m_pTable; }

private:
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pFrame = nullptr;
    ZZ_TableView* m_pTable = nullptr;
    engine::RefPtr<engine::Array> m_pLines;
};
