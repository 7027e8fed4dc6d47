/*
 * Shows the smithy shop's goods in a grid with the details of one, and buys that one or buys back
 * a sold piece. initView builds the views and asks for the list; the reply goes into the shared
 * RepoGoodsModelList, from which setShopTableView fills the grid and the details. A position is an
 * index into that list, counted row by row through the grid. m_selected is the position to buy and
 * to return to after a refresh; m_shown is the one on display, and -1 makes showGoodsInfo draw it
 * again. A purchase travels with its request, so the reply handlers do not depend on the
 * selection.
 */
#include "smithy/BlacksmithShopPanel.h"

#include "config/AwardConfig.h"
#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "config/PropConfig.h"
#include "config/TreasureData.h"
#include "config/WarBookConfig.h"
#include "config/base/TableRow.h"
#include "core/PlayerInfo.h"
#include "core/model/BackPackModelList.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "core/model/RepoGoodsModel.h"
#include "core/model/RepoGoodsModelList.h"
#include "core/model/WarbookModel.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "guide/TaskIndexController.h"
#include "net/base/NetReply.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "smithy/GoodsGrid.h"
#include "smithy/GoodsRowCell.h"
#include "ui/CellRow.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ShieldingLayer.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include "net/base/ReplyNumber.h"
#include <algorithm>

namespace {
// Passed to showGoodsNotEnough when the price is above the player's copper.
constexpr int kCopperPrompt = 3;
// Tag of the price label in detail view A; kPropPriceTag is the matching one in view B, which is
// used for goods of type 2.
constexpr int kPriceTag = 15;
constexpr int kPropPriceTag = 7;
// Colour ids of a price: kCostAbove when it is more than the player's copper, kCostWithin when the
// copper covers it.
constexpr int kCostAbove = 1006;
constexpr int kCostWithin = 28;
// A purchase's data: the shop-list entry, its piece (a catalogue or sold record), its cost and its name.
constexpr const char* kEntryKey = "entry";
constexpr const char* kPieceKey = "piece";
constexpr const char* kCostKey = "cost";
constexpr const char* kNameKey = "name";

RepoGoodsModelList* shop() {
    return Singleton<RepoGoodsModelList>::instance();
}

// An owned copy of a shop or catalogue record.
EquipModel* copyOf(const EquipModel* source) {
    // The copy is what goes into the player's list, so the id and price that onBuyEquip sets on it
    // do not reach the shop's record.
    EquipModel* copy = EquipModel::createZeroModel();
    copy->initWithOthorModel(source);
    return copy;
}

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text.c_str());
}

std::string keyText(const std::string& key) {
    return texts()->getLanguageByKey(key, nullptr, nullptr);
}

// A label's look: a device size (negative: the label default) and a colour id.
void look(engine::LabelTTF* label, float size, int colour) {
    if (!label) return;
    SystemStyle* style = ::style();
    style->setDefaultFont(label, size, colour, style->getDefFontName().c_str());
}
} // namespace

BlacksmithShopPanel* BlacksmithShopPanel::create() {
    return engine::create<BlacksmithShopPanel>(&BlacksmithShopPanel::initView);
}

BlacksmithShopPanel::~BlacksmithShopPanel() {
    // The table has this panel as its delegate, so it is taken out of the container while the
    // panel's members still exist.
    if (m_pTableView && m_pTableView->getParent()) m_pTableView->removeFromParentAndCleanup(true);
    m_pTableView = nullptr;
    m_rows.clear();
}

engine::LabelTTF* BlacksmithShopPanel::labelA(int tag) const {
    // Layout tags start at 3, so tag 3 is index 0 and tag 15 is index 12. A tag outside the range
    // gives null, which setText, look and showPrice accept.
    return tag >= 3 && tag < 3 + kLabelsA ? m_pLabelsA[tag - 3] : nullptr;
}

engine::LabelTTF* BlacksmithShopPanel::labelB(int tag) const {
    if (tag >= 3 && tag < 3 + kLabelsB) return m_pLabelsB[tag - 3];
    // Tag 9 is bound apart from the run of labels, because "3/8" before it is bound as a plain
    // node.
    return tag == 9 ? m_pCostB : nullptr;
}

engine::LabelTTF* BlacksmithShopPanel::getPriceLabel() const {
    // Follows the goods on display. With nothing shown there is no entry of type 2, and the label
    // of view A is returned.
    RepoGoodsModel* entry = shop()->getShopInfo(m_shown);
    return entry && entry->getGoodsType() == 2 ? labelB(kPropPriceTag) : labelA(kPriceTag);
}

GoodsRowCell* BlacksmithShopPanel::getRow(int row) const {
    // Uses find, not the index operator, so asking for a row the table has not shown yet adds no
    // empty entry to the map.
    auto it = m_rows.find(row);
    return it == m_rows.end() ? nullptr : it->second.get();
}

bool BlacksmithShopPanel::initView() {
    if (!BaseView::init()) return false;
    m_pRoot = build({"BlacksmithShopPanel",
                     "BlacksmithPanel.ccbi",
                     {
                         node(m_pContainer, "0"),
                         label(m_pEmpty, "1"),
                         node(m_pDetailA, "2"),
                         node(m_pDetailB, "3"),
                         node(m_pSizeRef, "5"),
                         node(m_pBuyPlace, "6"),
                         node(m_pFrameA, "2/1"),
                         node(m_pPictureA, "2/2"),
                         node(m_pFrameB, "3/1"),
                         node(m_pPictureB, "3/2"),
                         labels(m_pLabelsA, "2/", 3),
                         labels(m_pLabelsB, "3/", 3),
                         node(m_pHiddenB, "3/8"),
                         label(m_pCostB, "3/9"),
                     }});
    if (!m_pRoot) return false;
    setText(m_pEmpty, "");
    setText(labelA(6), "");
    // Taken while the frame still has its layout size. showPicture hands this size to reframe for
    // both detail views, whichever frame image is set.
    if (m_pFrameA) m_frameSize = m_pFrameA->getContentSize();
    const SystemStyle* style = ::style();
    const float plain = style->getLabelDefaultFontSize();
    const float level = static_cast<float>(style->getLevelFontSize());
    const float name = style->getNameLabelDefaultFontSize();
    look(m_pEmpty, plain, 26);
    look(labelA(3), level, 41);
    look(labelA(4), name, 32);
    look(labelA(5), plain, 26);
    look(labelA(6), plain, 1006);
    for (int tag = 7; tag <= 10; ++tag)
        look(labelA(tag), plain, 26);
    for (int tag = 11; tag <= 15; ++tag)
        look(labelA(tag), plain, 28);
    look(labelB(3), level, 41);
    look(labelB(4), name, 32);
    look(labelB(9), plain, 1006);
    look(labelB(5), plain, 26);
    look(labelB(6), -1, 28);
    look(labelB(7), -1, 28);
    if (m_pContainer) {
        const engine::Size size = m_pContainer->getContentSize();
        // The container's position is corrected by the panel manager's offset for this layout's
        // size; the table receives the result apart from its own rectangle, which starts at 0, 0.
        const engine::Point at =
            panels()->getTargetRelativeViewOffset(m_pRoot->getContentSize()) + m_pContainer->getPosition();
        m_pTableView = ZZ_TableView::createTableView(engine::Rect(0, 0, size.width, size.height), at,
                                                     kCellTag, engine::kScrollViewDirectionVertical,
                                                     engine::kTableViewFillTopDown);
        if (m_pTableView) m_pContainer->addChild(m_pTableView);
    }
    m_pBuyBtn = XButton::create(keyText("buyLabel"), this,
                                callfunc_selector(BlacksmithShopPanel::toClickBuyButton), 0, 50, 49, 1, 0);
    if (m_pBuyBtn) {
        // With the anchor in the centre, the button's position is its middle. pointToBuyBtn counts
        // on this when it works out where the guide's hand goes.
        m_pBuyBtn->ignoreAnchorPointForPosition(false);
        m_pBuyBtn->setAnchorPoint(engine::Point(0.5f, 0.5f));
        if (m_pBuyPlace) m_pBuyBtn->setPosition(m_pBuyPlace->getPosition());
        addChild(m_pBuyBtn);
    }
    m_pShield = ShieldingLayer::create();
    if (m_pShield) addChild(m_pShield);
    // The panel keeps the latest touch for the table's hit test and lets every touch on.
    PanelTouch::follow(this, 0, false);
    setTouchEnabled(true);
    // Asked for last, because the reply fills the labels, table and button created above.
    sendShowEquipsInfo();
    return true;
}

void BlacksmithShopPanel::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

bool BlacksmithShopPanel::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // The table reports only the cell and its row. The touch is kept so that
    // TableListCellWithSelected can tell which column was hit.
    m_pLastTouch = touch;
    return true;
}

void BlacksmithShopPanel::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    m_pLastTouch = touch;
}

void BlacksmithShopPanel::sendShowEquipsInfo() {
    // The first request shows the spinner; the refresh after a buy-back calls askList without it.
    askList(true);
}

void BlacksmithShopPanel::askList(bool spinner) {
    request(kListType, engine::Dictionary::create(),
            callfuncO_selector(BlacksmithShopPanel::onGetShowEquipsInfo), {.spinner = spinner});
}

void BlacksmithShopPanel::onGetShowEquipsInfo(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    // Without a body the stored list, the grid and the details all stay as they are.
    if (!body) return;
    shop()->setShopReply(body);
    setShopTableView();
}

int BlacksmithShopPanel::rowsFor(int goods) {
    // Rounds up to whole rows of four, then takes at least kRowsShown so the grid has no gap
    // below: 9 goods need (9 + 3) / 4 = 3 rows, 8 goods need 2.
    return std::max((goods + 3) / 4, kRowsShown);
}

void BlacksmithShopPanel::setShopTableView() {
    const int n = shop()->getShopCount();
    if (m_pTableView) {
        const int rows = rowsFor(n);
        m_pTableView->setRowNumber(rows);
        m_pTableView->setIsScroll(rows > kRowsShown);
        // kRowsShown rows fill the container exactly, which is why scrolling is switched on only
        // for more rows than that.
        if (m_pContainer) m_pTableView->setRowHight(m_pContainer->getContentSize().height / kRowsShown);
        // Row number, height and delegate are in place before reloadData, which builds the rows
        // from them.
        m_pTableView->setDelegate(this);
        m_pTableView->reloadData();
    }
    setText(m_pEmpty, "");
    // The list changed: the same position shows its new goods.
    m_shown = -1;
    // Keeps the selection inside a list that became shorter: with m_selected at 7 and 5 goods
    // left, position 4 is shown.
    if (n > 0)
        showGoodsInfo(std::min(m_selected, n - 1));
    else
        showEmptyDetails();
}

void BlacksmithShopPanel::showEmptyDetails() {
    for (int tag = 3; tag <= 15; ++tag)
        setText(labelA(tag), "");
    if (m_pHiddenB) m_pHiddenB->setVisible(false);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
    frames->addSpriteFramesWithFile(Singleton<PathManager>::instance()->getIconsFile());
    // The name is looked up in the cache before it is used, so a missing placeholder leaves the
    // picture unchanged.
    if (m_pPictureA && frames->spriteFrameByName("equip_Placeholder.png") &&
        m_pPictureA->initWithSpriteFrameName("equip_Placeholder.png")) {
        const float width = m_pPictureA->getTextureRect().size.width;
        // Scales the placeholder to the width of the size reference: 100 wide against 80 gives
        // 0.8. The test for a positive width prevents a division by zero.
        if (m_pSizeRef && width > 0) m_pPictureA->setScale(m_pSizeRef->getContentSize().width / width);
    }
    // The present cap insets are passed on, so the new frame image stretches at the same borders
    // as the old one.
    if (m_pFrameA && frames->spriteFrameByName("equip_Unselected.png"))
        m_pFrameA->initWithSpriteFrameName("equip_Unselected.png", m_pFrameA->getCapInsets());
}

void BlacksmithShopPanel::tableListCellWithShowed(ZZ_TableView*, engine::TableViewCell* cell, int index,
                                                  bool) {
    GoodsRowCell* row = cellRowTagged<GoodsRowCell>(cell, kCellTag, index, true);
    if (!row) return;
    row->setInfo(index, kCellTag);
    // Recorded under its row index, so that showSelectedEffcet can reach the grids of a position
    // without asking the table.
    m_rows[index] = row;
    // A reused row shows the selection frame only where the shown goods are.
    for (int c = 0; c < GoodsRowCell::kColumns; ++c)
        if (GoodsGrid* grid = row->getGoodsGrid(c)) {
            if (index * GoodsRowCell::kColumns + c == m_shown)
                grid->showSelectedState();
            else
                grid->hideSelectedState();
        }
}

void BlacksmithShopPanel::TableListCellWithSelected(ZZ_TableView*, engine::TableViewCell* cell, int index) {
    auto* row = cell ? dynamic_cast<GoodsRowCell*>(cell->getChildByTag(kCellTag)) : nullptr;
    // Without a stored touch the column is unknown, so nothing is selected.
    if (!row || !m_pLastTouch) return;
    for (int c = 0; c < GoodsRowCell::kColumns; ++c) {
        GoodsGrid* grid = row->getGoodsGrid(c);
        // A touch that falls between the grids hits none of them and leaves the selection alone.
        if (grid && grid->isInSprite(m_pLastTouch.get())) {
            // Turns row and column into a position; showSelectedEffcet reverses this with a
            // division and a remainder by the same kColumns.
            showGoodsInfo(index * GoodsRowCell::kColumns + c);
            return;
        }
    }
}

void BlacksmithShopPanel::showSelectedEffcet(int position) {
    if (position == m_shown) return;
    clearAllSelectedEffect();
    // The row may not have been built yet. Then only the old marks go, and tableListCellWithShowed
    // marks the grid when its row appears, by comparing with m_shown.
    GoodsRowCell* row = getRow(position / GoodsRowCell::kColumns);
    if (GoodsGrid* grid = row ? row->getGoodsGrid(position % GoodsRowCell::kColumns) : nullptr)
        grid->showSelectedState();
}

void BlacksmithShopPanel::clearAllSelectedEffect() {
    for (auto& [index, row] : m_rows)
        for (int c = 0; c < GoodsRowCell::kColumns; ++c)
            if (GoodsGrid* grid = row->getGoodsGrid(c)) grid->hideSelectedState();
}

void BlacksmithShopPanel::showGoodsLabel(int goodsType) {
    static const char* const kEquip[4] = {"goodsForceLabel", "goodsWitLabel", "goodsLeaderLabel",
                                          "goodsSpeedLabel"};
    static const char* const kBook[4] = {"warBookAttack", "warBookDefense", "warBookLife", nullptr};
    // Types 1 and 10 take the equipment captions, type 4 the three book captions with the fourth
    // label emptied. Other types leave the captions as they are.
    const char* const* keys = goodsType == 1 || goodsType == 10 ? kEquip : goodsType == 4 ? kBook : nullptr;
    if (!keys) return;
    for (int i = 0; i < 4; ++i)
        setText(labelA(7 + i), keys[i] ? keyText(keys[i]) : std::string());
}

void BlacksmithShopPanel::showPrice(engine::LabelTTF* label, int cost) {
    if (!label) return;
    setText(label, std::to_string(cost));
    // Copper equal to the cost still counts as enough, the same limit toClickBuyButton applies.
    style()->setColor(label, cost > player()->getCopper() ? kCostAbove : kCostWithin);
}

void BlacksmithShopPanel::showPicture(engine::Scale9Sprite* frame, engine::Sprite* picture,
                                      const std::string& frameName, const std::string& path) {
    reframe(frame, frameName, m_frameSize);
    // The picture is fitted only after its file has loaded, as the scale depends on the new
    // image's width.
    if (picture && picture->initWithFile(path)) {
        fitWidth(picture, m_pSizeRef);
    }
}

void BlacksmithShopPanel::showGoodsInfo(int position) {
    // The cast turns a negative position into a very large number, so one comparison rejects both
    // ends: -1 becomes 4294967295. Goods already on display are skipped, so a caller that wants
    // them redrawn sets m_shown to -1 first.
    if (static_cast<unsigned>(position) >= static_cast<unsigned>(shop()->getShopCount()) ||
        position == m_shown)
        return;
    // Comes before m_shown changes, because showSelectedEffcet returns at once for the position
    // that m_shown already holds.
    showSelectedEffcet(position);
    m_selected = m_shown = position;
    RepoGoodsModel* entry = shop()->getShopInfo(position);
    if (!entry) return;
    if (!engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getIconsFile()))
        return;
    const int type = entry->getGoodsType();
    showGoodsLabel(type);
    // A sale id other than 0 marks a piece the player can buy back. toClickBuyButton uses the same
    // test to choose its request, so the caption matches what a press does.
    if (m_pBuyBtn) m_pBuyBtn->setLabel(keyText(entry->getSaleId() != 0 ? "buyBack" : "buyLabel"));
    int level = 0;
    AwardConfig* award = nullptr;
    switch (type) {
    case 1: {
        // Holds a reference for the whole case, as the record may be a new one made from the
        // catalogue that no list keeps.
        engine::RefPtr<EquipModel> record;
        // Positions below getBaseEquipSum are catalogue equipment, built here from the goods id.
        // Later ones are sold pieces, looked up by the same id field, and only they bring a
        // strengthening level for the name.
        if (position < shop()->getBaseEquipSum()) {
            record = EquipModel::createByConfig(
                goods()->getEquipCfgDicByType(static_cast<unsigned>(entry->getGoodsId())), false);
        } else {
            record = shop()->getEquipsInfo(entry->getGoodsId());
            if (record) level = record->getStrengthenLv();
        }
        // Leaves award null, so the method ends below without changing the view or the picture.
        if (!record) break;
        EquipConfig* row = goods()->getEquipCfgByType(static_cast<unsigned>(record->getEquipType()));
        if (row)
            setText(labelA(5), texts()->getLanguageByKeyReplaceArray(
                                   "equipPart" + std::to_string(row->getEquipPart()), nullptr));
        award = goods()->getAwardConfigByClassAndType(1, record->getEquipType());
        const int values[4] = {record->getAddForce(), record->getAddWit(), record->getAddLeader(),
                               record->getAddSpeed()};
        // Tags 11 to 14 are the values for captions 7 to 10, so this order has to match kEquip in
        // showGoodsLabel.
        for (int i = 0; i < 4; ++i)
            setText(labelA(11 + i), std::to_string(values[i]));
        showPrice(labelA(kPriceTag), TableRow::truncate(record->getPrice()));
        break;
    }
    case 2: {
        PropConfig* prop = goods()->getPropConfigByType(entry->getGoodsId());
        award = goods()->getAwardConfigByClassAndType(2, entry->getGoodsId());
        setText(labelB(3), "");
        setText(labelB(4), texts()->getPropNameByType(entry->getGoodsId()));
        if (award && labelB(4)) style()->setColor(labelB(4), award->getAwardQualityColor());
        setText(labelB(9), "");
        setText(labelB(5), keyText("propsExplanationLabel"));
        const char* description = texts()->getGoodsDesByGoodsType(entry->getGoodsId());
        setText(labelB(6), description ? description : "");
        // The price is for the entry's whole number of goods, not for one. Without a configuration
        // it shows 0, as priceOf also returns.
        showPrice(labelB(kPropPriceTag),
                  prop ? ReplyNumber::multiply(prop->getSellingPrice(), entry->getGoodsNum()) : 0);
        break;
    }
    case 4: {
        WarbookModel* book = shop()->getWarBookInfo(entry->getGoodsId());
        if (!book) break;
        level = book->getStrengthenLevel();
        WarBookConfig* row = goods()->getWarBookConfigByType(book->getEquipType());
        setText(labelA(5), keyText("warbook"));
        award = goods()->getAwardConfigByClassAndType(4, book->getEquipType());
        setText(labelA(11), texts()->getAddPercentByFloat(book->getEnhanceAttack()));
        setText(labelA(12), texts()->getAddPercentByFloat(book->getEnhanceDefense()));
        setText(labelA(13), texts()->getAddPercentByFloat(book->getEnhanceLife()));
        // A book has three values. The fourth label is emptied so that no speed value of equipment
        // shown earlier remains.
        setText(labelA(14), "");
        showPrice(labelA(kPriceTag), row ? ReplyNumber::multiply(row->getPrice(), entry->getGoodsNum()) : 0);
        break;
    }
    case 10: {
        award = goods()->getAwardConfigByClassAndType(10, entry->getEquipType());
        TreasureData* gem = goods()->getEquipGemCfgBytype(entry->getEquipType());
        setText(labelA(5), keyText("treature"));
        // showGoodsLabel has just written the equipment captions for type 10. They and the old
        // values are emptied, and the gem's own effect texts then take over from tag 7.
        for (int tag = 7; tag <= 14; ++tag)
            setText(labelA(tag), "");
        if (engine::Array* effects = goods()->getNewTreasureGemPropByType(entry->getEquipType())) {
            int tag = 7;
            for (engine::Object* o : *effects) {
                // At most three effects are shown, at tags 7, 8 and 9. An object that is not a
                // string uses up no label, since the tag moves on only when a text is written.
                if (tag > 9) break;
                if (auto* text = dynamic_cast<engine::String*>(o)) setText(labelA(tag++), text->getCString());
            }
        }
        showPrice(labelA(kPriceTag), gem ? ReplyNumber::multiply(gem->getPrice(), entry->getGoodsNum()) : 0);
        break;
    }
    default:
        break;
    }
    // Award is null for an unknown type, a missing record or goods without an award. The visible
    // detail view, its picture and the name in view A then stay as they were.
    if (!award) return;
    const bool prop = type == 2;
    if (m_pDetailA) m_pDetailA->setVisible(!prop);
    if (m_pDetailB) m_pDetailB->setVisible(prop);
    // View B already got its name, colour and texts in case 2, so only its picture is left;
    // everything below writes to view A.
    if (prop) {
        showPicture(m_pFrameB, m_pPictureB, award->getAwardBgFrameName(), award->getAwardIconPath());
        return;
    }
    showPicture(m_pFrameA, m_pPictureA, award->getAwardBgFrameName(), award->getAwardIconPath());
    std::string name = award->getAwardName();
    // A name at level 3 ends in " + 3"; level 0 adds nothing.
    if (level >= 1) name += " + " + std::to_string(level);
    setText(labelA(4), name);
    if (labelA(4)) style()->setColor(labelA(4), award->getAwardQualityColor());
    setText(labelA(3), "");
}

int BlacksmithShopPanel::priceOf(int position) {
    RepoGoodsModel* entry = shop()->getShopInfo(position);
    if (!entry) return 0;
    // Works out the price from the records without touching a label, so it can serve both the
    // copper check and the purchase data. A missing record or an unknown type gives 0.
    switch (entry->getGoodsType()) {
    case 1: {
        // The same split as in showGoodsInfo: a base piece is found by its position, a sold one by
        // the entry's goods id.
        if (position < shop()->getBaseEquipSum()) {
            EquipModel* base = shop()->getBaseEquipInfo(position);
            return base ? TableRow::truncate(base->getPrice()) : 0;
        }
        EquipModel* sold = shop()->getEquipsInfo(entry->getGoodsId());
        return sold ? TableRow::truncate(sold->getPrice()) : 0;
    }
    case 2: {
        PropConfig* prop = goods()->getPropConfigByType(entry->getGoodsId());
        return prop ? ReplyNumber::multiply(prop->getSellingPrice(), entry->getGoodsNum()) : 0;
    }
    case 4: {
        WarbookModel* book = shop()->getWarBookInfo(entry->getGoodsId());
        WarBookConfig* row = book ? goods()->getWarBookConfigByType(book->getEquipType()) : nullptr;
        return row ? ReplyNumber::multiply(row->getPrice(), entry->getGoodsNum()) : 0;
    }
    case 10: {
        TreasureData* gem = goods()->getEquipGemCfgBytype(entry->getEquipType());
        return gem ? ReplyNumber::multiply(gem->getPrice(), entry->getGoodsNum()) : 0;
    }
    default:
        return 0;
    }
}

std::string BlacksmithShopPanel::nameOf(int position) {
    RepoGoodsModel* entry = shop()->getShopInfo(position);
    if (!entry) return std::string();
    switch (entry->getGoodsType()) {
    case 1: {
        const bool base = position < shop()->getBaseEquipSum();
        EquipModel* record =
            base ? shop()->getBaseEquipInfo(position) : shop()->getEquipsInfo(entry->getGoodsId());
        return record ? texts()->getEquipNameByType(record->getEquipType()) : std::string();
    }
    case 2:
        // Only props carry their number in the name: 5 of them end in "x5", which then appears in
        // the purchase toast.
        return texts()->getPropNameByType(entry->getGoodsId()) + "x" + std::to_string(entry->getGoodsNum());
    case 4: {
        WarbookModel* book = shop()->getWarBookInfo(entry->getGoodsId());
        return book ? texts()->getWarBookNameByType(book->getEquipType()) : std::string();
    }
    case 10:
        return texts()->getTreasureNameByType(entry->getEquipType());
    default:
        return std::string();
    }
}

void BlacksmithShopPanel::pointToBuyBtn() {
    TaskIndexController* task = tasks();
    // The guide points here only while "markflag" is 0 and the task's building is kGuideBuildType.
    // toClickBuyButton repeats this test to end the step.
    if (task->getNumbyTag("markflag") != 0 || task->getNumbyTag("t_buildtype") != kGuideBuildType) return;
    if (!m_pBuyBtn || !m_pBuyBtn->getParent()) return;
    // The button's position is relative to its parent, so the parent converts it to world space. A
    // third of the height is then added, which moves the point from the centre into the button's
    // upper part.
    engine::Point point = m_pBuyBtn->getParent()->convertToWorldSpace(m_pBuyBtn->getPosition());
    point.y += m_pBuyBtn->getContentSize().height / 3;
    task->setButtonPos(point, kGuideBuildType, kGuideHandKind, nullptr);
}

engine::Dictionary* BlacksmithShopPanel::purchaseOf(int position) {
    RepoGoodsModel* entry = shop()->getShopInfo(position);
    if (!entry) return nullptr;
    engine::Dictionary* purchase = engine::Dictionary::create();
    purchase->setObject(entry, kEntryKey);
    // Only equipment has a piece. onBuyEquip gives up without one, while onBackgroudBuyEquip then
    // skips just the insertion.
    EquipModel* piece = nullptr;
    if (entry->getGoodsType() == 1)
        piece = position < shop()->getBaseEquipSum() ? shop()->getBaseEquipInfo(position)
                                                     : shop()->getEquipsInfo(entry->getGoodsId());
    if (piece) purchase->setObject(piece, kPieceKey);
    purchase->setObject(engine::Integer::create(priceOf(position)), kCostKey);
    purchase->setObject(engine::String::create(nameOf(position)), kNameKey);
    return purchase;
}

void BlacksmithShopPanel::toClickBuyButton() {
    RepoGoodsModel* entry = shop()->getShopInfo(m_selected);
    if (!entry) return;
    const int price = priceOf(m_selected);
    if (price > player()->getCopper()) {
        // The prompt gets this method as a callback, so a later call starts over and reads the
        // entry, price and copper afresh.
        panels()->showGoodsNotEnough(kCopperPrompt, price, this,
                                     callfunc_selector(BlacksmithShopPanel::toClickBuyButton), nullptr,
                                     nullptr);
        return;
    }
    engine::Dictionary* params = engine::Dictionary::create();
    // The goods go with the request, priced and named now: the list may be asked again and the
    // selection moved before the reply.
    const RequestOptions options{
        .shield = m_pShield, .textButton = m_pBuyBtn, .data = purchaseOf(m_selected), .stores = true};
    // A buy-back names the individual piece by its sale id, while a new purchase names the kind of
    // goods by the goods id. Each has its own request type and reply handler.
    if (entry->getSaleId() != 0) {
        params->setObject(engine::Integer::create(entry->getSaleId()), "SID");
        request(kBuyBackType, params, callfuncO_selector(BlacksmithShopPanel::onBackgroudBuyEquip), options);
    } else {
        params->setObject(engine::Integer::create(entry->getGoodsId()), "EquipType");
        request(kBuyType, params, callfuncO_selector(BlacksmithShopPanel::onBuyEquip), options);
    }
    // The guide's hand goes as soon as the request has been made, without waiting for the reply.
    TaskIndexController* task = tasks();
    if (task->getNumbyTag("markflag") == 0 && task->getNumbyTag("t_buildtype") == kGuideBuildType) {
        task->removeTaskHand();
        task->updateTaskData(0, 0, 0, 0, 0, 0, 0);
    }
}

void BlacksmithShopPanel::showToast(const std::string& key, std::initializer_list<std::string> values) {
    // Keeps the finished text as well, next to the toast that displays it.
    m_lastToast = text(key, values);
    toast(key, values);
}

void BlacksmithShopPanel::onBuyEquip(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    engine::Dictionary* purchase = NetReply::dataAs<engine::Dictionary>(reply);
    auto* base = purchase ? dynamic_cast<EquipModel*>(purchase->objectForKey(kPieceKey)) : nullptr;
    const int id = ReplyNumber::intOf(body, "EquipId");
    // Without the piece or a positive new id nothing is added and no copper is charged.
    if (!base || id <= 0) return;
    EquipModel* owned = copyOf(base);
    owned->setEquipId(static_cast<unsigned>(id));
    // The owned piece is worth half of what the shop asks: 100 becomes 50. It is worked out from
    // the shop's record, whose own price is unchanged.
    owned->setPrice(base->getPrice() / 2);
    // The bag is given only the id, so the model itself is put into the equipment list first.
    Singleton<EquipListModel>::instance()->insertEquipModel(owned);
    bag()->insertEquip(id);
    // Charges the cost stored when the button was pressed, not the price of whatever is selected
    // now.
    const int cost = ReplyNumber::intOf(purchase, kCostKey);
    player()->setCopperSub(cost);
    showToast("shopBuyTip", {std::to_string(cost), TableRow(purchase).text(kNameKey)});
    // The copper changed: the shown price takes its colour again.
    const int shown = m_shown;
    m_shown = -1;
    showGoodsInfo(shown);
}

void BlacksmithShopPanel::onBackgroudBuyEquip(engine::Object* reply) {
    engine::Dictionary* purchase = NetReply::dataAs<engine::Dictionary>(reply);
    // Only the purchase data is read here, as a piece bought back already has its id. Without an
    // entry nothing is charged or refreshed.
    auto* entry = purchase ? dynamic_cast<RepoGoodsModel*>(purchase->objectForKey(kEntryKey)) : nullptr;
    if (!entry) return;
    if (entry->getGoodsType() == 1)
        if (auto* sold = dynamic_cast<EquipModel*>(purchase->objectForKey(kPieceKey))) {
            // The piece returns as a copy with no new id or price set on it, unlike a new purchase
            // in onBuyEquip.
            Singleton<EquipListModel>::instance()->insertEquipModel(copyOf(sold));
            bag()->insertEquip(static_cast<int>(sold->getEquipId()));
        }
    const int cost = ReplyNumber::intOf(purchase, kCostKey);
    player()->setCopperSub(cost);
    // Asks for the list again without the spinner; its reply rebuilds the grid and redraws the
    // details, so they need no redraw here.
    askList(false);
    showToast("shopBuyTip", {std::to_string(cost), TableRow(purchase).text(kNameKey)});
    // Steps back one position, but not below 0: 5 becomes 4 and 0 stays 0. setShopTableView shows
    // this position when the new list arrives, after limiting it to the goods that are left.
    m_selected = std::max(m_selected - 1, 0);
}
