// ResistView: the vassal's resist panel (view 158).
//
// So far the panel of its building and the resist entries it was filled with (resistInfoCallback: the
// 15126 reply the roster keeps; only a reply with "flag" 1 gives entries, its body "Revenge"); their rows
// join this same class.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

namespace engine {
class Array;
}

class ResistView : public BaseView {
public:
    // The panel of a building under the title "resist", filled at once from the roster's resist list.
    // The caller holds the one reference.
    explicit ResistView(int buildingId);
    int getBuildingId() const { return m_buildingId; }
    void resistInfoCallback(engine::Object* resist);
    // The entries of the last fill (0 before any).
    unsigned int getResistCount() const;

private:
    int m_buildingId;
    engine::RefPtr<engine::Array> m_pResist;
};
