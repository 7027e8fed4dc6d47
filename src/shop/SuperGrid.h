// SuperGrid: one column of a shop list ("supergrid.ccbi"): two goods cards at the places of its two
// background sprites (tags 1 and 2, hidden), for goods indexes left and right (right kNoCell: no second
// card). Used by the item shop pages and the recharge page.
//
// Rules:
// - A refill gives the first card the new left index; when the page's goods count is odd and right
//   equals it, the second card is hidden and takes no clicks; otherwise the second card is made when the
//   column was first built half-filled, then takes clicks, shows and is filled with right.
// - The slot setters keep the value held when it is the same one, else hold the new and drop the old.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

namespace engine {
class Array;
class Sprite;
class TableViewCell;
} // namespace engine
class SuperGridCell;
class ZZ_TableView;
class ZZ_TableViewDelegate;

class SuperGrid : public engine::Layer {
public:
    static constexpr int kNoCell = 100;

    // Null when the column cannot be built.
    static SuperGrid* create(engine::Object* target, engine::SEL_CallFuncO selector, int left, int right,
                             int kind, engine::Node* area);
    ~SuperGrid() override;
    bool initView(engine::Object* target, engine::SEL_CallFuncO selector, int left, int right, int kind,
                  engine::Node* area);
    void updataCell(engine::Object* target, engine::SEL_CallFuncO selector, int left, int right, int kind,
                    engine::Node* area);

    virtual SuperGridCell* getGridcell(int i) const;
    virtual void setGridcell(int i, SuperGridCell* cell);
    virtual engine::Sprite* getgridBg(int i) const;
    virtual void setgridBg(int i, engine::Sprite* sprite);
    void setPropCont(int n) { m_propCount = n; }

    // The shop pages' list: (count + 1) / 2 columns a third of the area wide, fewer than four neither
    // stretched (the list narrowed by the missing columns) nor scrolling; horizontal, top-down, placed at
    // the panel manager's offset for the page plus the area's position, added to the page. Null without
    // an area.
    static ZZ_TableView* createList(engine::Node* page, engine::Node* area, int count,
                                    ZZ_TableViewDelegate* delegate);
    // Fills the column of a shop list's cell: a new cell gets a new column (tag 1) whose cards join
    // cells; then the count and the indexes 2 column and 2 column + 1.
    static SuperGrid* showInCell(engine::TableViewCell* cell, int column, bool isNew, int count,
                                 engine::Object* target, engine::SEL_CallFuncO selector, int kind,
                                 engine::Node* area, engine::Array* cells);
    int getPropCont() const { return m_propCount; }

private:
    void createWarPackGrid(int slot, int index, int kind, engine::Node* area);

    engine::Node* m_pRoot = nullptr;
    engine::WeakPtr<engine::Object> m_pTarget;
    engine::SEL_CallFuncO m_selector = nullptr;
    engine::RefPtr<SuperGridCell> m_cells[2];
    engine::RefPtr<engine::Sprite> m_bgs[2];
    int m_propCount = 0;
};
