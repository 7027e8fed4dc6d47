/*
 * Builds a tip card with two layouts over one background, icon and divider: a single text block,
 * and a list of attribute rows with a price. Initialisation measures the icon, derives the
 * vertical positions and creates both layouts. setReward, setGoods and setSkill then pick a
 * layout, fill its labels and pass the subject to the icon. Fillers hide the card when given a
 * null configuration, and a touch hides it too; showing it again is left to the caller. Fill the
 * card before placing it, since the placement uses the chosen layout's height.
 */
#include "widgets/XTipsPanel.h"

#include "config/AwardConfig.h"
#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "config/SkillCfg.h"
#include "config/TreasureData.h"
#include "config/WarBookConfig.h"
#include "core/model/BackPackModelList.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "core/model/TreasureModel.h"
#include "core/model/WarbookModel.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XItemIcon.h"
#include "widgets/XScale9Sprite.h"

#include <cmath>
#include <cstdio>

namespace {
constexpr const char* kFace = SystemStyle::kDefFontName;
// The card's text: the style's size 16 on this device.
float textSize() {
    return static_cast<float>(style()->getFontSizeOf(16));
}
constexpr int kTextColour = 28;
// Negated in init, which puts the card ahead of the panels because lower priorities are asked
// first.
constexpr int kPriorityOffset = 65535;

// False for an unknown path as well as a failed load. Frames must be in the cache before a sprite
// is created by frame name.
bool loadSheet(const char* name) {
    const char* path = Singleton<PathManager>::instance()->getPListFilePath(name);
    return path && engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(path);
}
// The format must take exactly one int. Output beyond 63 characters would be cut; the formats used
// here stay far below that.
std::string format(const char* fmt, int value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, value);
    return buf;
}
// A war-book fraction as a whole percentage, rounded (0.15 is +15%, not +14% from 14.999...).
std::string percent(float fraction) {
    // Halves round away from zero: 0.125 gives 12.5, then 13, shown as "+13%".
    return format("+%d%%", ReplyNumber::toInt(std::round(fraction * 100.0)));
}
} // namespace

XTipsPanel* XTipsPanel::create() {
    return engine::create<XTipsPanel>(&XTipsPanel::init);
}

bool XTipsPanel::init() {
    if (!Layer::init()) return false;
    loadSheet("component.plist");
    loadSheet("task.plist");
    // Android and iPhone share one set of measures, every other platform gets the second. The
    // positions below derive from these, so a change here moves the whole card.
    const int platform = engine::Application::getTargetPlatform();
    const bool phone = platform == SystemStyle::kAndroid || platform == SystemStyle::kIPhone;
    m_fSpacing = phone ? 24 : 16;
    m_fLineHeight = phone ? 21 : 28;
    m_fIconScale = phone ? 0.8f : 1.0f;
    m_singleSize = phone ? engine::Size(260, 350) : engine::Size(240, 210);
    m_multiSize = phone ? engine::Size(320, 370) : engine::Size(300, 280);

    m_pBg = XScale9Sprite::createWithSpriteFrameName("goodsTip.png");
    // The background is optional: without it the card is still built, and the layout switches test
    // the pointer.
    if (m_pBg) {
        // Anchored at its top middle, the background hangs down from the card's origin. Hence x
        // runs from minus half the width to plus half, and y is negative throughout the layout.
        m_pBg->setAnchorPoint(engine::Point(0.5f, 1));
        addChild(m_pBg);
    }
    m_pIconHolder = engine::Node::create();
    m_pIcon = XItemIcon::create();
    // The icon is required, as its size fixes the positions below and the layout switches use its
    // holder untested.
    if (!m_pIconHolder || !m_pIcon) return false;
    m_pIconHolder->setScale(m_fIconScale);
    addChild(m_pIconHolder);
    m_pIconHolder->addChild(m_pIcon);
    // Half the scaled icon; the width serves for the height too, so the icon is taken as square.
    // On a phone an icon 100 wide gives 40, then centre y -64, divider -116 and text top -128.
    const float h = m_pIcon->getContentSize().width * m_fIconScale / 2;
    m_fIconHalf = h;
    m_fIconY = -h - m_fSpacing;
    m_fDividerY = m_fIconY - h - m_fSpacing / 2;
    m_fTextTopY = m_fDividerY - m_fSpacing / 2;

    if (!loadSheet("component.plist")) return false;
    m_pDivider = XScale9Sprite::createWithSpriteFrameName("commomline.png");
    if (!m_pDivider) return false;
    m_pDivider->setPositionY(m_fDividerY);
    addChild(m_pDivider);
    // Both builders read the icon and text positions computed above, and createMulDes also takes
    // the divider's height, so they must come after those steps.
    createNormal();
    createMulDes();
    PanelTouch::follow(this, -kPriorityOffset);
    setTouchEnabled(true);
    return true;
}

// The parent owns the label; the returned pointer is borrowed. Null means it could not be created,
// which is why the fillers test their labels before writing.
engine::LabelTTF* XTipsPanel::addLabel(engine::Node* parent, float size, const engine::Point& anchor,
                                       const engine::Point& position) {
    engine::LabelTTF* label = engine::LabelTTF::create("", kFace, size);
    if (!label) return nullptr;
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    parent->addChild(label);
    return label;
}

void XTipsPanel::createNormal() {
    m_pSingleNode = engine::Node::create();
    if (!m_pSingleNode) return;
    addChild(m_pSingleNode);
    const float h = m_fIconHalf;
    // Starts the name half a spacing right of the icon. On a phone with a half icon of 40, the
    // icon's right edge is at -26 and the name begins at 80 + 36 - 130 = -14.
    m_pSingleName =
        addLabel(m_pSingleNode, static_cast<float>(style()->getFontSize16()), engine::Point(0, 0.5f),
                 engine::Point(2 * h + 1.5f * m_fSpacing - m_singleSize.width / 2, m_fIconY));
    m_pSingleText =
        addLabel(m_pSingleNode, textSize(), engine::Point(0.5f, 1), engine::Point(0, m_fTextTopY));
}

void XTipsPanel::createMulDes() {
    m_pMultiNode = engine::Node::create();
    if (!m_pMultiNode) return;
    addChild(m_pMultiNode);
    const float h = m_fIconHalf;
    const float w = m_multiSize.width;
    // Truncation keeps the columns on whole coordinates. With the phone's width of 320 and spacing
    // of 24, left is -136 and right 136; a half icon of 40 puts textX at -44.
    const float left = std::trunc(m_fSpacing - w / 2);
    const float right = std::trunc(w / 2 - m_fSpacing);
    const float textX = std::trunc(left + 2 * h + m_fSpacing / 2);
    // The name sits half an icon half above the icon's centre and the kind as far below: with a
    // centre of -64 and a half of 40, at -44 and -84.
    m_pMultiName = addLabel(m_pMultiNode, static_cast<float>(style()->getFontSize17()),
                            engine::Point(0, 0.5f), engine::Point(textX, m_fIconY + h / 2));
    m_pKind =
        addLabel(m_pMultiNode, textSize(), engine::Point(0, 0.5f), engine::Point(textX, m_fIconY - h / 2));
    style()->setDefaultFont(m_pKind, textSize(), 26, kFace);
    m_pRequire =
        addLabel(m_pMultiNode, textSize(), engine::Point(1, 0.5f), engine::Point(right, m_fIconY - h / 2));
    style()->setDefaultFont(m_pRequire, textSize(), 41, kFace);
    // Rows run downwards from the text top: -128, -149, -170 with the phone's line height of 21.
    // After the loop y is one step past the last row, and the second divider and price row are
    // placed from there.
    float y = std::trunc(m_fTextTopY);
    for (int i = 0; i < kLines; ++i) {
        m_pAttrNames[i] = addLabel(m_pMultiNode, textSize(), engine::Point(0, 1), engine::Point(left, y));
        style()->setDefaultFont(m_pAttrNames[i], textSize(), 26, kFace);
        // Starts at the same x as its name; setDesByIndex moves it once the name's width is known.
        m_pAttrValues[i] = addLabel(m_pMultiNode, textSize(), engine::Point(0, 1), engine::Point(left, y));
        style()->setDefaultFont(m_pAttrValues[i], textSize(), kTextColour, kFace);
        y = std::trunc(y - m_fLineHeight);
    }
    // Right-aligned at the height of the first attribute row, so both share that line.
    m_pCorner = addLabel(m_pMultiNode, textSize(), engine::Point(1, 1), engine::Point(right, m_fTextTopY));
    if (!loadSheet("component.plist")) return;
    m_pDivider2 = XScale9Sprite::createWithSpriteFrameName("commomline.png");
    m_pCopper = engine::Sprite::createWithSpriteFrameName("iconCopper.png");
    if (!m_pDivider2 || !m_pCopper) return;
    m_pDivider2->setPreferredSize(engine::Size(w * 0.75f, m_pDivider->getContentSize().height));
    m_pDivider2->setPositionY(y - m_fSpacing / 2);
    m_pMultiNode->addChild(m_pDivider2);
    const engine::Size copper = m_pCopper->getContentSize();
    // The coin is anchored at its middle, so half its height is taken off as well. With y at -200,
    // a spacing of 24 and a coin 20 high, the divider lies at -212 and this row's centre at -234.
    const float priceY = std::trunc(y - m_fSpacing - copper.height / 2);
    m_pCopper->setAnchorPoint(engine::Point(0, 0.5f));
    m_pCopper->setPosition(engine::Point(left, priceY));
    m_pMultiNode->addChild(m_pCopper);
    m_pPrice = addLabel(m_pMultiNode, textSize(), engine::Point(0, 0.5f),
                        engine::Point(std::trunc(left + copper.width + m_fSpacing), priceY));
}

// Must run before the card is placed, as it sets the content size. The background, divider and
// icon holder serve both layouts, so they are resized or moved on every switch, which lets one
// card change between kinds of content.
void XTipsPanel::transToNormal() {
    if (m_pSingleText)
        m_pSingleText->setDimensions(engine::Size(m_singleSize.width - 2 * m_fSpacing,
                                                  m_singleSize.height + m_fTextTopY - m_fSpacing));
    if (m_pDivider)
        m_pDivider->setPreferredSize(
            engine::Size(m_singleSize.width * 0.9f, m_pDivider->getContentSize().height));
    setContentSize(m_singleSize);
    if (m_pBg) m_pBg->setContentSize(m_singleSize);
    m_pIconHolder->setPosition(engine::Point(m_fSpacing - m_singleSize.width / 2 + m_fIconHalf, m_fIconY));
    if (m_pSingleNode) m_pSingleNode->setVisible(true);
    if (m_pMultiNode) m_pMultiNode->setVisible(false);
}

// Counterpart of transToNormal for the attribute list. Hiding the other node, not clearing it,
// leaves its old strings in place until that layout is filled again.
void XTipsPanel::transToMulDes() {
    if (m_pDivider)
        m_pDivider->setPreferredSize(
            engine::Size(m_multiSize.width * 0.75f, m_pDivider->getContentSize().height));
    setContentSize(m_multiSize);
    if (m_pBg) m_pBg->setContentSize(m_multiSize);
    m_pIconHolder->setPosition(engine::Point(m_fSpacing - m_multiSize.width / 2 + m_fIconHalf, m_fIconY));
    if (m_pSingleNode) m_pSingleNode->setVisible(false);
    if (m_pMultiNode) m_pMultiNode->setVisible(true);
}

void XTipsPanel::setDesByIndex(int index, const std::string& name, const std::string& value) {
    engine::LabelTTF* n = getAttrName(index);
    engine::LabelTTF* v = getAttrValue(index);
    if (!n || !v) return;
    n->setString(name.c_str());
    v->setString(value.c_str());
    // The name must be set first, because its measured width places the value: a name at -136 that
    // is 60 wide puts the value at -76.
    v->setPositionX(n->getPositionX() + n->getContentSize().width);
}

// Text and quality colour both come from the award entry for this class and type. Without such an
// entry the label keeps what it had.
void XTipsPanel::showName(engine::LabelTTF* label, int awardClass, int type) {
    AwardConfig* award = goods()->getAwardConfigByClassAndType(awardClass, type);
    if (!label || !award) return;
    label->setString(award->getAwardName().c_str());
    style()->setColor(label, style()->getQualityDefColor(award->getAwardQuality()));
}

void XTipsPanel::showText(const std::string& value) {
    if (!m_pSingleText) return;
    m_pSingleText->setString(value.c_str());
    style()->setColor(m_pSingleText, kTextColour);
}

// ---- Fillers.

void XTipsPanel::initWithEquip(EquipConfig* equip) {
    // Unlike the other fillers, this one does not choose a layout: both callers run transToMulDes
    // first, and a new caller has to do the same.
    if (!equip) return setVisible(false);
    showName(m_pMultiName, 1, equip->getEquipType());
    if (m_pKind) m_pKind->setString(panelText("equipBtn").c_str());
    const std::string level = std::to_string(equip->getRequireLevel());
    if (m_pRequire)
        m_pRequire->setString(
            texts()->getCCStringByKeyCharEx("equipExplanation", level.c_str(), nullptr).c_str());
    setDesByIndex(0, panelText("friendForceLabel"), format("+%d", equip->getAddForce()));
    setDesByIndex(1, panelText("friendWitLabel"), format("+%d", equip->getAddWit()));
    setDesByIndex(2, panelText("friendLeaderLabel"), format("+%d", equip->getAddLeader()));
    setDesByIndex(3, panelText("friendSpeedLabel"), format("+%d", equip->getAddSpeed()));
    // War books write to these two labels as well, so they are emptied to keep an earlier book's
    // price or corner text from showing.
    if (m_pPrice) m_pPrice->setString("");
    if (m_pCorner) m_pCorner->setString("");
}

void XTipsPanel::initWithProp(int id) {
    transToNormal();
    showName(m_pSingleName, 2, id);
    // A missing description comes back as null and is shown as an empty text.
    const char* des = texts()->getGoodsDesByGoodsType(id);
    showText(des ? des : "");
}

void XTipsPanel::initWithWarbook(WarBookConfig* book) {
    if (!book) return setVisible(false);
    transToMulDes();
    showName(m_pMultiName, 4, book->getWarBookType());
    // Soldier type 0 selects its own kind text and fills the corner; for other types the corner is
    // emptied, so nothing stays from an earlier book.
    const int soldier = book->getSoldierType();
    if (m_pKind) m_pKind->setString(panelText(soldier == 0 ? "warBookSort2" : "warbook").c_str());
    if (m_pCorner) m_pCorner->setString(soldier == 0 ? panelText("getNumerousExp").c_str() : "");
    const std::string level = std::to_string(book->getRequireLevel());
    if (m_pRequire)
        m_pRequire->setString(
            texts()->getCCStringByKeyCharEx("equipExplanation", level.c_str(), nullptr).c_str());
    // The type number completes the text key: type 2 looks up "soldierTypeDes2". The row has no
    // value, so its second label is emptied.
    setDesByIndex(0, panelText(("soldierTypeDes" + std::to_string(soldier)).c_str()), "");
    setDesByIndex(1, panelText("warBookLife"), percent(book->getBaseLife()));
    setDesByIndex(2, panelText("warBookAttack"), percent(book->getBaseAttack()));
    setDesByIndex(3, panelText("warBookDefense"), percent(book->getBaseDefense()));
    if (m_pPrice) m_pPrice->setString(std::to_string(book->getPrice()).c_str());
}

void XTipsPanel::initSealedBook(int id) {
    transToNormal();
    // The description is the same for every sealed book; the id affects the name and its colour.
    showText(texts()->getLanguageByKeyReplaceArray("stuntTip", nullptr));
    showName(m_pSingleName, 9, id);
}

void XTipsPanel::initWithTreasure(TreasureData* treasure) {
    if (!treasure) return setVisible(false);
    transToNormal();
    showText(texts()->getLanguageByKeyReplaceArray("TreasureTip", nullptr));
    // The award table files treasures under class 10, the number setReward also uses, whereas
    // setGoods receives them as class 5.
    showName(m_pSingleName, 10, treasure->getEquipType());
}

// ---- Filling and placing.

void XTipsPanel::setReward(int awardClass, int id) {
    GoodsConfig* goods = ::goods();
    switch (awardClass) {
    case 1:
        transToMulDes();
        initWithEquip(goods->getEquipCfgByType(static_cast<unsigned int>(id)));
        break;
    case 2:
        initWithProp(id);
        break;
    case 4:
        initWithWarbook(goods->getWarBookConfigByType(id));
        break;
    case 9:
        initSealedBook(id);
        break;
    case 10:
        initWithTreasure(goods->getEquipGemCfgBytype(id));
        break;
    default:
        setVisible(false);
        break;
    }
    m_pIcon->setReward(awardClass, id);
}

// For classes 1, 4 and 5 goodsId names an owned item: its model is looked up first, and the
// model's type then leads to the configuration. A missing model becomes a null configuration, on
// which the filler hides the card. Class 2 passes its id straight on as the type.
void XTipsPanel::setGoods(int goodsClass, int goodsId) {
    GoodsConfig* goods = ::goods();
    BackPackModelList* inventory = bag();
    switch (goodsClass) {
    case 1: {
        EquipModel* equip = Singleton<EquipListModel>::instance()->getEquipModelById(goodsId);
        transToMulDes();
        initWithEquip(equip ? goods->getEquipCfgByType(static_cast<unsigned int>(equip->getEquipType()))
                            : nullptr);
        break;
    }
    case 2:
        initWithProp(goodsId);
        break;
    case 4: {
        WarbookModel* book = inventory->getWarBooKModelByGoodsId(goodsId);
        initWithWarbook(book ? goods->getWarBookConfigByType(book->getEquipType()) : nullptr);
        break;
    }
    case 5: {
        // A treasure shows the single layout, as its filler lays it out.
        TreasureModel* gem = inventory->getTreasuremodelByGoodsId(goodsId);
        initWithTreasure(gem ? goods->getEquipGemCfgBytype(gem->getEquipType()) : nullptr);
        break;
    }
    default:
        break;
    }
    m_pIcon->setGoods(goodsClass, goodsId);
}

void XTipsPanel::setSkill(int skillId) {
    transToNormal();
    const int quality = Singleton<SkillCfg>::instance()->getSkillQuality(skillId);
    if (m_pSingleName) {
        // The id completes the key: skill 7 reads "skillName7". A null result is shown as an empty
        // name.
        const char* name =
            texts()->getSkillNameDesLanguageByKey(format("skillName%d", skillId), nullptr, nullptr);
        m_pSingleName->setString(name ? name : "");
        style()->setColor(m_pSingleName, style()->getQualityDefColor(quality));
    }
    showText(texts()->getSkillDescribeByType(skillId, 0, 0, ""));
    m_pIcon->setSkill(skillId, false);
}

// The card hangs down from its position. Mode 1 lifts it by its own height so that the lower edge
// meets the point: y 100 with a height of 350 gives 450. Other modes put the upper edge there. The
// height is the one set by the last layout switch.
void XTipsPanel::setPositonEx(const engine::Point& point, int mode) {
    setPosition(mode == 1 ? engine::Point(point.x, point.y + getContentSize().height) : point);
}

// Targeted and swallowing far ahead of the panels (PanelTouch::follow in init), read as it
// registers.
void XTipsPanel::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

// A touch anywhere closes the card, with no test of where it fell. Returning false leaves the
// touch unclaimed, so it is not swallowed and the same tap still reaches the handlers behind.
bool XTipsPanel::ccTouchBegan(engine::Touch*, engine::Event*) {
    setVisible(false);
    return false;
}
