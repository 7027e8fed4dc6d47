// RecruitgCell: one offer of the recruiting hall ("recruitGcell.ccbi"): picture, stars, name in its
// quality colour, famous or normal mark, the price in gold (discounted) or JCoin, red when the player is
// short, or the recruited caption; the selection animation ("GeneralSelectedEffect.plist").
// Main thread only.
#pragma once

#include "engine/Layer.h"
#include "ui/NodeProperty.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class XCustomButton;

class RecruitgCell : public engine::Layer {
public:
    static constexpr int kEffectTag = 100;

    static RecruitgCell* create(int position, int buildingId, int generalType);

    // Fills name and price; a recruited offer (state 1) shows the caption instead.
    void updatename(int state);
    void changeAlreayRecruit();
    void SelectedEffect();
    void removeEffects();
    // The highlight hook of a shown cell: the selection effect above marks the cell, so it changes nothing.
    void updatelightbg(bool) {}
    bool hasEffect() const;
    void setPriceWhite();
    // The info button: the hall closes and the offer's detail (107) opens, its return leading back.
    void gotoGeneralMessage();

    int getGeneralType() const { return m_generalType; }
    engine::LabelTTF* getPrice() const { return m_pPrice; }
    // The bound layout children.
    // The two backgrounds are taken as nodes: the sample layouts carry them as plain nodes.
    VELMO_NODE_PROPERTY(engine::Node, Lightbg, m_pLightbg)
    VELMO_NODE_PROPERTY(engine::Node, Normalbg, m_pNormalbg)
    VELMO_NODE_PROPERTY(engine::Sprite, GeneralIcon, m_pIcon)
    VELMO_NODE_PROPERTY(engine::Sprite, NorGeneralflag, m_pFlag)
    VELMO_NODE_PROPERTY(engine::LabelTTF, GeneralName, m_pName)
    VELMO_NODE_PROPERTY(engine::Sprite, info, m_pInfo)
    VELMO_NODE_PROPERTY(engine::Sprite, Corper, m_pCorper)
    VELMO_NODE_PROPERTY(engine::LabelTTF, AlreayRecruit, m_pRecruited)
    VELMO_NODE_PROPERTY(engine::Sprite, star, m_pStar)
    VELMO_NODE_PROPERTY(engine::Node, logonode, m_pLogoNode)

private:
    bool initView(int position, int buildingId, int generalType);
    // The stars of the general's quality.
    void setgStar(int quality);

    int m_position = 0;
    int m_buildingId = 0;
    int m_generalType = 0;
    engine::Node* m_pLightbg = nullptr;
    engine::Node* m_pNormalbg = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    engine::Sprite* m_pFlag = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Sprite* m_pCorper = nullptr;
    engine::LabelTTF* m_pPrice = nullptr;
    engine::LabelTTF* m_pRecruited = nullptr;
    engine::Sprite* m_pStar = nullptr;
    engine::Node* m_pLogoNode = nullptr;
    engine::Sprite* m_pInfo = nullptr;
    XCustomButton* m_pInfoButton = nullptr;
};
