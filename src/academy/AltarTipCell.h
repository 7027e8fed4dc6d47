// AltarTipCell: one award of the ten-draw tip ("AltarTipCell.ccbi"): quality frame, icon, name and
// "x" with the award's AwardNum. Main thread only.
#pragma once

#include "engine/Layer.h"

class AltarModel;
namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class AltarTipCell : public engine::Layer {
public:
    static AltarTipCell* create(int index);
    void setInfo(int index, AltarModel* record);
    engine::LabelTTF* getCount() const { return m_pCount; }
    engine::LabelTTF* getName() const { return m_pName; }

private:
    bool initView(int index);

    engine::Sprite* m_pIcon = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pCount = nullptr;
    engine::Sprite* m_pFrame = nullptr;
    engine::Node* m_pIconRef = nullptr;
};
