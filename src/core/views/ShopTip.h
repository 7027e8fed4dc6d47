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
// - Only the action form takes touches: one inside the props layer's box is swallowed, others pass.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "ui/BaseView.h"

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
    void onFrameClosed() override {}

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    int getKind() const { return m_kind; }
    int getMode() const { return m_mode; }
    engine::Layer* getequipCCLayer() const { return m_pEquipLayer; }
    engine::Layer* getpropsCCLayer() const { return m_pPropsLayer; }
    engine::Scale9Sprite* getequipLogoBg() const { return m_pEquipLogoBg; }
    engine::Scale9Sprite* getpropsLogoBg() const { return m_pPropsLogoBg; }
    engine::Sprite* getequipLogo() const { return m_pEquipLogo; }
    engine::Sprite* getpropsLogo() const { return m_pPropsLogo; }
    engine::LabelTTF* getequipNum() const { return m_pEquipNum; }
    engine::LabelTTF* getequipName() const { return m_pEquipName; }
    engine::LabelTTF* getequipType() const { return m_pEquipType; }
    engine::LabelTTF* getequipExplanation() const { return m_pEquipExplanation; }
    engine::LabelTTF* getequipSection() const { return m_pEquipSection; }
    engine::LabelTTF* getequipPrice() const { return m_pEquipPrice; }
    engine::LabelTTF* getAttributeName(int row) const;
    engine::LabelTTF* getAttributeValue(int row) const;
    engine::LabelTTF* getpropsNum() const { return m_pPropsNum; }
    engine::LabelTTF* getpropsName() const { return m_pPropsName; }
    engine::LabelTTF* getpropsPrice() const { return m_pPropsPrice; }
    engine::LabelTTF* getpropsLevel() const { return m_pPropsLevel; }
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
