// RecruitMilitary: the small confirmation layer of one general ("recruitMilitary.ccbi"): picture, name,
// stars and a confirm button, filled from the general's table row. Confirming only logs: the hall and
// the recruit detail send the recruit themselves. Main thread only.
#pragma once

#include "engine/Layer.h"
#include "ui/NodeProperty.h"

#include "widgets/XCustomButton.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class RecruitMilitary : public engine::Layer {
public:
    ~RecruitMilitary() override;
    static RecruitMilitary* create(int generalType);
    void ConfirmMenu();
    int getGeneralType() const { return m_generalType; }
    int getConfirmCount() const { return m_confirms; }
    // The layout's nodes; tags 4 and 5 each stand for two of them. Each setter keeps the new node and
    // lets go of the old one.
    VELMO_NODE_PROPERTY(engine::LabelTTF, name, m_pName)
    VELMO_NODE_PROPERTY(engine::LabelTTF, zhaomuText, m_pZhaomuText)
    VELMO_NODE_PROPERTY(engine::Sprite, StarView, m_pStarView)
    VELMO_NODE_PROPERTY(engine::LabelTTF, starDes, m_pStarDes)
    VELMO_NODE_PROPERTY(engine::Sprite, GeneralSprite, m_pGeneralSprite)
    VELMO_NODE_PROPERTY(engine::Sprite, zhaomuSprite, m_pZhaomuSprite)
    VELMO_NODE_PROPERTY(engine::Node, ConfirmMenu, m_pConfirmMenu)
    VELMO_NODE_PROPERTY(XCustomButton, ConfirmButton, m_pConfirmButton)

private:
    bool initView(int generalType);

    int m_generalType = 0;
    int m_confirms = 0;
    engine::RefPtr<engine::LabelTTF> m_pName;
    engine::RefPtr<engine::LabelTTF> m_pZhaomuText;
    engine::RefPtr<engine::Sprite> m_pStarView;
    engine::RefPtr<engine::LabelTTF> m_pStarDes;
    engine::RefPtr<engine::Sprite> m_pGeneralSprite;
    engine::RefPtr<engine::Sprite> m_pZhaomuSprite;
    engine::RefPtr<engine::Node> m_pConfirmMenu;
    engine::RefPtr<XCustomButton> m_pConfirmButton;
    XCustomButton* m_pConfirm = nullptr; // the button row's, held by the layer
};
