/*
 * Runs the forging page: a list of suit equipment types by body part, the type chosen from it, and
 * the up to three materials its cost row asks for. SaveSuit fills the part lists once from the
 * equipment table, and a tap on a slot goes through setsShowSelectEquip to SetForgeNeed, which
 * works out needed and held amounts and switches the forge button. Held equipment is counted from
 * the local records, while held goods come from a server reply kept in m_pHeldCounts. Replies to
 * forging, bag and count requests all end in SetForgeNeed, so the shown numbers and the button
 * follow the latest data.
 */
#include "inventory/EquipForge.h"

#include "inventory/EquipDecoption.h"

#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "config/PropConfig.h"
#include "config/base/TableRow.h"
#include "core/Global.h"
#include "core/model/BackPackModelList.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "gems/GoodsTipInfo.h"
#include "inventory/EquipForgeTip.h"
#include "inventory/model/EquipReplyReader.h"
#include "inventory/views/EquipSkillQualityColor.h"
#include "inventory/views/ForgeCells.h"
#include "inventory/views/ItemSlotRow.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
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
#include <string>

namespace {
// Maps a list row to its part number, so the display order differs from the numbering: row 0 shows
// part 3, row 2 shows part 1, and rows 3 to 5 show parts 4 to 6.
constexpr int kRowParts[EquipForge::kRows] = {3, 2, 1, 4, 5, 6};
const LabelLook kCaption{13, 26};
const LabelLook kCount{14, 1002};

constexpr int kPartCaption = 13;

// A part row: the part's name and four slots.
const ItemSlotLook& rowLook() {
    // Slot tags run from 1 to 4 while slot indexes in this code run from 0 to 3, hence the i + 1
    // wherever an icon is fetched from a row.
    static const ItemSlotLook look{"EquipForge", "EquipForgeCell.ccbi", {1, 2, 3, 4}, {kPartCaption}};
    return look;
}

// Gives 0 when the type has no table row, so callers can pass the result straight on as a frame
// colour.
int qualityOfType(int type) {
    EquipConfig* row = goods()->getEquipCfgByType(static_cast<unsigned>(type));
    return row ? row->getQuality() : 0;
}

} // namespace

EquipForge* EquipForge::create() {
    return engine::create<EquipForge>(&EquipForge::initView);
}

// A row outside the list gives 0, which is no valid part; getEquipModel1 relies on this to treat
// such a row as empty.
int EquipForge::partOfRow(int row) {
    return row >= 0 && row < kRows ? kRowParts[row] : 0;
}

// Fails only when the base or the layout fails. Single widgets that are absent are tolerated,
// which is why nearly every later use of a member pointer is guarded.
bool EquipForge::initView() {
    if (!BaseView::init()) return false;
    const LabelLook plain{};
    if (!build({"EquipForge",
                "EquipForge.ccbi",
                {
                    label(m_pName, "5", nullptr, {16, 45}),
                    label(m_pPart, "6", nullptr, kCaption),
                    label(m_pLevelCaption, "7", "EquipLevelContent", kCaption),
                    label(m_pLevel, "33", nullptr, {13, 28}),
                    label(m_pHeading, "26", "EquipForgeNeed", {16, 45}),
                    label(m_pMaterialName[0], "10", nullptr, plain),
                    label(m_pMaterialName[1], "13", nullptr, plain),
                    label(m_pMaterialName[2], "16", nullptr, plain),
                    labels(m_pMaterialNeed, "", 30, kCount),
                    labels(m_pMaterialHeld, "", 23, kCount),
                    node(m_pListParent, "3"),
                    node(m_pListArea, "19"),
                    node(m_pChosenHolder, "18"),
                    nodes(m_pMaterialHolder, "", 20),
                    node(m_pForgePlace, "17"),
                    node(m_pLookUpHolder, "34"),
                }}))
        return false;
    // Every touch's place is kept for the list's taps and the materials' tips; the touch goes on.
    PanelTouch::follow(this, 0, false);
    setTouchEnabled(true);
    if (m_pName) m_pName->setVisible(true);
    m_pChosenIcon = ForgeCells::icon(m_pChosenHolder);
    for (int k = 0; k < 3; ++k)
        if ((m_pMaterialIcon[k] = ForgeCells::icon(m_pMaterialHolder[k]))) {
            m_pMaterialIcon[k]->setScale(0.9f);
            // A starting frame colour; SetForgeNeed replaces it with the material's own quality
            // once a cost is shown.
            m_pMaterialIcon[k]->setSelectBoxColor(3);
        }
    m_pForgeBtn = XButton::create(text("EquipForgeBtnTile"), this,
                                  callfunc_selector(EquipForge::EquipForgeResult), 0, 50, 37, 3, 0);
    if (m_pForgeBtn) {
        m_pForgeBtn->setAnchorPoint(engine::Point(0, 0));
        if (m_pForgePlace) m_pForgeBtn->setPosition(m_pForgePlace->getPosition());
        addChild(m_pForgeBtn);
        // The button starts disabled because no cost has been worked out yet. SetForgeNeed alone
        // decides later whether it can be pressed.
        m_pForgeBtn->setEnabled(false);
    }
    if (m_pListArea) {
        const engine::Point at = m_pListArea->getPosition();
        const engine::Size size = m_pListArea->getContentSize();
        // The view gets both its place inside the parent and an offset that adds the panel's own
        // position to it. The cell tag 1 given here is what both cell callbacks test for.
        m_pList = ZZ_TableView::createTableView(engine::Rect(at.x, at.y, size.width, size.height),
                                                panels()->getTargetRelativeViewOffset(getContentSize()) + at,
                                                1, engine::kScrollViewDirectionVertical,
                                                engine::kTableViewFillTopDown);
        if (m_pList) {
            m_pList->setIsScroll(true);
            // A third of the area's height per row, so three rows fill the visible area and the
            // rest are reached by scrolling. An area 300 high gives rows of 100.
            m_pList->setRowHight(size.height / 3);
            m_pList->setDelegate(this);
            if (m_pListParent)
                m_pListParent->addChild(m_pList, 0, kListTag);
            else
                addChild(m_pList, 0, kListTag);
        }
    }
    // Must run before refreshTop and before the first choice below, since both read the part lists
    // it fills.
    SaveSuit();
    refreshTop(true, 0, 0);
    // Part 3 is the part of row 0, so the first choice is the top left slot of the list. The lists
    // are sorted, so front() is the lowest type number. With no such type the page opens with
    // nothing chosen.
    const std::vector<int>& weapons = getPartList(3);
    if (!weapons.empty()) {
        m_chosenType = weapons.front();
        if (m_pChosenIcon) {
            m_pChosenIcon->setLogo(Singleton<PathManager>::instance()->getEqueipFilePath(m_chosenType));
            m_pChosenIcon->setSelectBoxColor(qualityOfType(m_chosenType));
            m_pChosenIcon->setSelected(false);
        }
        setsShowSelectEquip(0, m_chosenType);
    }
    m_pLookUpBtn = XCustomButton::create(this, callfunc_selector(EquipForge::showSuitTip), "lookUpBtn.png",
                                         "lookUpBtn.png", "lookUpBtn.png", "component.plist", -25);
    if (m_pLookUpBtn) {
        if (m_pLookUpHolder) m_pLookUpHolder->addChild(m_pLookUpBtn);
        if (engine::Application::getTargetPlatform() != SystemStyle::kIPad) {
            m_pLookUpBtn->setScale(1.3f);
            m_pLookUpBtn->setDefaultScale(1.3f);
        }
    }
    return true;
}

void EquipForge::onEnter() {
    BaseView::onEnter();
    setTouchEnabled(true);
}

void EquipForge::onExit() {
    setTouchEnabled(false);
    BaseView::onExit();
}

void EquipForge::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

// Runs ahead of the list's own tap handling: TableListCellWithSelected tests the slots against the
// point stored here. Returning false leaves the touch unclaimed, so the list and the buttons still
// get it.
bool EquipForge::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!touch) return false;
    m_touchPoint = touch->getLocation();
    // A tip stands until the next touch.
    if (engine::Node* tip = m_pForgeTip.get()) tip->removeFromParentAndCleanup(true);
    for (int k = 0; k < 3; ++k) {
        XItemIcon* icon = m_pMaterialIcon[k];
        // A hidden material, or one whose key was reset to {0, 0}, opens no tip. The loop stops at
        // the first icon hit, so one touch shows at most one tip.
        if (!icon || !icon->isVisible() || m_tipKeys[k].second == 0 || !icon->isClickInCell(m_touchPoint))
            continue;
        GoodsTipInfo::show(m_tipKeys[k].first, m_tipKeys[k].second, m_touchPoint, 1);
        break;
    }
    return false;
}

// The three parameters play no part. Without a list it does nothing; otherwise the row count is
// set before the reload that uses it.
void EquipForge::refreshTop(bool, int, int) {
    if (!m_pList) return;
    m_pList->setIsScroll(true);
    m_pList->setRowNumber(kRows);
    m_pList->reloadData();
}

// Fills one row: the part's name and up to four suit types. It is called again whenever the list
// shows a row, so it has to set every slot.
void EquipForge::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    if (!cell || cell->getTag() != 1) return;
    ItemSlotRow* row = cellRowTagged<ItemSlotRow>(cell, ForgeCells::kRootTag, rowLook());
    if (!row) return;
    if (engine::LabelTTF* name = row->caption(kPartCaption)) {
        EquipSkillQualityColor::style(name, {16, 26});
        name->setString(text("equipPart" + std::to_string(partOfRow(index))).c_str());
    }
    for (int i = 0; i < kSlotsPerRow; ++i) {
        XItemIcon* icon = row->icon(i + 1);
        if (!icon) continue;
        if (const int type = getEquipModel1(index, i)) {
            icon->setLogo(Singleton<PathManager>::instance()->getEqueipFilePath(type));
            icon->setSelectBoxColor(qualityOfType(type));
            icon->setSelected(false);
        } else {
            // A cell may have shown another row before, so a slot without a type has to be cleared
            // or it would keep the old icon.
            icon->setEmpty();
        }
    }
}

// The list reports only the row, so the slot is found by testing each icon against the point kept
// by ccTouchBegan. A tap beside the icons or on an empty slot changes nothing.
void EquipForge::TableListCellWithSelected(engine::TableViewCell* cell, int index) {
    if (!cell || cell->getTag() != 1) return;
    auto* row = dynamic_cast<ItemSlotRow*>(cell->getChildByTag(ForgeCells::kRootTag));
    if (!row) return;
    for (int i = 0; i < kSlotsPerRow; ++i) {
        XItemIcon* icon = row->icon(i + 1);
        if (icon && icon->isClickInCell(m_touchPoint) && getEquipModel1(index, i) != 0)
            setsShowSelectEquip(index, getEquipModel1(index, i));
    }
}

// Opens the tip for the chosen type on the top layer, or on the running scene when there is no
// such layer. With no type chosen it does nothing.
void EquipForge::showSuitTip() {
    engine::Node* parent = global()->getTopLayer();
    if (!parent) parent = engine::Director::sharedDirector()->getRunningScene();
    if (!parent || m_chosenType == 0) return;
    // Takes away a tip still standing under the same tag, so this parent never holds two.
    parent->removeChildByTag(kTipTag, true);
    EquipForgeTip* tip = EquipForgeTip::create(m_chosenType, 2);
    if (!tip) return;
    const engine::Point place = m_pLookUpHolder ? m_pLookUpHolder->getPosition() : engine::Point();
    const engine::Size size = tip->getContentSize();
    // On the iPad the tip is shifted from the button's holder by half its own size. Elsewhere it
    // is shifted left by its full width, and its height follows the page's position instead: a tip
    // 200 wide with the holder at x 500 is put at x 300.
    const int platform = engine::Application::getTargetPlatform();
    if (platform == SystemStyle::kIPad)
        tip->setPosition(engine::Point(place.x - size.width / 2, place.y - size.height / 2));
    else
        tip->setPosition(engine::Point(place.x - size.width, getPositionY() + (platform == 4 ? 10 : 15)));
    parent->addChild(tip, 0, kTipTag);
    // Kept so that ccTouchBegan can remove the tip on the next touch.
    m_pForgeTip = tip;
}

// Materials are numbered from 1 to 3 here and in the getters below, while the arrays start at 0.
// Any other number gives null.
XItemIcon* EquipForge::getMaterialIcon(int material) const {
    return material >= 1 && material <= 3 ? m_pMaterialIcon[material - 1] : nullptr;
}

std::pair<int, int> EquipForge::getTipKey(int material) const {
    return material >= 1 && material <= 3 ? m_tipKeys[material - 1] : std::pair<int, int>{0, 0};
}

// Sorts the suit types of the equipment table into one list per part. The lists are cleared first,
// so a repeated call does not double them, and without a table they stay empty.
void EquipForge::SaveSuit() {
    for (auto& list : m_parts)
        list.clear();
    engine::Dictionary* equips = goods()->getPossibleEquip();
    if (!equips) return;
    for (const engine::DictElement* e : *equips) {
        TableRow row(e->getObject());
        const int part = row.integer("EquipPart");
        // Skips equipment that belongs to no suit and parts outside the lists; the range check
        // also keeps the index part - 1 below valid.
        if (row.integer("SuitType") <= 0 || part < 1 || part > kRows) continue;
        std::vector<int>& list = m_parts[static_cast<size_t>(part - 1)];
        const int type = row.integer("EquipType");
        // Inserting at the upper bound keeps each list ascending whatever the table's order: 30,
        // 10, 20 ends as 10, 20, 30. Slot positions depend on this order.
        list.insert(std::upper_bound(list.begin(), list.end(), type), type);
    }
}

// Rebuilds two parallel lists in which the same index means the same piece. SetForgeNeed calls it
// each time, so pieces that were used up or put on since no longer count.
void EquipForge::SaveEquip() {
    m_candidateTypes.clear();
    m_candidateIds.clear();
    for (const EquipDecoption::Candidate& c : EquipDecoption::unwornResolvable()) {
        m_candidateTypes.push_back(c.type);
        m_candidateIds.push_back(c.id);
    }
}

// Gives the equipment type at a list position, or 0 for an unknown row, a negative index or a
// place past the part's last type. Callers read 0 as an empty slot.
int EquipForge::getEquipModel1(int row, int index) const {
    const int part = partOfRow(row);
    if (part == 0 || index < 0) return 0;
    const std::vector<int>& list = getPartList(part);
    return index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : 0;
}

void EquipForge::selectSlot(int row, int index) {
    // A part may have more types than a row has slots, and getEquipModel1 would return those too,
    // so the limit is set here. Negative indexes are turned away there.
    if (index >= kSlotsPerRow) return;
    if (const int type = getEquipModel1(row, index)) setsShowSelectEquip(row, type);
}

// The one way a choice is made or redrawn; GetMsgGoodsNum calls it with the stored row and type to
// show new counts. The row only supplies the part's name, while the type drives everything else.
void EquipForge::setsShowSelectEquip(int row, int type) {
    if (m_pChosenIcon) m_pChosenIcon->setLogo(Singleton<PathManager>::instance()->getEqueipFilePath(type));
    m_chosenType = type;
    m_chosenRow = row;
    EquipConfig* cfg = goods()->getEquipCfgByType(static_cast<unsigned>(type));
    if (m_pName) {
        m_pName->setVisible(true);
        m_pName->setString(std::string(texts()->getEquipNameByType(type)).c_str());
    }
    if (m_pLevel)
        m_pLevel->setString(
            std::string(std::to_string(cfg ? cfg->getRequireLevel() : 0) + text("EquipLevelTip")).c_str());
    // Puts the level right behind its caption, whose width depends on the language: a caption at x
    // 100 that is 60 wide puts the level at x 160.
    if (m_pLevel && m_pLevelCaption)
        m_pLevel->setPositionX(m_pLevelCaption->getPositionX() + m_pLevelCaption->getContentSize().width);
    if (m_pPart) m_pPart->setString(std::string(text("equipPart" + std::to_string(partOfRow(row)))).c_str());
    SetForgeNeed(type);
}

// The server's counts are keyed by the goods id written as text, so id 1203 is looked up as
// "1203".
int EquipForge::heldGoods(int goodsId) const {
    return ReplyNumber::intOf(m_pHeldCounts.get(), std::to_string(goodsId));
}

// Recomputes the whole material section for a type from nothing: held pieces, cost row, labels,
// icons, tip keys and the button. Amounts are zeroed first, so a material the new type doesn't
// need keeps nothing from the previous one.
void EquipForge::SetForgeNeed(int type) {
    SaveEquip();
    for (int k = 0; k < 3; ++k)
        m_held[k] = m_needed[k] = 0;
    m_hasCost = false;
    engine::Dictionary* costs = goods()->getEquipSuit();
    TableRow cost;
    // The search runs through the whole table, so if several rows name the same type the last one
    // counts. If none does, m_hasCost stays false and forging is off.
    if (costs)
        for (const engine::DictElement* e : *costs)
            if (TableRow row(e->getObject()); row.integer("EquipId") == type) cost = row;
    m_hasCost = cost.exists();
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        const int kind = cost.integer("GoodsType" + n);
        const int id = cost.integer("GoodsId" + n);
        // Material 1 has to be equipment (kind 1), since it is counted from the player's pieces.
        // Materials 2 and 3 are shown for any kind from 1 up.
        const bool shown = k == 1 ? kind == 1 : kind >= 1;
        engine::Node* widgets[] = {m_pMaterialName[k - 1], m_pMaterialNeed[k - 1], m_pMaterialHeld[k - 1],
                                   m_pMaterialIcon[k - 1]};
        for (engine::Node* w : widgets)
            if (w) w->setVisible(shown);
        // Cleared before the skip below, so a hidden material leaves no key behind for
        // ccTouchBegan.
        m_tipKeys[k - 1] = {0, 0};
        if (!shown) continue;
        m_tipKeys[k - 1] = {kind, id};
        m_needed[k - 1] = cost.integer("GoodsNum" + n);
        int quality = 0;
        std::string name;
        if (k == 1) {
            // Counts the free pieces of the needed type: with candidate types 301, 205, 301 and id
            // 301 the result is 2. Worn pieces are not among the candidates.
            m_held[0] = static_cast<int>(std::count(m_candidateTypes.begin(), m_candidateTypes.end(), id));
            EquipConfig* row = goods()->getEquipCfgByType(static_cast<unsigned>(id));
            quality = row ? row->getQuality() : 0;
            name = texts()->getEquipNameByType(id);
            if (XItemIcon* icon = m_pMaterialIcon[0])
                icon->setLogo(Singleton<PathManager>::instance()->getEqueipFilePath(id));
        } else {
            m_held[k - 1] = heldGoods(id);
            PropConfig* prop = goods()->getPropConfigByType(id);
            quality = prop ? prop->getQuality() : 0;
            name = texts()->getPropNameByType(id);
            if (XItemIcon* icon = m_pMaterialIcon[k - 1])
                icon->setLogo(Singleton<PathManager>::instance()->getGoodsFilePath(id));
        }
        if (XItemIcon* icon = m_pMaterialIcon[k - 1]) icon->setSelectBoxColor(quality);
        if (engine::LabelTTF* l = m_pMaterialName[k - 1]) {
            EquipNeedGoods(l, quality);
            l->setString(std::string(name).c_str());
        }
        if (engine::LabelTTF* l = m_pMaterialNeed[k - 1]) {
            l->setString(std::string("X" + std::to_string(m_needed[k - 1])).c_str());
            // The amount sits right behind the name, so the name's text must be set first, as its
            // width decides the place. A name at x 40 that is 80 wide puts the amount at x 120.
            if (engine::LabelTTF* n = m_pMaterialName[k - 1])
                l->setPositionX(n->getPositionX() + n->getContentSize().width);
        }
        if (engine::LabelTTF* l = m_pMaterialHeld[k - 1])
            l->setString(std::string(std::to_string(m_held[k - 1])).c_str());
    }
    // Comes last because canForge reads the amounts the loop has just filled.
    if (m_pForgeBtn) m_pForgeBtn->setEnabled(canForge());
}

void EquipForge::EquipNeedGoods(engine::LabelTTF* label, int quality) {
    EquipSkillQualityColor::apply(label, quality, EquipSkillQualityColor::kMaterial);
}

// At least one piece of material 1 is demanded even if the row says 0, so a cost without an
// equipment piece can't be forged. A hidden material 2 or 3 has 0 needed and 0 held and passes.
// With needs of 2, 10 and 0, holding 2, 10 and 0 is enough, but 1, 10 and 0 is not.
bool EquipForge::canForge() const {
    // Material 1 is needed as often as its row says, like the two goods.
    return m_hasCost && m_held[0] >= std::max(m_needed[0], 1) && m_held[1] >= m_needed[1] &&
           m_held[2] >= m_needed[2];
}

int EquipForge::getHeld(int material) const {
    return material >= 1 && material <= 3 ? m_held[material - 1] : 0;
}

int EquipForge::getNeeded(int material) const {
    return material >= 1 && material <= 3 ? m_needed[material - 1] : 0;
}

// Only sends the request; the page is redrawn when GetMsgGoodsNum gets the reply.
void EquipForge::onPanelFresh(engine::Object*) {
    SendMsgGoodsNum(true);
}

void EquipForge::SendMsgGoodsNum(bool) {
    // Asked beside the forge and the bag; a refusal only keeps the counts held before.
    request(kGoodsNumType, engine::Dictionary::create(), callfuncO_selector(EquipForge::GetMsgGoodsNum),
            {.quiet = true, .alongside = true});
}

// A reply without a body leaves the counts and the display as they were.
void EquipForge::GetMsgGoodsNum(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return;
    m_pHeldCounts = dynamic_cast<engine::Dictionary*>(body->objectForKey("GoodsNum"));
    // A valid reply that lists no goods replaces the old counts with an empty set, so outdated
    // amounts don't linger.
    if (!m_pHeldCounts) m_pHeldCounts = engine::Dictionary::create();
    setsShowSelectEquip(m_chosenRow, m_chosenType);
}

// Makes no check of the materials itself; it relies on the button being enabled only while
// canForge() holds.
void EquipForge::EquipForgeResult() {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(m_chosenType), "ST");
    // The connection shows the server's general error; the page only shows its counts again. The type
    // travels with the request: the piece forged is of the type chosen at the send. Its reply alone
    // writes the new piece and the materials used, so the screen is held until it ends.
    request(kForgeType, params, callfuncO_selector(EquipForge::GetMsgSuit),
            {.refused = callfuncO_selector(EquipForge::onForgeRefused),
             .textButton = m_pForgeBtn,
             .spinner = true,
             .quiet = true,
             .data = engine::Integer::create(m_chosenType),
             .stores = true});
}

// Also sets the forge button again from the counts at hand, without asking the server for new
// ones.
void EquipForge::onForgeRefused(engine::Object* reply) {
    engine::log("EquipForge: forging refused (flag %d)", NetReply::flagOf(reply));
    SetForgeNeed(m_chosenType);
}

void EquipForge::GetMsgSuit(engine::Object* reply) {
    // Accepted means forged, even when the reply lacks the pieces and the bag is asked again.
    toast("EquipForgeSuccess");
    // The type comes from the data sent with the request, not from m_chosenType, so the result
    // doesn't depend on what is chosen when the reply arrives.
    if (EquipReplyReader::readForge(NetReply::body(reply), NetReply::dataInt(reply)) ==
        EquipReplyReader::Forge::Refetch) {
        engine::Dictionary* params = engine::Dictionary::create();
        params->setObject(engine::Integer::create(1), "GoodsType");
        request(kBagType, params, callfuncO_selector(EquipForge::onBagAgain), {.quiet = true});
    }
    // The goods counts change only when this request is answered, while the line after it recounts
    // the equipment pieces at once from the local records.
    SendMsgGoodsNum(true);
    SetForgeNeed(m_chosenType);
}

// Stores the bag and the piece records first and recounts last, because SetForgeNeed counts from
// what is stored. A reply without a body changes nothing.
void EquipForge::onBagAgain(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return;
    bag()->setNewEquipOrTreasureData(body);
    EquipReplyReader::readBagPieces(body);
    SetForgeNeed(m_chosenType);
}
