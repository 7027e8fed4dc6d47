// BigTipCell: one cell of the reward preview's strip ("rewardCell1.ccbi": name tag 1, picture tag 2,
// amount tag 3, quality frame tag 4, the frame's and the picture's width references tags 5 and 6),
// filled by its showBigTipPanel from the preview's model. A cell past the model's rewards keeps its
// layout's look. The model is the panel's and held weakly. Main thread only.
#pragma once

#include "engine/Layer.h"
#include "gems/model/BigTipModel.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class showBigTipPanel;

class BigTipCell : public engine::Layer {
public:
    static BigTipCell* create(int index, BigTipModel* model);
    bool initView(int index, BigTipModel* model);
    void initPoint();
    void setInfo(int index);

    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelTTF* getAmountLabel() const { return m_pAmount; }
    engine::Sprite* getIcon() const { return m_pIcon; }
    engine::Sprite* getFrame() const { return m_pFrame; }
    engine::Node* getIconReference() const { return m_pIconReference; }
    showBigTipPanel* getFiller() const { return m_pFiller.get(); }

private:
    engine::Sprite* m_pFrame = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pAmount = nullptr;
    engine::Node* m_pRoot = nullptr;
    engine::WeakPtr<BigTipModel> m_pModel;
    engine::Node* m_pFrameReference = nullptr;
    engine::Node* m_pIconReference = nullptr;
    engine::RefPtr<showBigTipPanel> m_pFiller;
};
