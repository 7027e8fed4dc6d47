// The backpack's detail pane: what the selected entry is, by goods kind.
#include "inventory/BackpackPanel.h"

#include "config/AwardConfig.h"
#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "config/PropConfig.h"
#include "config/TreasureData.h"
#include "config/WarBookConfig.h"
#include "config/base/TableRow.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/StringUtils.h"
#include "core/model/BackPackModel.h"
#include "core/model/BackPackModelList.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "core/model/WarbookModel.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "inventory/EquipForgeTip.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/XItemIcon.h"

#include <cmath>

using engine::Color3B;

namespace {
// These are ids that colour() resolves through style()->getColorValue, not colour values. The
// first paints plain kind lines; levelColour picks between the other two.
constexpr int kSlotColour = 26;
constexpr int kUnmetColour = 1006;
constexpr int kMetColour = 41;
constexpr float kSellIconScale = 0.8f;

Color3B colour(int id) {
    return style()->getColorValue(id);
}
// Looks up the award row by goods class and type. The classes passed here are 1 for equipment, 2
// for props, 4 for war books and 10 for gems. A pair without a row falls back to style colour 28,
// so the name can still be drawn.
Color3B qualityColour(int awardClass, int type) {
    AwardConfig* award = goods()->getAwardConfigByClassAndType(awardClass, type);
    return award ? award->getAwardQualityCCColor3B() : colour(28);
}
// A requirement equal to the player's level counts as met: for required 30, level 29 gives
// kUnmetColour and level 30 gives kMetColour.
Color3B levelColour(int required) {
    return colour(player()->getLevel() < required ? kUnmetColour : kMetColour);
}
// Takes the null test off the callers, which pass the panel's members straight in.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
// Changes the text and leaves visibility alone, so labels inside a hidden layer can be filled too.
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text.c_str());
}
void showButtons(XButton* use, XButton* sell, bool visible) {
    show(use, visible);
    show(sell, visible);
}
} // namespace

// The name is stored before the label is tested, so m_strName follows the entry even when there is
// no label to draw it on.
void BackpackPanel::setName(const std::string& text, const Color3B& c) {
    m_strName = text;
    if (!m_pLabelName) return;
    // showEmptyInfo hides this label, so each fill has to turn it on again.
    m_pLabelName->setVisible(true);
    m_pLabelName->setFontFillColor(c);
    m_pLabelName->setString(text.c_str());
}

void BackpackPanel::setLabelLeft(const std::string& text, const Color3B& c) {
    if (!m_pLabelLeft) return;
    m_pLabelLeft->setVisible(true);
    m_pLabelLeft->setFontFillColor(c);
    m_pLabelLeft->setFontSize(static_cast<float>(style()->getFontSizeOf(16)));
    m_pLabelLeft->setString(text.c_str());
}

// Has to run after setLabelLeft, because its place depends on the width of the text the left label
// holds at that moment.
void BackpackPanel::setLabelRight(const std::string& text, const Color3B& c) {
    if (!m_pLabelRight) return;
    m_pLabelRight->setVisible(true);
    m_pLabelRight->setFontFillColor(c);
    m_pLabelRight->setFontSize(static_cast<float>(style()->getFontSizeOf(16)));
    m_pLabelRight->setString(text.c_str());
    // With the left label at x 100 and 60 wide, the right one starts at 160. Without a left label
    // it stays where it was.
    if (m_pLabelLeft)
        m_pLabelRight->setPositionX(m_pLabelLeft->getPositionX() + m_pLabelLeft->getContentSize().width);
}

void BackpackPanel::setPrice(const std::string& text) {
    if (!m_pLabelPrice) return;
    m_pLabelPrice->setVisible(true);
    m_pLabelPrice->setString(text.c_str());
}

// The entry's goods id leads to the equipment record, and the record's type leads to the table
// row. Slot and required level come from the row; price and attributes come from the record, so
// two pieces of one type can differ.
void BackpackPanel::showEquipInfo(BackPackModel* entry) {
    EquipModel* record = Singleton<EquipListModel>::instance()->getEquipModelById(entry->getGoodsId());
    // The type is tested before the cast to unsigned, where a negative number would turn into a
    // huge one.
    EquipConfig* cfg = record && record->getEquipType() > 0
                           ? goods()->getEquipCfgByType(static_cast<unsigned int>(record->getEquipType()))
                           : nullptr;
    if (!record || !cfg) {
        // Nothing has been written to the pane yet, so giving up here cannot leave a mix of two
        // entries on it.
        engine::log("BackpackPanel: equipment %d has no record or table row", entry->getGoodsId());
        return showEmptyInfo();
    }
    setName(texts()->getEquipNameByType(record->getEquipType()), qualityColour(1, record->getEquipType()));
    setLabelLeft(kindText("equipPart", cfg->getEquipPart()), colour(kSlotColour));
    setLabelRight(text("equipExplanation", {std::to_string(cfg->getRequireLevel())}),
                  levelColour(cfg->getRequireLevel()));
    // A fractional price goes up to the next whole number: 12.2 is shown as 13.
    setPrice(std::to_string(TableRow::truncate(std::ceil(record->getPrice()))));
    // This switch is more than drawing: onBtnUse reads the visibility of m_pLayerEquip to decide
    // whether the button closes the backpack or goes on to the use request.
    show(m_pLayerEquip, true);
    show(m_pLayerProps, false);
    // Captions and values are parallel arrays: index i fills row i of both columns, so a change of
    // order has to be made in both.
    const char* captions[] = {"friendForceLabel", "friendWitLabel", "friendLeaderLabel", "friendSpeedLabel"};
    const int values[] = {record->getAddForce(), record->getAddWit(), record->getAddLeader(),
                          record->getAddSpeed()};
    for (int i = 0; i < 4; ++i) {
        setText(m_pStaticAttr[i], text(captions[i]));
        setText(m_pAttr[i], std::to_string(values[i]));
    }
    if (m_pUseBtn) {
        m_pUseBtn->setLabel(text("dressButton"));
        // The button is shared by the goods kinds, and showPropInfo may have left it disabled.
        m_pUseBtn->setEnabled(true);
    }
    showButtons(m_pUseBtn, m_pSellBtn, true);
}

namespace {
// The sell icon and the sell button's label by what a sale yields.
void showSaleKind(engine::Sprite* icon, XButton* sell, int saleType, int saleId, const BaseView* panel) {
    PathManager* paths = Singleton<PathManager>::instance();
    // Type 3 is a sale for currency, where the id picks the coin's picture; type 2 is
    // decomposition, where it picks a goods picture. Another type changes neither picture nor
    // label.
    if (saleType == 3) {
        if (icon) icon->initWithFile(paths->getTransparentCoin(saleId).c_str());
        if (sell) sell->setLabel(panel->text("bagchushou"));
    } else if (saleType == 2) {
        if (icon) icon->initWithFile(paths->getGoodsFilePathT(saleId));
        if (sell) sell->setLabel(panel->text("EquipDecoptionTile"));
    }
    if (icon) icon->setScale(kSellIconScale);
}
} // namespace

// A prop has no record of its own: its goods id is the key of the table row, the name, the
// description and the quality colour alike.
void BackpackPanel::showPropInfo(BackPackModel* entry) {
    PropConfig* cfg = goods()->getPropConfigByType(entry->getGoodsId());
    if (!cfg) {
        engine::log("BackpackPanel: prop %d has no table row", entry->getGoodsId());
        return showEmptyInfo();
    }
    setName(texts()->getPropNameByType(entry->getGoodsId()), qualityColour(2, entry->getGoodsId()));
    setLabelLeft(text("equipExplanation", {std::to_string(cfg->getUseLevel())}),
                 levelColour(cfg->getUseLevel()));
    // The level requirement stands in the left label here, so the right one is not needed.
    // setLabelRight shows it again for the other kinds.
    show(m_pLabelRight, false);
    showSaleKind(m_pSellIcon, m_pSellBtn, cfg->getSaleType(), cfg->getSaleId(), this);
    setPrice(std::to_string(cfg->getSellingPrice()));
    show(m_pLayerEquip, false);
    show(m_pLayerProps, true);
    setText(m_pLabelStaticDescribe, text("propsExplanationLabel"));
    setText(m_pLabelDescribe, texts()->getGoodsDesByGoodsType(entry->getGoodsId()));
    // This table is keyed by the goods id written as decimal text. A missing table, a missing row
    // or a "Used" of 0 leaves the use button visible but disabled. onBtnUse reads the same column,
    // and offers a quantity where it is 1.
    engine::Dictionary* table = goods()->getbackpackGoods();
    auto* row =
        table ? dynamic_cast<engine::Dictionary*>(table->objectForKey(std::to_string(entry->getGoodsId())))
              : nullptr;
    const bool usable = row && row->valueForKey("Used")->intValue() != 0;
    if (m_pUseBtn) {
        m_pUseBtn->setLabel(text("forthputtingButton"));
        m_pUseBtn->setEnabled(usable);
    }
    showButtons(m_pUseBtn, m_pSellBtn, true);
}

// The goods id finds the book in the bag, and the book's equip type finds the table row. Since cfg
// stays null when there is no book, the one test below covers both, and book is non-null after it.
void BackpackPanel::showWarbookInfo(BackPackModel* entry) {
    WarbookModel* book = bag()->getWarBooKModelByGoodsId(entry->getGoodsId());
    WarBookConfig* cfg = book ? goods()->getWarBookConfigByType(book->getEquipType()) : nullptr;
    if (!cfg) {
        engine::log("BackpackPanel: war book %d has no record or table row", entry->getGoodsId());
        return showEmptyInfo();
    }
    setName(texts()->getWarBookNameByType(book->getEquipType()), qualityColour(4, book->getEquipType()));
    setLabelLeft(text("warBookSort") + std::to_string(cfg->getWarBookSort()), colour(kSlotColour));
    setLabelRight(text("equipExplanation", {std::to_string(cfg->getRequireLevel())}),
                  levelColour(cfg->getRequireLevel()));
    setPrice(std::to_string(cfg->getPrice()));
    show(m_pLayerEquip, true);
    show(m_pLayerProps, false);
    // Row 0 carries the soldier type as a caption with no value beside it. Type 0 writes an empty
    // caption, which clears what the previous entry left there.
    setText(m_pStaticAttr[0], cfg->getSoldierType() != 0
                                  ? texts()->getSoldierTypeDisByType(cfg->getSoldierType())
                                  : std::string());
    setText(m_pStaticAttr[1], text("warBookLife"));
    setText(m_pStaticAttr[2], text("warBookAttack"));
    setText(m_pStaticAttr[3], text("warBookDefense"));
    setText(m_pAttr[0], std::string());
    // Enhancements are stored as fractions and shown times 100, so 0.25 is passed on as 25. They
    // start at row 1 because row 0 holds the soldier type.
    const float values[] = {book->getEnhanceLife(), book->getEnhanceAttack(), book->getEnhanceDefense()};
    for (int i = 0; i < 3; ++i)
        setText(m_pAttr[i + 1], text("warBookMark", {StringUtils::floatToString(values[i] * 100)}));
    if (m_pUseBtn) {
        m_pUseBtn->setLabel(text("forthputtingButton"));
        m_pUseBtn->setEnabled(true);
    }
    showButtons(m_pUseBtn, m_pSellBtn, true);
}

// Gems are looked up by equip type, not by goods id, and the name and quality colour use the same
// key.
void BackpackPanel::showTreasureInfo(BackPackModel* entry) {
    TreasureData* cfg = goods()->getEquipGemCfgBytype(entry->getEquipType());
    if (!cfg) {
        engine::log("BackpackPanel: gem type %d has no table row", entry->getEquipType());
        return showEmptyInfo();
    }
    setName(texts()->getTreasureNameByType(entry->getEquipType()), qualityColour(10, entry->getEquipType()));
    setLabelLeft(text("treasureSort1"), colour(kSlotColour));
    // A gem shows no level requirement, so the text another kind left here is overwritten.
    setLabelRight(std::string(), colour(kMetColour));
    showSaleKind(m_pSellIcon, m_pSellBtn, cfg->getSaleType(), cfg->getSaleId(), this);
    setPrice(std::to_string(cfg->getPrice()));
    show(m_pLayerEquip, true);
    show(m_pLayerProps, false);
    // Both columns are blanked first: the effects below fill three captions at most and no values,
    // so an earlier entry's attributes would otherwise stay beside them.
    for (int i = 0; i < 4; ++i) {
        setText(m_pStaticAttr[i], std::string());
        setText(m_pAttr[i], std::string());
    }
    if (engine::Array* effects = goods()->getNewTreasureGemPropByType(entry->getEquipType())) {
        // Counts captions written, not elements seen, so an element that is not a string leaves no
        // gap. The cap of 3 also keeps the index inside the four captions: of five effects, the
        // first three land in rows 0 to 2.
        unsigned int shown = 0;
        for (engine::Object* o : *effects) {
            auto* effect = dynamic_cast<engine::String*>(o);
            if (!effect || shown >= 3) continue;
            setText(m_pStaticAttr[shown++], effect->getString());
        }
    }
    if (m_pUseBtn) {
        m_pUseBtn->setLabel(text("dressButton"));
        m_pUseBtn->setEnabled(true);
    }
    showButtons(m_pUseBtn, m_pSellBtn, true);
}

// The shared way out of the four methods above when a lookup fails. It hides the labels and layers
// rather than clearing them; the next successful fill shows again what it uses.
void BackpackPanel::showEmptyInfo() {
    if (m_pItemIcon) m_pItemIcon->setEmpty();
    // The list type is spelled out because the members are pointers to different node classes,
    // from which the compiler could not deduce one element type.
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pLabelName, m_pLabelLeft, m_pLabelRight,
                                                                m_pLabelPrice, m_pLayerEquip, m_pLayerProps})
        show(n, false);
    showButtons(m_pUseBtn, m_pSellBtn, false);
}

void BackpackPanel::onBtnTip() {
    engine::log("m_EquipType==%d", m_EquipType);
    EquipForgeTip* tip = EquipForgeTip::create(m_EquipType, 1);
    if (!tip) return;
    const bool pad = engine::Application::getTargetPlatform() == SystemStyle::kIPad;
    const float width = tip->getContentSize().width;
    const float tipX = m_pNodeTipBtn ? m_pNodeTipBtn->getPositionX() : 0;
    // With the button at x 100 and a tip 300 wide, a pad puts the tip at x 370, level with the
    // button; other devices put it at x 200, 10 above the root's y.
    if (pad)
        tip->setPosition(engine::Point(tipX + width - 30, m_pNodeTipBtn ? m_pNodeTipBtn->getPositionY() : 0));
    else
        tip->setPosition(engine::Point(tipX + width / 3, (m_pRoot ? m_pRoot->getPositionY() : 0) + 10));
    // The top layer is preferred, and the running scene takes the tip when there is none.
    engine::Node* parent = global()->getTopLayer();
    if (!parent) parent = engine::Director::sharedDirector()->getRunningScene();
    if (parent) parent->addChild(tip);
}
