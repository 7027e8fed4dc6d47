// GainGround: the row of entry icons under the status bar.
//
// So far the row's creation in its rectangle and the kinds it shows; the icons join this same class.
// Main thread only.
#pragma once

#include "engine/Layer.h"

#include <vector>

class GainGround : public engine::Layer {
public:
    // A row of rect's size; the holder is the layout node it sits in.
    static GainGround* createTable(const engine::Rect& rect, engine::Node* holder);
    void refrechView(const std::vector<int>& kinds);
    const std::vector<int>& getKinds() const { return m_kinds; }
    int getRefreshCount() const { return m_refreshes; }
    bool isFlashing(int kind) const;
    void setFlashing(int kind, bool on);

private:
    std::vector<int> m_kinds;
    std::vector<int> m_flashing;
    int m_refreshes = 0;
};
