// WellRecieved: the well-received (review reward) prompt of one award kind.
//
// So far the prompt and its kind; its text and buttons join this same class. Main thread only.
#pragma once

#include "engine/Layer.h"

class WellRecieved : public engine::Layer {
public:
    // Null on failure.
    static WellRecieved* create(int award);
    int getAward() const { return m_award; }

private:
    int m_award = 0;
};
