// GetFunctionLayer: the full-screen presentation of something the player just gained, on Global's
// guide layer under tag 998 (an earlier one is replaced): kind 1 a new general, kind 3 a risen one.
//
// So far it keeps what it presents (the kind and the general type); the pictures and animation join
// this same class. Main thread only.
#pragma once

#include "engine/Layer.h"

class GetFunctionLayer : public engine::Layer {
public:
    static constexpr int kTag = 998;

    // Null without a guide layer.
    static GetFunctionLayer* create(int kind);

    void setGeneralinfo(int generalType) { m_generalType = generalType; }
    void setRisingStar(int generalType) { m_generalType = generalType; }
    int getKind() const { return m_kind; }
    int getGeneralType() const { return m_generalType; }

private:
    int m_kind = 0;
    int m_generalType = 0;
};
