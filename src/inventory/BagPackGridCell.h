// BagPackGridCell: one row of four bag slots ("BagPackGridCell.ccbi", places tagged 1 to 4, hidden);
// entries may be null (an empty slot). A reused row updates its slots in place.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"

#include <array>

namespace engine {
class Scale9Sprite;
} // namespace engine
class BackPackModel;
class BagPackGrid;

class BagPackGridCell : public engine::Layer {
public:
    // Sizes both arrays and bounds each index. The four entry parameters of create and updataCell
    // and the four places bound in initView have to change along with it.
    static constexpr int kSlots = 4;

    static BagPackGridCell* create(engine::Object* target, engine::SEL_CallFuncO selector,
                                   BackPackModel* entry1, BackPackModel* entry2, BackPackModel* entry3,
                                   BackPackModel* entry4, int shownKind, const engine::Point& offset,
                                   const engine::Rect& compareRect, engine::Object* context);
    // Reached through create. It must succeed before the other methods are of use, because
    // createWarPackGrid does nothing while the root is null.
    bool initView(engine::Object* target, engine::SEL_CallFuncO selector,
                  const std::array<BackPackModel*, kSlots>& entries, int shownKind,
                  const engine::Point& offset, const engine::Rect& compareRect, engine::Object* context);
    ~BagPackGridCell() override;

    // Meant for a row that is shown again with other entries: position i of the arguments goes to
    // slot i, and no slot is moved or removed.
    void updataCell(engine::Object* target, engine::SEL_CallFuncO selector, BackPackModel* entry1,
                    BackPackModel* entry2, BackPackModel* entry3, BackPackModel* entry4, int shownKind,
                    const engine::Point& offset, const engine::Rect& compareRect, engine::Object* context);
    void createWarPackGrid(engine::Object* target, engine::SEL_CallFuncO selector, BackPackModel* entry,
                           int index, int shownKind, const engine::Point& offset,
                           const engine::Rect& compareRect, engine::Object* context);
    // Falls back to createWarPackGrid when the index has no slot yet, so it can be called whether
    // or not the slot exists.
    void upadateWarPackGrid(engine::Object* target, engine::SEL_CallFuncO selector, BackPackModel* entry,
                            int index, int shownKind, const engine::Point& offset,
                            const engine::Rect& compareRect, engine::Object* context);
    // Keeps the target and the two handlers (the row never calls them); the rectangle is not kept.
    void setCompareRect(const engine::Rect& rect, engine::Object* target, engine::SEL_CallFuncO a,
                        engine::SEL_CallFuncO b);

    engine::Object* getTarget() const { return m_pTarget; }
    engine::SEL_CallFuncO getSelector() const { return m_selector; }
    const engine::Point& getOffset() const { return m_offset; }

    // Null for an index outside 0 to 3 and for a place the layout did not supply, so callers test
    // the result.
    engine::Scale9Sprite* getgridBg(int i) const;
    void setgridBg(int i, engine::Scale9Sprite* v);
    BagPackGrid* getwarGrid(int i) const;
    void setwarGrid(int i, BagPackGrid* v);

private:
    // Plain pointer: once added, the root is kept alive as a child of this row. Null when the
    // layout could not be built.
    engine::Node* m_pRoot = nullptr;
    engine::Point m_offset;
    std::array<engine::RefPtr<engine::Scale9Sprite>, kSlots> m_gridBg;
    // Each slot is held here and also by the root as its child, so an index stays valid even if
    // the slot leaves the tree.
    std::array<engine::RefPtr<BagPackGrid>, kSlots> m_warGrid;
    // Kept as a plain pointer that the row does not retain; setCompareRect overwrites the one
    // given to initView.
    engine::Object* m_pTarget = nullptr;
    engine::SEL_CallFuncO m_selector = nullptr;
    engine::SEL_CallFuncO m_compareA = nullptr;
    engine::SEL_CallFuncO m_compareB = nullptr;
};
