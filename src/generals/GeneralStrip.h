// GeneralStrip: the horizontal strip of general cells that the general pages share (details, training,
// exclusive skill, advancement): a list over a placeholder's rectangle, one TrGeneral a column, the
// chosen one highlighted.
//
// Rules:
// - The chosen index is always within the list (clamped; 0 for an empty list); an empty list shows no
//   cells and chooses nothing.
// - A tap on a column chooses it and tells the owner (with the chosen GeneralModel); choosing the index
//   already chosen tells nothing.
// - It scrolls only when the generals do not fit in its columns.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Callback.h"
#include "engine/Layer.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <map>

class GeneralModel;
class TrGeneral;
class ZZ_TableView;

class GeneralStrip : public engine::Layer, public ZZ_TableViewDelegate {
public:
    // area: the list's rectangle in the page; columns: how many cells the area shows at once.
    static GeneralStrip* create(const engine::Rect& area, const engine::Point& position, int columns,
                                int cellLayout);
    bool initStrip(const engine::Rect& area, const engine::Point& position, int columns, int cellLayout);
    // A strip of portrait cells over area (a node of page, placed as page is when centred in the
    // window), added to page, telling target of each choice; null without an area.
    static GeneralStrip* addOver(engine::Node* page, const engine::Node* area, int columns,
                                 engine::Object* target, engine::SEL_CallFuncO onSelect);

    void setGenerals(engine::Array* generals);
    engine::Array* getGenerals() const { return m_pGenerals.get(); }
    int getCount() const { return static_cast<int>(m_pGenerals->count()); }
    void setSelectedIndex(int index);
    int getSelectedIndex() const { return m_selected; }
    GeneralModel* getSelected() const;
    GeneralModel* generalAt(int index) const;
    // The owner's handler of a choice: called with the chosen GeneralModel.
    void setSelectCallback(engine::Object* target, engine::SEL_CallFuncO selector) {
        m_onSelect = {target, selector};
    }
    // What a tap on a column does.
    void choose(int index);
    // Only the cell of index highlighted (the choice itself unchanged).
    void highlight(int index);
    TrGeneral* cellAt(int index) const;
    ZZ_TableView* getTable() const { return m_pTable; }
    bool scrolls() const;
    // With as many generals as columns or fewer, the list is narrowed by the missing cells (the product
    // truncated), its left edge kept; cells keep their extent.
    void setNarrowWhenFew(bool narrow) { m_narrowWhenFew = narrow; }
    // With exactly count generals, the list stands dx to the right of its area (the area itself is
    // left where it is, so showing such a list again does not move it further).
    void setShiftWhenCount(int count, float dx) {
        m_shiftCount = count;
        m_shift = dx;
    }
    // The rectangle the list takes for its generals.
    engine::Rect listRect() const;
    // With cells placed, a cell made for a column stands at x = int(area width) / 3 (in integers)
    // - int(cell width) - 5 of it, as the three-column details and advancement pages place their
    // portraits; otherwise at 0.
    void setPlaceCells(bool place) { m_placeCells = place; }

    static int clampIndex(int index, int count);

    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;

private:
    void reload();
    void fill(TrGeneral* cell, int index);

    engine::Rect m_area;
    engine::Point m_position;
    int m_columns = 3;
    int m_cellLayout = 0;
    int m_selected = 0;
    bool m_narrowWhenFew = false;
    bool m_placeCells = false;
    int m_shiftCount = -1;
    float m_shift = 0;
    engine::RefPtr<engine::Array> m_pGenerals;
    ZZ_TableView* m_pTable = nullptr;
    std::map<int, TrGeneral*> m_cells; // cells shown, by index; children of the table
    engine::CallFuncO m_onSelect;
};
