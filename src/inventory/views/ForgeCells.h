// ForgeCells: what the forge window's list cells share: a cell's layout under tag 1 (made once, when the
// cell arrives new) and the item icon of a slot holder, always under the one tag 0, made when the holder
// has none, so that an icon made once is found again by the cell's refills and by its taps.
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

    // The cell's layout root (tag 1), read from file when the cell has none; null when it cannot be read.
    static engine::Node* root(engine::Node* cell, const char* panel, const char* file);
    // The icon of a holder (tag 0), made when missing; null without a holder.
    static XItemIcon* icon(engine::Node* holder);
    // The icon a holder already has, or null.
    static XItemIcon* existingIcon(engine::Node* holder);
};
