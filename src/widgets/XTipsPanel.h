// XTipsPanel: the floating card that explains a reward: its icon, its name in its quality colour and
// either one description (props, sealed books, treasures: the single layout) or a table of attribute
// lines (equipment, war books: the attribute layout). The card's origin is its top centre. Its owner
// keeps one card, fills it per tap (setReward) and places it by the tapped icon (setPositonEx); any
// touch anywhere hides it and goes on to the handlers below (targeted, claiming nothing, at the
// topmost panel's menu priority - 65535). An award class without a filler, or a filler given no row,
// hides the card. Sizes and spacing by target platform: phones (Android, iPhone) and the rest.
// Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class EquipConfig;
class TreasureData;
class WarBookConfig;
class XItemIcon;
class XScale9Sprite;

class XTipsPanel : public engine::Layer {
public:
    static constexpr int kLines = 4;

    static XTipsPanel* create();
    bool init() override;

    void setReward(int awardClass, int id);
    void setPositonEx(const engine::Point& point, int mode);
    void setGoods(int goodsClass, int goodsId);
    void setSkill(int skillId);

    void createNormal();
    void createMulDes();
    void transToNormal();
    void transToMulDes();
    void setDesByIndex(int index, const std::string& name, const std::string& value);
    void initWithEquip(EquipConfig* equip);
    void initWithProp(int id);
    void initWithWarbook(WarBookConfig* book);
    void initSealedBook(int id);
    void initWithTreasure(TreasureData* treasure);

    XScale9Sprite* getBackground() const { return m_pBg; }
    XItemIcon* getIcon() const { return m_pIcon; }
    engine::Node* getIconHolder() const { return m_pIconHolder; }
    engine::Node* getSingleNode() const { return m_pSingleNode; }
    engine::Node* getMultiNode() const { return m_pMultiNode; }
    engine::LabelTTF* getSingleName() const { return m_pSingleName; }
    engine::LabelTTF* getSingleText() const { return m_pSingleText; }
    engine::LabelTTF* getMultiName() const { return m_pMultiName; }
    engine::LabelTTF* getKindLabel() const { return m_pKind; }
    engine::LabelTTF* getRequireLabel() const { return m_pRequire; }
    engine::LabelTTF* getAttrName(int i) const { return i >= 0 && i < kLines ? m_pAttrNames[i] : nullptr; }
    engine::LabelTTF* getAttrValue(int i) const { return i >= 0 && i < kLines ? m_pAttrValues[i] : nullptr; }
    engine::LabelTTF* getCornerLabel() const { return m_pCorner; }
    engine::LabelTTF* getPriceLabel() const { return m_pPrice; }
    const engine::Size& getSingleSize() const { return m_singleSize; }
    const engine::Size& getMultiSize() const { return m_multiSize; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    engine::LabelTTF* addLabel(engine::Node* parent, float size, const engine::Point& anchor,
                               const engine::Point& position);
    // The award's name in its quality colour on label.
    void showName(engine::LabelTTF* label, int awardClass, int type);
    void showText(const std::string& text);

    XScale9Sprite* m_pBg = nullptr;
    engine::Node* m_pIconHolder = nullptr;
    XItemIcon* m_pIcon = nullptr;
    XScale9Sprite* m_pDivider = nullptr;
    engine::Node* m_pSingleNode = nullptr;
    engine::LabelTTF* m_pSingleName = nullptr;
    engine::LabelTTF* m_pSingleText = nullptr;
    engine::Node* m_pMultiNode = nullptr;
    engine::LabelTTF* m_pMultiName = nullptr;
    engine::LabelTTF* m_pKind = nullptr;
    engine::LabelTTF* m_pRequire = nullptr;
    engine::LabelTTF* m_pAttrNames[kLines] = {};
    engine::LabelTTF* m_pAttrValues[kLines] = {};
    engine::LabelTTF* m_pCorner = nullptr;
    XScale9Sprite* m_pDivider2 = nullptr;
    engine::LabelTTF* m_pPrice = nullptr;
    engine::Sprite* m_pCopper = nullptr;
    float m_fSpacing = 16;
    float m_fLineHeight = 28;
    float m_fIconScale = 1;
    engine::Size m_singleSize;
    engine::Size m_multiSize;
    float m_fIconHalf = 0;
    float m_fIconY = 0;
    float m_fDividerY = 0;
    float m_fTextTopY = 0;
};
