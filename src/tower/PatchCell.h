// PatchCell: one reward of the chosen siege opponent ("patchcell.ccbi"): the reward's icon scaled to its
// frame (five points wider for class 3 kind 5) and "<name> <count>", the count in ten-thousands from
// 100,000 on. Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "engine/Layer.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class PatchCell : public engine::Layer {
public:
    static PatchCell* create(int index);
    bool initView(int index);
    void setinfo(engine::Dictionary* reward);

    engine::LabelTTF* getText() const { return m_pText; }
    engine::Sprite* getIcon() const { return m_pIcon; }

private:
    engine::Sprite* m_pIcon = nullptr;
    engine::LabelTTF* m_pText = nullptr;
    engine::Node* m_pFrame = nullptr;
    int m_index = 0;
};
