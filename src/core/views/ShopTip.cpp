/*
 * Builds the tip once in initTip, then refills the same labels and pictures on each show call.
 * setInfo unpacks a shop or bag record and hands it to the show operation for its goods type; the
 * show operations can also be called directly. They switch to the equipment or the props layer
 * first, then look up the record and its table row, and write text, frame and colours. Layout
 * nodes may be null, so the small helpers skip missing ones. Because the nodes are reused, colours
 * and names set for one item must be reset for the next. The stored mode, kind and general decide
 * which colours are applied.
 */
#include "core/views/ShopTip.h"

#include "core/model/NewTreasureModel.h"

#include "config/AwardConfig.h"
#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "config/PropConfig.h"
#include "config/TreasureConfig.h"
#include "config/TreasureData.h"
#include "config/WarBookConfig.h"
#include "config/base/TableRow.h"
#include "core/PlayerInfo.h"
#include "core/base/StringUtils.h"
#include "core/model/BackPackModel.h"
#include "core/model/BackPackModelList.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "core/model/GeneralModel.h"
#include "core/model/RepoGoodsModel.h"
#include "core/model/RepoGoodsModelList.h"
#include "core/model/TreasureModel.h"
#include "core/model/WarbookModel.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/NodePlace.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"

#include <string>

using namespace engine;

namespace {
constexpr int kActionKind = 1;
// The platform value on which the action button keeps its smaller scale.
constexpr int kTablet = 5;
// Colour number handed to the style when a level or copper requirement is not met; the requirement
// labels also start with it.
constexpr int kRed = 1006;
// Same order as m_pNames and the values arrays of the show operations (force, wit, leader, speed);
// a change of order has to be made in all of them.
constexpr const char* kAttributeKeys[4] = {"friendForceLabel", "friendWitLabel", "friendLeaderLabel",
                                           "friendSpeedLabel"};

void setText(LabelTTF* label, const std::string& text) {
    if (label) label->setString(text.c_str());
}
} // namespace

// Passes its arguments unchanged to initTip, which does the whole build.
ShopTip* ShopTip::create(int kind, Object* item, Object* target, SEL_CallFuncO selector, int worn,
                         GeneralModel* general) {
    return engine::create<ShopTip>(&ShopTip::initTip, kind, item, target, selector, worn, general);
}

// Size and colour go to the style together, so a caller that only wants a new colour must pass the
// size again.
void ShopTip::setFont(LabelTTF* label, float size, int colour) const {
    if (label) style()->setDefaultFont(label, size, colour, SystemStyle::kDefFontName);
}

// Ends with false when the base init or the layout build fails. Item, target and general are
// stored as plain pointers with no retain here, so they have to stay alive as long as the button
// can be pressed or a show operation can run.
bool ShopTip::initTip(int kind, Object* item, Object* target, SEL_CallFuncO selector, int worn,
                      GeneralModel* general) {
    if (!BaseView::init()) return false;
    m_kind = kind;
    m_pItem = item;
    m_pTarget = target;
    m_selector = selector;
    m_worn = worn;
    m_pGeneral = general;
    const bool action = kind == kActionKind;
    // The result is not tested here: awardFrame loads the sheet again and ends its operation if
    // that fails.
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
    // A path names the parent first: "2/15" is a child of the node bound as "2". The four names
    // start at 7 and the four values at 11, so they take 7 to 10 and 11 to 14, just before the
    // price at 15.
    std::vector<PanelRow> rows{
        node(m_pPropsLayer, "1"), node(m_pEquipLayer, "2"), node(m_pNode, "3"), node(m_pNodeLoc, "4"),
        // the props layer
        node(m_pPropsLogoBg, "1/1"), node(m_pPropsLogo, "1/2"), node(m_pPropsNum, "1/3"),
        node(m_pPropsName, "1/4"), node(m_pPropsExplanationLabel, "1/5"), node(m_pPropsExplanation, "1/6"),
        node(m_pPropsPrice, "1/7"), node(m_pPropsLevel, "1/8"), node(m_pConsumeIcon, "1/9"),
        // the equipment layer
        node(m_pEquipLogoBg, "2/1"), node(m_pEquipLogo, "2/2"), node(m_pEquipNum, "2/3"),
        node(m_pEquipName, "2/4"), node(m_pEquipType, "2/5"), node(m_pEquipExplanation, "2/6"),
        node(m_pEquipPrice, "2/15"), node(m_pEquipSection, "2/25"), node(m_pRecommend, "2/26"),
        node(m_pExtra, "2/28"), nodes(m_pNames, "2/", 7), nodes(m_pValues, "2/", 11)};
    // Bound for the action layout only, so m_pButtonNode stays null in the plain form and later
    // code tests it.
    if (action) rows.push_back(node(m_pButtonNode, "5"));
    m_pRoot = build({"ShopTip", action ? "ShopTip1.ccbi" : "ShopTip.ccbi", rows});
    if (!m_pRoot) return false;
    // Taken before a show operation can swap the frame picture; awardFrame passes this size on
    // with each new frame.
    if (m_pEquipLogoBg) m_logoFrameSize = m_pEquipLogoBg->getPreferredSize();

    if (action && m_pButtonNode) {
        const char* picture = worn == 0 ? "button_puton.png" : "buttop_putdown.png";
        m_pAction = XCustomButton::create(this, callfunc_selector(ShopTip::putonGeneral), picture, picture,
                                          picture, "icon.plist", PanelTouch::priority(kButtonPriorityOffset));
        if (m_pAction) {
            m_pAction->setPosition(m_pButtonNode->getPosition());
            m_pAction->setScale(0.8f);
            // Off the tablet value, 1.2 replaces the 0.8 set just above, and the button's default
            // scale gets the same number.
            if (Application::getTargetPlatform() != kTablet) {
                m_pAction->setScale(1.2f);
                m_pAction->setDefaultScale(1.2f);
            }
            m_pRoot->addChild(m_pAction);
        }
    }
    const float level = static_cast<float>(style()->getLevelFontSize());
    const float small = static_cast<float>(style()->getFontSize14());
    const float plain = style()->getLabelDefaultFontSize();
    setFont(m_pEquipNum, level, 41);
    setFont(m_pEquipName, small, 32);
    setFont(m_pEquipType, small, 26);
    setFont(m_pEquipExplanation, small, kRed);
    for (int i = 0; i < 4; ++i) {
        setFont(m_pNames[i], plain, 26);
        setFont(m_pValues[i], plain, 28);
    }
    setFont(m_pEquipPrice, plain, 28);
    setFont(m_pEquipSection, small, 44);
    setFont(m_pRecommend, small, 28);
    setFont(m_pExtra, small, 28);
    setFont(m_pPropsNum, level, 41);
    setFont(m_pPropsName, style()->getNameLabelDefaultFontSize(), 32);
    setFont(m_pPropsExplanationLabel, plain, 26);
    setFont(m_pPropsExplanation, plain, 28);
    setFont(m_pPropsPrice, plain, 28);
    setFont(m_pPropsLevel, plain, kRed);
    // The recommendation title and the props caption are written only here. The attribute names
    // are written again by the equipment and treasure operations.
    setText(m_pRecommend, text("EquipRecommendTile"));
    nameAttributes();
    setText(m_pPropsExplanationLabel, text("propsExplanationLabel"));
    if (action) {
        PanelTouch::follow(this, kPriorityOffset);
        setTouchEnabled(true);
        // Without a general there is no level to compare with, so the requirement starts in colour
        // 28 instead of red.
        if (!general) setFont(m_pEquipExplanation, static_cast<float>(style()->getFontSize15()), 28);
    }
    // Mode 0 makes colourByMode do nothing, so a show operation called before setInfo does not
    // compare with the player's level or copper.
    m_mode = 0;
    return true;
}

// Null outside rows 0 to 3, and also inside that range when the layout lacks the label.
LabelTTF* ShopTip::getAttributeName(int row) const {
    return row >= 0 && row < 4 ? m_pNames[row] : nullptr;
}

LabelTTF* ShopTip::getAttributeValue(int row) const {
    return row >= 0 && row < 4 ? m_pValues[row] : nullptr;
}

// Callback of both the action button and the arena buy button. The object handed back is the item
// given to create, not the record last passed to setInfo. Without a target or a selector a press
// does nothing.
void ShopTip::putonGeneral() {
    if (m_pTarget && m_selector) (m_pTarget->*m_selector)(m_pItem);
}

// Acts on the action button alone; the buy button's state is set by showArenaInfo.
void ShopTip::setSelected(bool enabled) {
    if (m_pAction) m_pAction->setEnabled(enabled);
}

// Shows one layer and hides the other. The show operations call it before their lookups, so the
// layer changes even when a lookup then ends the operation.
void ShopTip::showLayer(bool equip) {
    if (m_pEquipLayer) m_pEquipLayer->setVisible(equip);
    if (m_pPropsLayer) m_pPropsLayer->setVisible(!equip);
}

// Puts the standard names back, which is needed because war books and treasures write their own
// texts into the same four labels.
void ShopTip::nameAttributes() {
    for (int i = 0; i < 4; ++i)
        setText(m_pNames[i], text(kAttributeKeys[i]));
}

// Loads the file into the existing sprite; if that fails, the scale is left alone.
void ShopTip::showPicture(Sprite* picture, const std::string& file) {
    if (!picture || !picture->initWithFile(file) || !m_pNode) return;
    // The width of m_pNode is the target: a slot 80 wide and a texture 160 wide give scale 0.5,
    // applied to the height as well. The test below avoids a division by zero.
    const float width = picture->getTextureRect().size.width;
    if (width > 0) picture->setScale(m_pNode->getContentSize().width / width);
}

// False means only that the icon sheet could not be loaded. A missing award row still returns true
// and leaves name untouched, so a caller that passed an empty string then writes an empty name.
bool ShopTip::awardFrame(int awardClass, int type, std::string* name) {
    if (!SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getIconsFile()))
        return false;
    AwardConfig* award = goods()->getAwardConfigByClassAndType(awardClass, type);
    if (!award) return true;
    reframe(m_pEquipLogoBg, award->getAwardBgFrameName(), m_logoFrameSize);
    if (m_pEquipName) style()->setColor(m_pEquipName, award->getAwardQualityColor());
    if (name) *name = award->getAwardName();
    return true;
}

// Works in the plain form only; the action form keeps the frame chosen by awardFrame. Where both
// run, this one comes second and so replaces the award frame.
void ShopTip::qualityFrame(Scale9Sprite* frame, int quality) {
    if (m_kind == kActionKind || !frame || quality < 1 || quality > 6) return;
    const std::string name = PathManager::getPropQualityUnselected(quality);
    // Asking the cache first leaves the present frame in place when there is no picture for that
    // quality.
    if (!SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name)) return;
    // The present cap insets are passed on so the new picture stretches at the same borders. The
    // size is set after a successful init, from m_pNodeLoc and not from m_logoFrameSize.
    if (frame->initWithSpriteFrameName(name, frame->getCapInsets()) && m_pNodeLoc)
        frame->setPreferredSize(m_pNodeLoc->getContentSize());
}

// Mode 1 colours requirement and price, any other mode except 0 only the requirement. The player's
// level is used here; for a general, the equipment and war book operations recolour the
// requirement afterwards.
void ShopTip::colourByMode(LabelTTF* requirement, float requirementSize, int requiredLevel, LabelTTF* price,
                           int priceValue) {
    if (m_mode == 0) return;
    PlayerInfo* player = ::player();
    // The comparison is strict: with a requirement of 25, level 24 gives red and level 25 gives
    // 41. In the same way, copper equal to the price is enough.
    setFont(requirement, requirementSize, player->getLevel() < requiredLevel ? kRed : 41);
    if (m_mode == 1)
        setFont(price, style()->getLabelDefaultFontSize(), player->getCopper() < priceValue ? kRed : 28);
}

// The pair id and type selects the source: type 0 reads the shop goods with this id, another type
// with id 0 reads the plain table row, and another type with an id reads the owned piece.
void ShopTip::showEquipInfo(int id, int type, int level) {
    showLayer(true);
    nameAttributes();
    EquipConfig* row = nullptr;
    int values[4] = {};
    int price = 0;
    if (type == 0) {
        // The shop record supplies type, bonuses and price; the table row still supplies part,
        // quality and required level. awardFrame does not run on this path.
        EquipModel* shop = Singleton<RepoGoodsModelList>::instance()->getEquipsInfo(id);
        if (!shop) return;
        row = goods()->getEquipCfgByType(static_cast<unsigned int>(shop->getEquipType()));
        if (!row) return;
        showPicture(m_pEquipLogo,
                    Singleton<PathManager>::instance()->getEqueipFilePath(shop->getEquipType()));
        values[0] = shop->getAddForce();
        values[1] = shop->getAddWit();
        values[2] = shop->getAddLeader();
        values[3] = shop->getAddSpeed();
        price = TableRow::truncate(shop->getPrice());
    } else {
        // The picture is set before the lookups, so it changes even when one of them ends the
        // operation.
        showPicture(m_pEquipLogo, Singleton<PathManager>::instance()->getEqueipFilePath(type));
        if (!awardFrame(1, type)) return;
        row = goods()->getEquipCfgByType(static_cast<unsigned int>(type));
        if (!row) return;
        // No single piece exists here, so the bonuses are the table's own and price keeps its
        // starting 0.
        if (id == 0) {
            values[0] = row->getAddForce();
            values[1] = row->getAddWit();
            values[2] = row->getAddLeader();
            values[3] = row->getAddSpeed();
        } else {
            EquipModel* owned = Singleton<EquipListModel>::instance()->getEquipModelById(id);
            if (!owned) return;
            values[0] = owned->getAddForce();
            values[1] = owned->getAddWit();
            values[2] = owned->getAddLeader();
            values[3] = owned->getAddSpeed();
            price = TableRow::truncate(owned->getPrice());
        }
    }
    texts()->ShowStrengSection(m_pEquipNum, level, 1);
    texts()->ShowStrengSection(m_pEquipSection, level, 2);
    setText(m_pEquipName, texts()->getEquipNameByType(row->getEquipType()));
    setText(m_pEquipType, kindText("equipPart", row->getEquipPart()));
    // Must follow the writing of the name, whose width decides the place: a name at x 100 that is
    // 60 wide puts the section at x 160.
    if (m_pEquipSection && m_pEquipName)
        m_pEquipSection->setPositionX(m_pEquipName->getPositionX() + m_pEquipName->getContentSize().width);
    for (int i = 0; i < 4; ++i)
        setText(m_pValues[i], std::to_string(values[i]));
    setText(m_pEquipPrice, std::to_string(price));
    qualityFrame(m_pEquipLogoBg, row->getQuality());
    // Resets a red left by an earlier shop item, since colourByMode touches the price in mode 1
    // only.
    setFont(m_pEquipPrice, style()->getLabelDefaultFontSize(), 28);
    colourByMode(m_pEquipExplanation, static_cast<float>(style()->getFontSize14()), row->getRequireLevel(),
                 m_pEquipPrice, price);
    // Runs after colourByMode so that the general's level has the last word: player 30, general 18
    // and requirement 20 end in red.
    if (m_kind == kActionKind && m_pGeneral && m_pItem)
        setFont(m_pEquipExplanation, static_cast<float>(style()->getFontSize14()),
                m_pGeneral->getGeneralLevel() < row->getRequireLevel() ? kRed : 28);
    setText(m_pEquipExplanation, text("equipExplanation", {std::to_string(row->getRequireLevel())}));
}

// The picture is written before the row is looked up; the texts change only when the row exists. A
// count of 0 is shown as it is, while war books and treasures blank it.
void ShopTip::showPropsInfo(int type, int count) {
    showLayer(false);
    showPicture(m_pPropsLogo, Singleton<PathManager>::instance()->getGoodsFilePath(type));
    PropConfig* row = goods()->getPropConfigByType(type);
    if (!row) return;
    setText(m_pPropsNum, std::to_string(count));
    setText(m_pPropsName, texts()->getPropNameByType(type));
    // May be null, and a std::string must not be built from a null pointer, hence the empty text
    // below.
    const char* description = texts()->getGoodsDesByGoodsType(type);
    setText(m_pPropsExplanation, description ? description : "");
    setFont(m_pPropsExplanation, style()->getLabelDefaultFontSize(), 28);
    setText(m_pPropsPrice, std::to_string(row->getSellingPrice()));
    setText(m_pPropsLevel, text("equipExplanation", {std::to_string(row->getUseLevel())}));
    qualityFrame(m_pPropsLogoBg, row->getQuality());
    setFont(m_pPropsPrice, style()->getLabelDefaultFontSize(), 28);
    colourByMode(m_pPropsLevel, style()->getLabelDefaultFontSize(), row->getUseLevel(), m_pPropsPrice,
                 row->getSellingPrice());
}

// The record, from bag or shop, gives the type and the three bonuses; quality, price, sort and
// required level come from the table row of that type.
void ShopTip::showWarBookInfo(int goodsId, int count, int fromShop) {
    showLayer(true);
    WarbookModel* book = fromShop == 0 ? bag()->getWarBooKModelByGoodsId(goodsId)
                                       : Singleton<RepoGoodsModelList>::instance()->getWarBookInfo(goodsId);
    if (!book) return;
    WarBookConfig* row = goods()->getWarBookConfigByType(book->getEquipType());
    if (!row) return;
    // Row 0 holds the soldier type in its name label with a blank value. Type 0 blanks the name
    // too, so no text of an earlier item stays there.
    setText(m_pNames[0],
            row->getSoldierType() != 0 ? texts()->getSoldierTypeDisByType(row->getSoldierType()) : "");
    setText(m_pValues[0], "");
    setText(m_pNames[1], text("warBookLife"));
    setText(m_pNames[2], text("warBookAttack"));
    setText(m_pNames[3], text("warBookDefense"));
    showPicture(m_pEquipLogo, Singleton<PathManager>::instance()->getWarBookFilePath(book->getEquipType()));
    setText(m_pEquipNum, count < 1 ? std::string() : std::to_string(count));
    std::string name;
    if (!awardFrame(4, book->getEquipType(), &name)) return;
    setText(m_pEquipName, name);
    if (m_kind == kActionKind && row->getWarBookSort() == 2 && m_pEquipExplanation)
        m_pEquipExplanation->setVisible(false);
    setText(m_pEquipType, text("warBookSort") + std::to_string(row->getWarBookSort()));
    setText(m_pEquipPrice, std::to_string(row->getPrice()));
    // Bonuses are stored as fractions and multiplied by 100 for display, so 0.25 reads as 25. The
    // index i + 1 below skips row 0, which the soldier type uses.
    const float bonuses[3] = {book->getEnhanceLife(), book->getEnhanceAttack(), book->getEnhanceDefense()};
    for (int i = 0; i < 3; ++i)
        setText(m_pValues[i + 1], text("warBookMark", {StringUtils::floatToString(bonuses[i] * 100)}));
    setText(m_pEquipExplanation, text("equipExplanation", {std::to_string(row->getRequireLevel())}));
    qualityFrame(m_pEquipLogoBg, row->getQuality());
    setFont(m_pEquipPrice, style()->getLabelDefaultFontSize(), 28);
    colourByMode(m_pEquipExplanation, static_cast<float>(style()->getFontSize15()), row->getRequireLevel(),
                 m_pEquipPrice, row->getPrice());
    // Replaces the colour based on the player's level. A requirement of 0 also selects red here,
    // unlike in showEquipInfo.
    if (m_kind == kActionKind && m_pGeneral && m_pItem)
        setFont(m_pEquipExplanation, static_cast<float>(style()->getFontSize15()),
                m_pGeneral->getGeneralLevel() < row->getRequireLevel() || row->getRequireLevel() == 0 ? kRed
                                                                                                      : 28);
}

// Bag and shop records are used only to find the type; price, quality and advance number then come
// from the table, so both sources read alike for one type.
void ShopTip::showTreasureInfo(int goodsId, int count, int source) {
    showLayer(true);
    nameAttributes();
    // A bag treasure is read from the bag's record, a shop one from the shop's goods.
    int type = 0;
    if (source == 0) {
        TreasureModel* held = bag()->getTreasuremodelByGoodsId(goodsId);
        if (!held) return;
        type = held->getEquipType();
    } else {
        RepoGoodsModel* record = Singleton<RepoGoodsModelList>::instance()->getTreasureInfo(goodsId);
        if (!record) return;
        type = record->getEquipType();
    }
    TreasureData* gem = goods()->getEquipGemCfgBytype(type);
    if (!gem) return;
    // The effect texts replace the standard names. Without a list, those written by nameAttributes
    // stay.
    if (Array* effects = goods()->getNewTreasureGemPropByType(type)) {
        unsigned int i = 0;
        for (Object* effect : *effects) {
            // There are only four rows, so further effects are dropped. An entry that is not a
            // string still uses up its row, which keeps the standard name.
            if (i >= 4) break;
            if (auto* s = dynamic_cast<String*>(effect)) setText(m_pNames[i], s->getCString());
            ++i;
        }
    }
    showPicture(m_pEquipLogo, Singleton<PathManager>::instance()->getTreasureFilePath(type));
    setText(m_pEquipNum, count < 1 ? std::string() : std::to_string(count));
    std::string name;
    if (!awardFrame(10, type, &name)) return;
    setText(m_pEquipName, name);
    setText(m_pEquipPrice, std::to_string(gem->getPrice()));
    setText(m_pEquipExplanation, text("gradeCanUse1", {std::to_string(gem->getAdvanceNum())}));
    qualityFrame(m_pEquipLogoBg, gem->getGemQuality());
    setFont(m_pEquipPrice, style()->getLabelDefaultFontSize(), 28);
    // Only the price is compared here, not through colourByMode, because the requirement label
    // shows an advance number and not a player level.
    if (m_mode == 1)
        setFont(m_pEquipPrice, style()->getLabelDefaultFontSize(),
                player()->getCopper() < gem->getPrice() ? kRed : 28);
}

// A null gem still switches the layer and resets the names before the operation ends.
void ShopTip::showNewTreasureInfo(const NewTreasureModel* gem) {
    showLayer(true);
    nameAttributes();
    if (!gem) return;
    const int grade = gem->getGemGrade();
    TreasureConfig* row = goods()->getTreasureConfigByType(gem->getGemType());
    showPicture(m_pEquipLogo, Singleton<PathManager>::instance()->getTreasureFilePath(gem->getGemType()));
    setText(m_pEquipNum, grade < 1 ? std::string() : text("levelsOf", {std::to_string(grade)}));
    std::string name;
    if (!awardFrame(5, gem->getGemType(), &name)) return;
    setText(m_pEquipName, name);
    // Every gem reads as the first kind, whatever its sort.
    setText(m_pEquipType, text("treasureSort1"));
    // A missing row blanks the price instead of ending the operation; the stored grade price below
    // can still fill it in.
    setText(m_pEquipPrice, row ? std::to_string(row->getPrice()) : std::string());
    const int values[4] = {gem->getAddForce(), gem->getAddWit(), gem->getAddLeader(), gem->getAddSpeed()};
    for (int i = 0; i < 4; ++i)
        setText(m_pValues[i], text("addForce", {std::to_string(values[i])}));
    setText(m_pEquipExplanation, text("gradeCanUse", {std::to_string(gem->getAdvanceNum())}));
    // The grade's copper (3) sale price stored from the server, when there is one, replaces the row's.
    bool found = false;
    const int cost = goods()->getNewTreasureCost("SaleCost", grade, 3, &found);
    if (!found) return;
    setFont(m_pEquipPrice, style()->getLabelDefaultFontSize(), 28);
    setText(m_pEquipPrice, std::to_string(cost));
}

// Uses the props layer with the caller's price in the price label, hides the count and swaps the
// action button for a buy button.
void ShopTip::showArenaInfo(int goodsType, int price, int canBuy) {
    showLayer(false);
    showPicture(m_pPropsLogo, Singleton<PathManager>::instance()->getGoodsFilePath(goodsType));
    PropConfig* row = goods()->getPropConfigByType(goodsType);
    if (!row) return;
    if (m_pPropsNum) m_pPropsNum->setVisible(false);
    setText(m_pPropsName, texts()->getPropNameByType(goodsType));
    const char* description = texts()->getGoodsDesByGoodsType(goodsType);
    setText(m_pPropsExplanation, description ? description : "");
    setFont(m_pPropsExplanation, style()->getLabelDefaultFontSize(), 28);
    setText(m_pPropsPrice, std::to_string(price));
    setText(m_pPropsLevel, text("equipExplanation", {std::to_string(row->getUseLevel())}));
    qualityFrame(m_pPropsLogoBg, row->getQuality());
    setFont(m_pPropsPrice, style()->getLabelDefaultFontSize(), 28);
    setFont(m_pPropsLevel, style()->getLabelDefaultFontSize(), 28);
    colourByMode(m_pPropsLevel, style()->getLabelDefaultFontSize(), row->getUseLevel(), m_pPropsPrice,
                 row->getSellingPrice());
    if (m_pAction) {
        m_pAction->setEnabled(false);
        m_pAction->setVisible(false);
    }
    // Created on the first call only; later calls reuse the button and just update whether it is
    // enabled. It calls putonGeneral, like the action button it stands in for.
    if (!m_pBuy && m_pRoot) {
        m_pBuy = XButton::create(text("buyLabel"), this, callfunc_selector(ShopTip::putonGeneral), 0, 50, 37,
                                 3, 0);
        if (m_pBuy) {
            m_pBuy->setButtonPriority(PanelTouch::priority(kButtonPriorityOffset));
            m_pRoot->addChild(m_pBuy);
            // The centre goes 20 left of and 5 above the button node: (300, 40) gives (280, 45).
            // The plain form has no such node, so the button is not moved there.
            if (m_pButtonNode) placeByCentre(m_pBuy, m_pButtonNode->getPosition() + Point(-20, 5));
        }
    }
    if (m_pBuy) m_pBuy->setEnabled(canBuy != 0);
    // The sheet is loaded before showFrame, which is given the icon by frame name.
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("arena.plist"));
    if (m_pConsumeIcon) showFrame(m_pConsumeIcon, "areaPointIcon.png");
}

// The mode is stored before the dispatch because the show operations read it for their colours. A
// record of the wrong class leaves the display as it was, but the new mode stays.
void ShopTip::setInfo(Object* record, int mode) {
    m_mode = mode;
    if (mode == 1) {
        auto* shop = dynamic_cast<RepoGoodsModel*>(record);
        if (!shop) return;
        switch (shop->getGoodsType()) {
        case 1:
            // With a sale id, the goods id finds a shop record (type 0). Without one it is itself
            // the equipment type: goods id 12 becomes id 0, type 12, and the table row is shown.
            if (shop->getSaleId() != 0)
                showEquipInfo(shop->getGoodsId(), 0, shop->getGoodsNum());
            else
                showEquipInfo(0, shop->getGoodsId(), shop->getGoodsNum());
            break;
        case 2:
            showPropsInfo(shop->getGoodsId(), shop->getGoodsNum());
            break;
        case 4:
            showWarBookInfo(shop->getGoodsId(), shop->getGoodsNum(), 1);
            break;
        case 5:
            showTreasureInfo(shop->getGoodsId(), shop->getGoodsNum(), 1);
            break;
        default:
            break;
        }
    } else if (mode == 2) {
        auto* entry = dynamic_cast<BackPackModel*>(record);
        if (!entry) return;
        switch (entry->getGoodsType()) {
        case 1:
            // A bag entry holds the id of an owned piece. Its type is looked up first because
            // showEquipInfo takes type 0 to mean the shop goods.
            showEquipInfo(entry->getGoodsId(),
                          Singleton<EquipListModel>::instance()->getEquipTypeById(entry->getGoodsId()),
                          entry->getGoodsNum());
            break;
        case 2:
            showPropsInfo(entry->getGoodsId(), entry->getGoodsNum());
            break;
        case 4:
            // The closing 0 selects the bag as the source, here and for treasures; the shop branch
            // above passes 1.
            showWarBookInfo(entry->getGoodsId(), entry->getGoodsNum(), 0);
            break;
        case 5:
            showTreasureInfo(entry->getGoodsId(), entry->getGoodsNum(), 0);
            break;
        default:
            break;
        }
    }
}

// Nothing is closed or removed here: it repeats the two touch steps that initTip runs for the
// action form, in the same order.
void ShopTip::closeWin(Node*, Node*) {
    PanelTouch::follow(this, kPriorityOffset);
    setTouchEnabled(true);
}

void ShopTip::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

// Returning true claims the touch. The props layer's box is tested even while the equipment layer
// is the visible one, so it is the touch area for both; without a props layer every touch passes.
bool ShopTip::ccTouchBegan(Touch* touch, Event*) {
    if (!m_pPropsLayer) return false;
    return m_pPropsLayer->boundingBox().containsPoint(convertTouchToNodeSpace(touch));
}
