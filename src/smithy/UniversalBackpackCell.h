// UniversalBackpackCell: one row of the bag picker ("UniversalBackpackCell.ccbi": quality frames 1-4,
// slot holders 5-8, level labels 9-12, width references 13 and 14): a UniversalBackpackButton in each
// column that row index of the rows holds.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Layer.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class UniversalBackpackButton;

class UniversalBackpackCell : public engine::Layer {
public:
    static UniversalBackpackCell* create(int index, int scaleProportion, int spacing);
    bool initView(int index, int scaleProportion, int spacing);
    void setInfo(int index, engine::Array* rows);

    // The button of column 1 to 4 (null for an empty column).
    UniversalBackpackButton* getButton(int column) const;

private:
    engine::Node* m_pRoot = nullptr;
    engine::RefPtr<engine::Array> m_rows;
    engine::Sprite* m_pFrames[4] = {};
    engine::Node* m_pHolders[4] = {};
    engine::LabelTTF* m_pLevels[4] = {};
    engine::Node* m_pFrameWidth = nullptr;
    engine::Node* m_pIconWidth = nullptr;
};
