// SelectMilitaryCell: one page of the adviser choice ("selectMilitarycell.ccbi": 1 the portrait
// "logo/player/playerPic<n + 1>.png" of adviser n, 2 a label). Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Layer.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class SelectMilitaryCell : public engine::Layer {
public:
    static SelectMilitaryCell* create(int index, engine::Array* entries);
    bool initView(int index, engine::Array* entries);

private:
    engine::Sprite* m_pPortrait = nullptr;
    engine::LabelTTF* m_pLabel = nullptr;
    int m_adviser = 0;
};
