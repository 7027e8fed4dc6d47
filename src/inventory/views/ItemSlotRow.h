// ItemSlotRow: one row of a list of item slots (the backpack's grid, the forge window's lists): the row's
// layout, its slot holders, each holding its item icon (made once, with the row), and its captions,
// found by their layout tags. A list takes it through cellRowTagged, so a reused cell keeps its row.
// Main thread only.
#pragma once

#include "engine/Node.h"

#include <vector>

namespace engine {
class LabelTTF;
} // namespace engine
class XItemIcon;

struct ItemSlotLook {
    const char* panel = "";    // the list's panel, for the layout's log
    const char* file = "";     // the row's layout
    std::vector<int> holders;  // the slot holders' tags
    std::vector<int> captions; // the captions' tags
    bool centred = true;       // icons at their holder's centre, else at its origin
};

class ItemSlotRow : public engine::Node {
public:
    static ItemSlotRow* create(const ItemSlotLook& look);
    bool initRow(const ItemSlotLook& look);

    // The icon in the holder of that layout tag; null when the row has no such holder.
    XItemIcon* icon(int holderTag) const;
    engine::Node* holder(int holderTag) const;
    // The caption of that layout tag, or null.
    engine::LabelTTF* caption(int tag) const;
    // The icons in holder order (null where a holder is missing).
    const std::vector<XItemIcon*>& icons() const { return m_icons; }

private:
    std::vector<int> m_holderTags;
    std::vector<int> m_captionTags;
    std::vector<engine::Node*> m_holders;
    std::vector<XItemIcon*> m_icons;
    std::vector<engine::LabelTTF*> m_captions;
};
