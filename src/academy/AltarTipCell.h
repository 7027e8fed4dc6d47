// AltarTipCell: one award of the ten-draw tip ("AltarTipCell.ccbi"): quality frame, icon, name and
// "x" with the award's AwardNum. Main thread only.
#pragma once

#include "engine/Layer.h"

class AltarModel;
namespace engine {
class LabelTTF;
class Scale9Sprite;
class Sprite;
} // namespace engine

class AltarTipCell : public engine::Layer {
public:
    static AltarTipCell* create(int index);
    void setInfo(int index, AltarModel* record);
    engine::LabelTTF* getCount() const { return m_pCount; }
    engine::LabelTTF* getName() const { return m_pName; }
    engine::Scale9Sprite* getFrame() const { return m_pFrame; }

private:
    bool initView(int index);

    engine::Sprite* m_pIcon = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pCount = nullptr;
    engine::Scale9Sprite* m_pFrame = nullptr;
    engine::Size m_frameSize; // the quality frame's layout size
    engine::Node* m_pIconRef = nullptr;
};
