// ForgeCells: what the forge window's lists share: a list cell's row of slots (ItemSlotRow) under tag 1, and
// the item icon of a holder the panel itself lays out, always under the one tag 0, made when the holder
// has none, so that an icon made once is found again by the panel's refills and by its taps.
// Main thread only.
#pragma once

namespace engine {
class Node;
} // namespace engine
class XItemIcon;

class ForgeCells {
public:
    static constexpr int kRootTag = 1;
    static constexpr int kIconTag = 0;

    // The icon of a holder (tag 0), made when missing; null without a holder.
    static XItemIcon* icon(engine::Node* holder);
};
