// WarPackGridCell: a row of four WarPackGrid slots ("wargridCell.ccbi", its places tagged 1 to 4 hidden);
// a row updated in place refreshes its slots and makes the ones missing. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

#include <array>

namespace engine {
class Scale9Sprite;
} // namespace engine
class BackPackModel;
class WarPackGrid;

// Holds counted references to its backgrounds and slots; the entries are only handed on to the
// slots and not stored here.
class WarPackGridCell : public engine::Layer {
public:
    // The entry parameters and the layout's node list are written out for four places, so a change
    // here must be made there too.
    static constexpr int kColumns = 4;

    static WarPackGridCell* create(engine::Object* target, engine::SEL_CallFuncO selector,
                                   BackPackModel* entry1, BackPackModel* entry2, BackPackModel* entry3,
                                   BackPackModel* entry4, int shownKind);
    bool initView(engine::Object* target, engine::SEL_CallFuncO selector,
                  const std::array<BackPackModel*, 4>& entries, int shownKind);
    ~WarPackGridCell() override;

    void updataCell(engine::Object* target, engine::SEL_CallFuncO selector, BackPackModel* entry1,
                    BackPackModel* entry2, BackPackModel* entry3, BackPackModel* entry4, int shownKind);
    // Does not look for a slot already at the index; upadateWarPackGrid checks that before it
    // calls. An index out of range does nothing.
    void createWarPackGrid(engine::Object* target, engine::SEL_CallFuncO selector, BackPackModel* entry,
                           int index, int shownKind);
    void upadateWarPackGrid(engine::Object* target, engine::SEL_CallFuncO selector, BackPackModel* entry,
                            int index, int shownKind);

    engine::Scale9Sprite* getgridBg(int i) const;
    void setgridBg(int i, engine::Scale9Sprite* background);
    WarPackGrid* getwarGrid(int i) const;
    void setwarGrid(int i, WarPackGrid* slot);

private:
    // Null until the layout is built. Slots are added under this node, so without it none is
    // created.
    engine::Node* m_pRoot = nullptr;
    std::array<engine::RefPtr<engine::Scale9Sprite>, kColumns> m_gridBg;
    std::array<engine::RefPtr<WarPackGrid>, kColumns> m_warGrid;
};
