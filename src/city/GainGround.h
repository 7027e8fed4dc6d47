// GainGround: the main interface's row of entry icons (GainGroundCell) under the status bar.
//
// The row takes its cell size from the anchor node it is made for (a quarter of its width, its full
// height) and lays the icons out left to right, one cell each, every icon tagged with its entry type.
// Rebuilding the row drops the icons with their glow; refrechView sets the glow again for the daily
// tasks (3), the welfare icon (6, through the main interface) and the exciting activities (7).
// Main thread only.
#pragma once

#include "ui/BaseView.h"

#include <vector>

class GainGroundCell;

class GainGround : public BaseView {
public:
    static constexpr int kWelfareTag = 6;

    // The rectangle is not used; the cell size comes from the anchor's content size.
    static GainGround* createTable(const engine::Rect& rect, engine::Node* anchor);
    bool initWithAnchor(engine::Node* anchor);

    void refrechView(std::vector<int> types);
    // World position of the welfare icon, half its width to the right; (0, 0) without one.
    engine::Point getFuLiPos() const;
    void flashingIcon(int type, bool on);
    bool isFlashing(int type) const;

    GainGroundCell* getCell(int type) const;
    float getCellWidth() const { return m_fCellWidth; }
    float getCellHeight() const { return m_fCellHeight; }

private:
    float m_fCellWidth = 0;
    float m_fCellHeight = 0;
};
