/*
 * Turns the player's bag into a scrolling grid and keeps one selected cell with its details. A bag
 * reply is stored in the shared bag model first; refresh then sizes the table from that model and
 * selects a cell, while the table calls back to have its rows filled. Taps go from the table's
 * touch point through tapRow to selectGoods or the expansion offer. The selection is held as a row
 * and column, not as an icon, so it can be drawn again whenever a row is filled. An action's
 * context is packed into a memo, read back from its reply and used to choose the cell for the next
 * bag request.
 */
#include "inventory/BackpackPanel.h"

#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "core/PlayerInfo.h"
#include "core/model/BackPackModel.h"
#include "core/model/BackPackModelList.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "inventory/InventoryViewIds.h"
#include "inventory/views/ItemSlotRow.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"
#include "widgets/XItemIcon.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>

using engine::Point;

namespace {
constexpr const char* kLayout = "backpack_panel.ccbi";
constexpr int kEquip = 1;
constexpr int kProp = 2;
constexpr int kGem = 10;
constexpr int kWarBook = 4;

float containerHeight(ZZ_TableView* table) {
    engine::Node* container = table->getContainer();
    return container ? container->getContentSize().height : 0;
}
// A grid row: four slots (tags 1 to 4), each icon at its slot's origin.
const ItemSlotLook& gridLook() {
    static const ItemSlotLook look{"BackpackPanel", "BackPackGridCell.ccbi", {1, 2, 3, 4}, {}, false};
    return look;
}
// Takes the id of an owned equipment record, not an equipment type: the record gives the type and
// the type gives the config. The type must be above 0 before the cast, since a negative one would
// turn into a huge unsigned value. A missing record or config counts as no suit.
bool isSuitEquipment(int equipId) {
    EquipModel* record = Singleton<EquipListModel>::instance()->getEquipModelById(equipId);
    EquipConfig* cfg = record && record->getEquipType() > 0
                           ? goods()->getEquipCfgByType(static_cast<unsigned int>(record->getEquipType()))
                           : nullptr;
    return cfg && cfg->isSuit();
}
} // namespace

BackpackPanel* BackpackPanel::create(BackpackTypeE kind) {
    return engine::create<BackpackPanel>(&BackpackPanel::initView, kind);
}

BackpackPanel* BackpackPanel::openBackpack() {
    if (!panels()->open(ViewIds::kBackpack)) return nullptr;
    // The manager owns the lookup by view id, so the panel is fetched back from it; the cast gives
    // null if another class of panel stands under that id.
    return dynamic_cast<BackpackPanel*>(panels()->getPanelById(ViewIds::kBackpack));
}

BackpackPanel::~BackpackPanel() = default;

bool BackpackPanel::initView(BackpackTypeE kind) {
    if (!BaseView::init()) return false;
    m_kind = kind;
    const LabelLook caption{16, 26};
    const LabelLook value{16, 28};
    m_pRoot = build({"BackpackPanel",
                     kLayout,
                     {
                         node(m_pNodeTableView, "1"),
                         label(m_pLabelCapacity, "2", nullptr, {16, 1027}),
                         node(m_pNodeReferLogo, "3"),
                         label(m_pLabelName, "4", nullptr, {18, 32}),
                         node(m_pLabelLeft, "5"),
                         node(m_pLabelRight, "6"),
                         label(m_pLabelPrice, "7", nullptr, value),
                         node(m_pNodeTipBtn, "8"),
                         node(m_pSellIcon, "9"),
                         node(m_pLayerEquip, "10"),
                         labels(m_pStaticAttr, "10/", 1, caption),
                         labels(m_pAttr, "10/", 5, value),
                         node(m_pLayerProps, "11"),
                         label(m_pLabelStaticDescribe, "11/1", nullptr, caption),
                         label(m_pLabelDescribe, "11/2", nullptr, value),
                     }});
    if (!m_pRoot) return false;
    // The two detail lines keep their laid-out colour, outlined and shadowed.
    for (engine::LabelTTF* line : {m_pLabelRight, m_pLabelLeft})
        if (line)
            style()->setDefaultFontEx(line, style()->getLabelDefaultFontSize(), line->getColor(),
                                      engine::Color3B(0, 0, 0), 3.0f, 2.0f,
                                      style()->getDefFontName().c_str());
    if (m_pNodeTableView) {
        const engine::Size size = m_pNodeTableView->getContentSize();
        const Point origin =
            panels()->getTargetRelativeViewOffset(getContentSize()) + m_pNodeTableView->getPosition();
        m_pTable =
            ZZ_TableView::createTable(engine::Rect(m_pNodeTableView->getPosition(), size), origin,
                                      engine::kScrollViewDirectionVertical, engine::kTableViewFillTopDown);
        if (m_pTable) {
            m_pTable->setIsScroll(true);
            // Four rows fill the frame exactly: a frame 400 high gives rows of 100.
            m_pTable->setRowHight(size.height / 4);
            m_pTable->setDelegate(this);
            addChild(m_pTable);
        }
    }
    m_pItemIcon = XItemIcon::create();
    if (m_pItemIcon && m_pNodeReferLogo) m_pNodeReferLogo->addChild(m_pItemIcon);
    m_pUseBtn = XButton::create(text("dressButton"), this, callfunc_selector(BackpackPanel::onBtnUse), 0, 50,
                                49, 1, 0);
    m_pSellBtn = XButton::create(text("bagchushou"), this, callfunc_selector(BackpackPanel::onBtnSell), 0, 50,
                                 49, 1, 0);
    if (m_pUseBtn && m_pSellBtn) {
        addChild(m_pUseBtn);
        addChild(m_pSellBtn);
        if (m_pLayerProps) {
            const float useWidth = m_pUseBtn->getContentSize().width;
            const float sellWidth = m_pSellBtn->getContentSize().width;
            // The width left over by the two buttons is split into three equal gaps: left, between
            // and right. With a block 600 wide and buttons of 150 each the gap is 100, so the use
            // button goes to 100 and the sell button to 350 from the block's left edge.
            const float gap = (m_pLayerProps->getContentSize().width - useWidth - sellWidth) / 3;
            const float y = m_pLayerProps->getPositionY() + m_pSellBtn->getContentSize().height / 2;
            m_pUseBtn->setPosition(Point(m_pLayerProps->getPositionX() + gap, y));
            m_pSellBtn->setPosition(Point(m_pUseBtn->getPositionX() + useWidth + gap, y));
        }
    }
    m_pTipBtn = XCustomButton::create(this, callfunc_selector(BackpackPanel::onBtnTip), "lookUpBtn.png",
                                      "lookUpBtn.png", "lookUpBtn.png", "component.plist", -25);
    if (m_pTipBtn && m_pNodeTipBtn) {
        m_pNodeTipBtn->addChild(m_pTipBtn);
        // Hidden and disabled until selectGoods meets a suit equipment; both flags are switched
        // together there too.
        m_pTipBtn->setVisible(false);
        m_pTipBtn->setEnabled(false);
    }
    PanelTouch::follow(this, 0, false);
    setTouchEnabled(true);
    m_nSelectedRow = m_nSelectedCol = -1;
    return true;
}

void BackpackPanel::sendMsgGetGoods(bool keep, int row, int col) {
    // The keep flag and the cell to select travel with the request.
    engine::Dictionary* asked = engine::Dictionary::create();
    asked->setObject(engine::Bool::create(keep), "keep");
    asked->setObject(engine::Integer::create(row), "row");
    asked->setObject(engine::Integer::create(col), "col");
    // A refusal is only logged here: the connection shows the server's general error itself.
    request(kBagType, nullptr, callfuncO_selector(BackpackPanel::onMsgGetGoods),
            {.refused = callfuncO_selector(BackpackPanel::onMsgGetGoodsRefused),
             .spinner = true,
             .quiet = true,
             .data = asked});
}

// The order matters: the model is replaced first because refresh counts and selects from it, and
// the guide is pointed afterwards, once the grid has been set up for the new bag.
void BackpackPanel::onMsgGetGoods(engine::Object* reply) {
    engine::Dictionary* asked = NetReply::dataAs<engine::Dictionary>(reply);
    bag()->setBackPackListInfo(NetReply::body(reply));
    refresh(ReplyNumber::intOf(asked, "keep") != 0, ReplyNumber::intOf(asked, "row"),
            ReplyNumber::intOf(asked, "col"));
    pointGuides();
    if (m_nGainedGeneral != 0) {
        // The value is copied and the member cleared before the views go, so a later bag reply
        // does not start the same animation twice.
        const int general = m_nGainedGeneral;
        m_nGainedGeneral = 0;
        // Removing all views can drop the last other reference to this panel; this one keeps it
        // alive until the method returns.
        engine::RefPtr<BackpackPanel> hold(this);
        panels()->removeAllView();
        guide()->runGenrallogoAnction(general);
    }
}

void BackpackPanel::onMsgGetGoodsRefused(engine::Object* reply) {
    engine::log("BackpackPanel: GetGoods info error! error:%d", NetReply::flagOf(reply));
}

// Picks the list by kind exactly as getBackPackModel does. The two must stay in step, or the grid
// would count entries of one list and read them from another.
int BackpackPanel::listedCount() const {
    switch (m_kind) {
    case kBackpackSorted:
        return static_cast<int>(bag()->getEquipSequenceListInfo()->count());
    case kBackpackPropsFirst:
        return static_cast<int>(bag()->getPropsListInfo()->count());
    default:
        return static_cast<int>(bag()->getBackPackListInfo()->count());
    }
}

void BackpackPanel::refresh(bool keep, int row, int col) {
    if (!m_pTable) return;
    // The scroll position is measured from the top of the content, before the reload changes its
    // height. Example: content 800 high at offset -400 gives 400; if the content grows to 900, the
    // restored offset is 400 - 900 = -500, the same distance from the top.
    const float distance = containerHeight(m_pTable) + m_pTable->getContentOffset().y;
    const int cells = std::max(bag()->getSize(), listedCount());
    // Rounds up to whole rows. A bag of size 30 that lists 33 entries has 33 cells, so 33 / 4 = 8
    // rows plus one for the rest makes 9; the locked row, where it applies, makes 10.
    m_nRowCount = std::max(cells, 0) / kColumns + (cells % kColumns ? 1 : 0);
    if (bag()->getFull() == 0 && m_kind == kBackpackAll) ++m_nRowCount;
    m_pTable->setIsScroll(true);
    m_pTable->setRowNumber(m_nRowCount);
    m_pTable->reloadData();
    if (keep) m_pTable->setContentOffset(Point(0, distance - containerHeight(m_pTable)), false);
    // The label counts the whole bag whatever the panel's kind, so it can differ from the number
    // of entries the grid lists.
    setCapacityLabel(static_cast<int>(bag()->getBackPackListInfo()->count()), bag()->getSize());
    // A pre-selection mode of 2 or 3 takes precedence over the cell asked for; row and col are
    // then ignored.
    if (m_nSelectOpenType == 3)
        showSelectResource(1);
    else if (m_nSelectOpenType == 2)
        showSelectResource(0);
    else
        selectGoods(row, col);
}

void BackpackPanel::setCapacityLabel(int used, int size) {
    if (m_pLabelCapacity)
        m_pLabelCapacity->setString(
            text("capacityLabel", {std::to_string(used), std::to_string(size)}).c_str());
}

BackPackModel* BackpackPanel::getBackPackModel(int row, int col) const {
    // The column needs an upper bound as well: row 0, column 4 would otherwise give index 4 and
    // quietly name the first cell of row 1.
    if (row < 0 || col < 0 || col >= kColumns) return nullptr;
    // Computed in 64 bits so a large row cannot overflow before the range test. Row 2, column 3
    // gives index 11; the sorted and props lists are looked up with the text "11", the whole bag
    // with the number.
    const long long index = static_cast<long long>(row) * kColumns + col;
    if (index > INT32_MAX) return nullptr;
    switch (m_kind) {
    case kBackpackSorted:
        return bag()->getEquipSequenceInfo(std::to_string(index));
    case kBackpackPropsFirst:
        return bag()->getPropsInfo(std::to_string(index));
    default:
        return bag()->getBackPackInfo(static_cast<int>(index));
    }
}

bool BackpackPanel::greyed(const BackPackModel* entry) const {
    // An empty cell is not greyed, so a caller that needs an entry must test for null itself, as
    // selectGoods does.
    if (!entry) return false;
    const bool prop = entry->getGoodsType() == kProp;
    return (m_kind == kBackpackSorted && prop) || (m_kind == kBackpackPropsFirst && !prop);
}

ItemSlotRow* BackpackPanel::gridRow(int row) const {
    // The row is checked before the cast to unsigned, so the "no selection" value -1 never reaches
    // the table as a huge index.
    if (!m_pTable || row < 0) return nullptr;
    engine::TableViewCell* cell = m_pTable->cellAtIndex(static_cast<unsigned int>(row));
    return cell ? dynamic_cast<ItemSlotRow*>(cell->getChildByTag(kCellRootTag)) : nullptr;
}

XItemIcon* BackpackPanel::iconAt(int row, int col) const {
    ItemSlotRow* cells = gridRow(row);
    // Slot tags start at 1 and columns at 0, hence the shift by one.
    return cells && col >= 0 ? cells->icon(col + 1) : nullptr;
}

void BackpackPanel::markSelected(int row, int col, bool selected) {
    // Does nothing when the cell has no icon at the moment; tableListCellWithShowed sets the mark
    // from the stored row and column when it fills the row.
    if (XItemIcon* icon = iconAt(row, col)) icon->setSelected(selected);
}

void BackpackPanel::tableListCellWithShowed(engine::TableViewCell* cell, int row, bool) {
    ItemSlotRow* cells = cellRowTagged<ItemSlotRow>(cell, kCellRootTag, gridLook());
    if (!cells) return;
    // Must test the same conditions as the extra row added in refresh. If they drift apart, either
    // real cells show as locked or the extra row shows as empty.
    const bool locked = bag()->getFull() == 0 && row + 1 == m_nRowCount && m_kind == kBackpackAll;
    const int listed = listedCount();
    for (int c = 0; c < kColumns; ++c) {
        XItemIcon* icon = cells->icon(c + 1);
        if (!icon) continue;
        // Cleared first because only a greyed entry sets it again below; an icon filled a second
        // time could otherwise keep the grey of its earlier entry.
        icon->setGreyable(false);
        if (locked) {
            icon->setLock();
        } else if (row * kColumns + c < listed) {
            BackPackModel* entry = getBackPackModel(row, c);
            if (!entry) {
                icon->setEmpty();
            } else {
                icon->setGoods(entry->getGoodsType(), entry->getGoodsId());
                // The corner number depends on the goods type: none for a gem, the amount with an
                // "x" for a prop, and for the rest the strengthening level coloured by quality.
                if (entry->getGoodsType() == kGem) {
                    icon->setNumberDisable();
                } else if (entry->getGoodsType() == kProp) {
                    icon->setNumbeiColorWhite();
                    icon->setNumber(entry->getGoodsNum(), "x");
                } else {
                    icon->setNumberColor(entry->getStrengthening(), entry->getQuality());
                }
                if (greyed(entry)) icon->setGreyable(true);
            }
        } else {
            icon->setEmpty();
        }
        // Set for locked and empty icons too, so a mark left from an earlier filling is removed.
        icon->setSelected(row == m_nSelectedRow && c == m_nSelectedCol);
    }
    TaskIndexController* task = tasks();
    if (task->getNumbyTag("markflag") == 101) task->removeTaskHandBytag();
}

void BackpackPanel::TableListCellWithSelected(engine::TableViewCell* cell, int row) {
    if (!m_pTable) return;
    engine::Node* container = m_pTable->getContainer();
    engine::Node* view = container ? container->getParent() : nullptr;
    const Point touch = m_pTable->getTouchPos();
    // The touch point is relative to the table's view, the container's parent, while tapRow
    // expects world space. Without that view the point is passed on as it is.
    tapRow(cell, view ? view->convertToWorldSpace(touch) : touch);
}

void BackpackPanel::tapRow(engine::TableViewCell* cell, const Point& world) {
    auto* cells = cell ? dynamic_cast<ItemSlotRow*>(cell->getChildByTag(kCellRootTag)) : nullptr;
    if (!cells) return;
    const int row = static_cast<int>(cell->getIdx());
    for (int c = 0; c < kColumns; ++c) {
        XItemIcon* icon = cells->icon(c + 1);
        // The first slot that contains the point decides the tap, and the loop ends with it
        // whatever its status.
        if (!icon || !icon->isClickInCell(world)) continue;
        if (icon->getStatus() == 1) {
            showExpansionOffer();
        } else if (icon->getStatus() == 2) {
            // The local variable hides the function of the same name, so the call needs the
            // leading "::" to compile.
            NewIndexController* guide = ::guide();
            guide->removeClipAndNewindexCell();
            const Point useAt =
                m_pUseBtn ? m_pUseBtn->convertToWorldSpace(m_pUseBtn->getAnchorPointInPoints()) : Point(0, 0);
            if (guide->getNewTaskProcessid() == 11 && m_pUseBtn)
                guide->CreateClipNewindexCell(useAt, m_pUseBtn->getContentSize(), 2, 52, 0);
            TaskIndexController* task = tasks();
            if (task->getNumbyTag("markflag") == 101) {
                task->removeTaskHandBytag();
                if (bag()->getTaskposByGoodsId() == c + 1) task->useGeneralProp(useAt);
            }
            // Tapping a greyed entry leaves the current selection alone. An empty cell passes this
            // test and reaches selectGoods, which clears the selection.
            if (!greyed(getBackPackModel(row, c))) selectGoods(row, c);
        }
        return;
    }
}

void BackpackPanel::selectGoods(int row, int col) {
    // The old cell is unmarked while its row and column are still stored; both branches below
    // overwrite them.
    markSelected(m_nSelectedRow, m_nSelectedCol, false);
    BackPackModel* entry = getBackPackModel(row, col);
    if (!entry || greyed(entry)) {
        showEmptyInfo();
        m_pSelected = nullptr;
        m_nSelectedRow = m_nSelectedCol = -1;
        if (m_pTipBtn) {
            m_pTipBtn->setEnabled(false);
            m_pTipBtn->setVisible(false);
        }
        return;
    }
    const bool suit = entry->getGoodsType() == kEquip && isSuitEquipment(entry->getGoodsId());
    // Despite its name the member receives the goods id, which for equipment is the id of the
    // owned record. It is left unchanged for other entries, for which the look-up button is
    // disabled.
    if (suit) m_EquipType = entry->getGoodsId();
    if (m_pTipBtn) {
        m_pTipBtn->setEnabled(suit);
        m_pTipBtn->setVisible(suit);
    }
    switch (entry->getGoodsType()) {
    case kEquip:
        showEquipInfo(entry);
        break;
    case kProp:
        showPropInfo(entry);
        break;
    case kWarBook:
        showWarbookInfo(entry);
        break;
    case kGem:
        showTreasureInfo(entry);
        break;
    default:
        break;
    }
    // A counted reference, so the selected entry outlives a bag reply that replaces the model's
    // lists.
    m_pSelected = entry;
    if (m_pItemIcon) {
        m_pItemIcon->setGoods(entry->getGoodsType(), entry->getGoodsId());
        // The picture paths are kept as text so that actionMemo can send them along and a reply
        // can still show the right icon after the selection has moved.
        m_strIconPath = m_pItemIcon->getIconPath();
        m_strIconBgPath = m_pItemIcon->getIconBgPath();
    }
    m_nSelectedRow = row;
    m_nSelectedCol = col;
    markSelected(row, col, true);
}

// Compares the cell's index with the new list length. With 9 entries cell (2, 0) has index 8 and
// stays; with 8 it moves to (1, 3), index 7. Cell (1, 2) with 6 entries moves to (1, 1), and (0,
// 0) with none gives (-1, -1). An action without a cell has index -5, passes the first test and
// comes back as (-1, -1).
Point BackpackPanel::reselectAfterRunOut(int row, int col, int listed) {
    if (row * kColumns + col < listed) return Point(static_cast<float>(row), static_cast<float>(col));
    if (col >= 1) return Point(static_cast<float>(row), static_cast<float>(col - 1));
    if (row >= 1) return Point(static_cast<float>(row - 1), static_cast<float>(kColumns - 1));
    return Point(-1, -1);
}

engine::Dictionary* BackpackPanel::actionMemo(int count) const {
    engine::Dictionary* memo = engine::Dictionary::create();
    // With nothing selected the key is left out, and actionOf then yields a null entry.
    if (m_pSelected) memo->setObject(m_pSelected.get(), "entry");
    memo->setObject(engine::Integer::create(count), "count");
    memo->setObject(engine::Integer::create(m_nSelectedRow), "row");
    memo->setObject(engine::Integer::create(m_nSelectedCol), "col");
    // The level is taken when the memo is built, so the reply can be compared with the level
    // before the action.
    memo->setObject(engine::Integer::create(player()->getLevel()), "level");
    memo->setObject(engine::String::create(m_strIconPath), "icon");
    memo->setObject(engine::String::create(m_strIconBgPath), "iconBg");
    return memo;
}

BackpackPanel::Action BackpackPanel::actionOf(engine::Object* reply) {
    Action action;
    engine::Dictionary* memo = NetReply::dataAs<engine::Dictionary>(reply);
    // A reply without a memo gives the default action: no entry, count 0 and no cell.
    if (!memo) return action;
    action.entry = dynamic_cast<BackPackModel*>(memo->objectForKey("entry"));
    action.count = ReplyNumber::intOf(memo, "count");
    // The fallback is -1 because 0 would name a real cell, the first one.
    action.row = ReplyNumber::intOf(memo, "row", ReplyNumber::kAny, -1);
    action.col = ReplyNumber::intOf(memo, "col", ReplyNumber::kAny, -1);
    action.levelBefore = ReplyNumber::intOf(memo, "level");
    if (auto* icon = dynamic_cast<engine::String*>(memo->objectForKey("icon")))
        action.icon = icon->getString();
    if (auto* bg = dynamic_cast<engine::String*>(memo->objectForKey("iconBg")))
        action.iconBg = bg->getString();
    return action;
}

void BackpackPanel::askAfterAction(const Action& action, int left) {
    if (left >= 1) {
        sendMsgGetGoods(true, action.row, action.col);
        return;
    }
    const Point next = reselectAfterRunOut(action.row, action.col, countedForKind(action.entry.get()));
    // A negative row means there is no cell to return to: the bag is asked for without keeping the
    // scroll position, and the first cell is selected if it holds an entry. Otherwise the position
    // is kept and the whole-number coordinates are cast back from float.
    if (next.x < 0)
        sendMsgGetGoods(false, 0, 0);
    else
        sendMsgGetGoods(true, static_cast<int>(next.x), static_cast<int>(next.y));
}

int BackpackPanel::countedForKind(const BackPackModel* ranOut) {
    // The run-out entry is gone from the server's bag: count what the grid will list without it.
    int listed = listedCount();
    if (!ranOut) return listed;
    bool stillListed = false;
    for (int i = 0; i < listed && !stillListed; ++i) {
        const BackPackModel* entry = getBackPackModel(i / kColumns, i % kColumns);
        // Entries are matched by bag id, not by pointer, because another bag reply may have
        // rebuilt the list with new objects since the action was sent.
        stillListed = entry && entry->getBagId() == ranOut->getBagId();
    }
    // Subtracts the entry only while the local list still holds it, so it is not taken off twice.
    // Example: 9 listed with the run-out entry at (2, 0) gives 8, and reselectAfterRunOut then
    // moves to (1, 3); if a newer bag already lists 8 without it, the result is also 8.
    return stillListed ? listed - 1 : listed;
}
