// ExpressingList: the scrolling grid of the 45 chat emoticons, eleven a row; a tap reports the number
// of the emoticon under it (a box grown by 5 on every side; the earlier one wins where boxes overlap).
// Its own delegate; the owner places it, sets its rows and gives the pick callback. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/ZZ_TableViewDelegate.h"

class ExpressingList : public ZZ_TableView, public ZZ_TableViewDelegate {
public:
    static constexpr int kPerRow = 11;
    static constexpr int kCount = 45;

    static ExpressingList* createTable(const engine::Rect& rect, const engine::Point& point,
                                       engine::ScrollViewDirection direction,
                                       engine::TableViewVerticalFillOrder order);
    // The grid a chat window shows over its layout's emoticon area: five rows, rowsInView of them in view,
    // scrolling, drawn from point, taps read against the area's place and the window's size (shifted
    // by correction), each reported to target's handler; loaded, not added. Null without an area.
    static ExpressingList* createOver(engine::Node* area, const engine::Point& point, float rowsInView,
                                      const engine::Size& windowSize, float correction,
                                      engine::Object* target, engine::SEL_CallFuncO handler);
    void setClickEPCB(engine::Object* target, engine::SEL_CallFuncO handler);
    void setTouchOffset(const engine::Point& offset) { m_touchOffset = offset; }
    void setReferenceSize(const engine::Size& size) { m_referenceSize = size; }
    void setTouchCorrection(float x) { m_touchCorrection = x; }

    void tableListCellWithShowed(engine::TableViewCell* cell, int row, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int row) override;
    // The emoticon whose grown box holds the screen point in cell; 0 for none.
    int pick(engine::Node* cell, const engine::Point& screen) const;

private:
    engine::Point m_touchOffset;
    engine::Size m_referenceSize;
    float m_touchCorrection = 0;
    engine::CallFuncO m_pick;
    engine::Size m_tableSize;
};
