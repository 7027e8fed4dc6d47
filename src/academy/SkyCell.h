// SkyCell: a row of an altar's latest-awards list ("skycell.ccbi"): the award's quality frame, icon
// and name, from the altar table row of its kind. Main thread only.
#pragma once

#include "engine/Layer.h"
#include "ui/NodeProperty.h"

class AltarModel;
namespace engine {
class LabelTTF;
class Scale9Sprite;
class Sprite;
} // namespace engine

class SkyCell : public engine::Layer {
public:
    static SkyCell* create(int index, int kind);
    void updateAltar(AltarModel* record, int kind, int gainId);
    VELMO_NODE_PROPERTY(engine::Scale9Sprite, bgicon, m_pFrame)
    VELMO_NODE_PROPERTY(engine::Sprite, awardSprite, m_pIcon)
    VELMO_NODE_PROPERTY(engine::LabelTTF, altarName, m_pName)
    VELMO_NODE_PROPERTY(engine::Node, awardNode, m_pIconRef)

private:
    bool initView(int index, int kind);

    int m_kind = 0;
    engine::Scale9Sprite* m_pFrame = nullptr;
    engine::Size m_frameSize; // bgicon's layout size, kept when its frame changes
    engine::Sprite* m_pIcon = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Node* m_pIconRef = nullptr;
};
