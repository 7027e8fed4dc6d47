// ShopTip: the shared item tip beside a touched item: picture in its frame, name, level or count, a
// kind line, up to four attribute rows, a price and a requirement line, for equipment, props, war books,
// treasures and arena goods. The action form ("ShopTip1.ccbi", kind 1) carries one button (put on, or
// take off for a worn item; buy for an arena good) that calls its opener back with the item; the tip
// sends nothing and never removes itself (the opener removes its child tagged 133 at the next touch).
//
// Rules:
// - A record or table row a show operation does not find ends it: the tip keeps what it showed.
// - When the icon sheet cannot be loaded the operation ends at the frame step; labels not yet written
//   keep their text. A quality outside 1..6 leaves the plain form's frame as it is.
// - A bag war book or treasure (source 0) is read from the bag, others from the shop's goods.
// - Only the action form takes touches (the plain form too after closeWin): one inside the props
//   layer's box is swallowed, others pass.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"

namespace engine {
class LabelTTF;
class Layer;
class Scale9Sprite;
class Sprite;
} // namespace engine
class GeneralModel;
class NewTreasureModel;
class XButton;
class XCustomButton;

class ShopTip : public BaseView {
public:
    static constexpr int kTag = 133;
    static constexpr int kPriorityOffset = -125;
    static constexpr int kButtonPriorityOffset = -150;

    // kind 1: the action form. item: handed back to selector on target. worn: the take-off picture.
    static ShopTip* create(int kind, engine::Object* item, engine::Object* target,
                           engine::SEL_CallFuncO selector, int worn, GeneralModel* general);
    bool initTip(int kind, engine::Object* item, engine::Object* target, engine::SEL_CallFuncO selector,
                 int worn, GeneralModel* general);

    void putonGeneral();
    void setSelected(bool enabled);
    void showEquipInfo(int id, int type, int level);
    void showPropsInfo(int type, int count);
    void showWarBookInfo(int goodsId, int count, int fromShop);
    void showTreasureInfo(int goodsId, int count, int source);
    void showArenaInfo(int goodsType, int price, int canBuy);
    // A gem of the gem window: its grade, family, four bonuses, the advance that wears it and its sale
    // price (the stored "SaleCost" table, copper).
    void showNewTreasureInfo(const NewTreasureModel* gem);
    // mode 1: a shop record (RepoGoodsModel); 2: a bag record (BackPackModel); others only stored.
    void setInfo(engine::Object* record, int mode);
    void close() override {}

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Switches the tip's touches on (the plain form's too); the two nodes play no part.
    void closeWin(engine::Node* first, engine::Node* second);

    int getKind() const { return m_kind; }
    int getMode() const { return m_mode; }
    // The layout's nodes, filled from the layout (the layout root owns them).
    VELMO_NODE_PROPERTY(engine::Layer, equipCCLayer, m_pEquipLayer)
    VELMO_NODE_PROPERTY(engine::Layer, propsCCLayer, m_pPropsLayer)
    VELMO_NODE_PROPERTY(engine::Node, node, m_pNode)
    VELMO_NODE_PROPERTY(engine::Node, nodeLoc, m_pNodeLoc)
    VELMO_NODE_PROPERTY(engine::Sprite, buttonnode, m_pButtonNode)
    VELMO_NODE_PROPERTY(engine::Scale9Sprite, equipLogoBg, m_pEquipLogoBg)
    VELMO_NODE_PROPERTY(engine::Sprite, equipLogo, m_pEquipLogo)
    VELMO_NODE_PROPERTY(engine::LabelTTF, equipNum, m_pEquipNum)
    VELMO_NODE_PROPERTY(engine::LabelTTF, equipName, m_pEquipName)
    VELMO_NODE_PROPERTY(engine::LabelTTF, equipType, m_pEquipType)
    VELMO_NODE_PROPERTY(engine::LabelTTF, equipExplanation, m_pEquipExplanation)
    VELMO_NODE_PROPERTY(engine::LabelTTF, forceLabel, m_pNames[0])
    VELMO_NODE_PROPERTY(engine::LabelTTF, witLabel, m_pNames[1])
    VELMO_NODE_PROPERTY(engine::LabelTTF, leaderLabel, m_pNames[2])
    VELMO_NODE_PROPERTY(engine::LabelTTF, speedLabel, m_pNames[3])
    VELMO_NODE_PROPERTY(engine::LabelTTF, force, m_pValues[0])
    VELMO_NODE_PROPERTY(engine::LabelTTF, wit, m_pValues[1])
    VELMO_NODE_PROPERTY(engine::LabelTTF, leader, m_pValues[2])
    VELMO_NODE_PROPERTY(engine::LabelTTF, speed, m_pValues[3])
    VELMO_NODE_PROPERTY(engine::LabelTTF, equipPrice, m_pEquipPrice)
    VELMO_NODE_PROPERTY(engine::LabelTTF, equipSection, m_pEquipSection)
    VELMO_NODE_PROPERTY(engine::Scale9Sprite, propsLogoBg, m_pPropsLogoBg)
    VELMO_NODE_PROPERTY(engine::Sprite, propsLogo, m_pPropsLogo)
    VELMO_NODE_PROPERTY(engine::LabelTTF, propsNum, m_pPropsNum)
    VELMO_NODE_PROPERTY(engine::LabelTTF, propsName, m_pPropsName)
    VELMO_NODE_PROPERTY(engine::LabelTTF, propsLevel, m_pPropsLevel)
    VELMO_NODE_PROPERTY(engine::Sprite, consumeIcon, m_pConsumeIcon)
    VELMO_NODE_PROPERTY(engine::LabelTTF, propsExplanationLabel, m_pPropsExplanationLabel)
    VELMO_NODE_PROPERTY(engine::LabelTTF, propsExplanation, m_pPropsExplanation)
    VELMO_NODE_PROPERTY(engine::LabelTTF, propsPrice, m_pPropsPrice)
    // The attribute rows 0..3 (force, wit, leader, speed): names and values.
    engine::LabelTTF* getAttributeName(int row) const;
    engine::LabelTTF* getAttributeValue(int row) const;
    XCustomButton* getActionButton() const { return m_pAction; }
    XButton* getBuyButton() const { return m_pBuy; }

private:
    void showLayer(bool equip);
    void nameAttributes();
    void showPicture(engine::Sprite* picture, const std::string& file);
    // False when the icon sheet cannot be loaded (the operation ends).
    bool awardFrame(int awardClass, int type, std::string* name = nullptr);
    void qualityFrame(engine::Scale9Sprite* frame, int quality);
    void colourByMode(engine::LabelTTF* requirement, float requirementSize, int requiredLevel,
                      engine::LabelTTF* price, int priceValue);
    void setFont(engine::LabelTTF* label, float size, int colour) const;

    engine::Node* m_pRoot = nullptr;
    int m_mode = 0;
    engine::Layer* m_pEquipLayer = nullptr;
    engine::Layer* m_pPropsLayer = nullptr;
    engine::Node* m_pNode = nullptr;
    engine::Node* m_pNodeLoc = nullptr;
    engine::Sprite* m_pButtonNode = nullptr;
    engine::Scale9Sprite* m_pEquipLogoBg = nullptr;
    engine::Sprite* m_pEquipLogo = nullptr;
    engine::LabelTTF* m_pEquipNum = nullptr;
    engine::LabelTTF* m_pEquipName = nullptr;
    engine::LabelTTF* m_pEquipType = nullptr;
    engine::LabelTTF* m_pEquipExplanation = nullptr;
    engine::LabelTTF* m_pNames[4] = {};
    engine::LabelTTF* m_pValues[4] = {};
    engine::LabelTTF* m_pEquipPrice = nullptr;
    engine::LabelTTF* m_pEquipSection = nullptr;
    engine::Scale9Sprite* m_pPropsLogoBg = nullptr;
    engine::Sprite* m_pPropsLogo = nullptr;
    engine::LabelTTF* m_pPropsNum = nullptr;
    engine::LabelTTF* m_pPropsName = nullptr;
    engine::LabelTTF* m_pPropsLevel = nullptr;
    engine::Sprite* m_pConsumeIcon = nullptr;
    engine::LabelTTF* m_pPropsExplanationLabel = nullptr;
    engine::LabelTTF* m_pPropsExplanation = nullptr;
    engine::LabelTTF* m_pPropsPrice = nullptr;
    engine::LabelTTF* m_pRecommend = nullptr;
    engine::LabelTTF* m_pExtra = nullptr;
    XCustomButton* m_pAction = nullptr;
    XButton* m_pBuy = nullptr;
    int m_kind = 0;
    engine::Object* m_pTarget = nullptr;
    engine::SEL_CallFuncO m_selector = nullptr;
    engine::Object* m_pItem = nullptr;
    GeneralModel* m_pGeneral = nullptr;
    int m_worn = 0;
    engine::Size m_logoFrameSize;
};
