/*
 * Lets the player pick a general, then a piece that general wears, lock some of its up to three
 * properties and reroll the others for items and gold. A general's position, a part from 1 to 6
 * and an equipment id form the selection, which lives in Global, while m_chosenId holds the piece
 * on show. A refresh or a tap on a general runs through updataEquipInfoByGeneralModel to
 * showSelectEquipInfo; a tap on a slot goes there directly. Locks and their price belong to one
 * piece, so clearLocks must run before another is shown. A reroll passes the item check, a
 * possible confirmation and the gold check before sendReroll, and afterReroll then redraws the
 * piece.
 */
#include "smithy/DexterousEquip.h"

#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "config/base/TableRow.h"
#include "core/Global.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "core/model/BuildListModel.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "core/model/GeneralModel.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "generals/GeneralLogoCell.h"
#include "generals/model/GeneralListModel.h"
#include "inventory/views/EquipCell.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "smithy/DextrrousSkillLock.h"
#include "smithy/SmithyViewIds.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "ui/base/SystemStyle.h"
#include "widgets/AreaList.h"
#include "widgets/XButton.h"
#include "widgets/XItemIcon.h"
#include "widgets/ZZ_TableView.h"

#include <string>

namespace {
constexpr int kSlotCellTag = 1;
constexpr int kLogoTag = 1;
constexpr float kLogoSelectScale = 0.91f;
constexpr int kTapSound = 26;
constexpr int kGold = 1;
constexpr const char* kBullet = "1024_768/logo/coin/LightPoint.png";
constexpr const char* kLockFrame = "EquipLock.png";

// Gives null for a null piece, so callers can chain it onto a lookup and test only the row.
EquipConfig* rowOf(const EquipModel* piece) {
    return piece ? goods()->getEquipCfgByType(static_cast<unsigned>(piece->getEquipType())) : nullptr;
}

// x of the node right after another ends, plus a gap.
void placeAfter(engine::Node* next, const engine::Node* before, float gap) {
    // The sum is the right end of the earlier node only if that node is anchored at its left edge
    // and unscaled. With x 40, width 100 and gap 10 the next node lands at 150. The earlier node
    // needs its final text or picture first, since its width is read here.
    if (next && before) next->setPositionX(before->getPositionX() + before->getContentSize().width + gap);
}
} // namespace

DexterousEquip* DexterousEquip::create() {
    return engine::create<DexterousEquip>(&DexterousEquip::initView);
}

// Global may already be gone at shutdown, hence the test before touching it. Zeroing the selection
// makes the next opening start at the first general in the list and at the first part that general
// wears.
DexterousEquip::~DexterousEquip() {
    if (!Singleton<Global>::hasInstance()) return;
    global()->setSelectGenInfo(0);
    global()->setSelectEquipIndex(0);
    global()->setSelectEquipId(0);
}

// The order matters towards the end: the slot cells and the held item count must exist before
// refreshEquipInfo, which fills the cells and colours the item cost by that count. Only a failed
// base init or layout build fails the panel; other nodes are tested for null where they are used.
bool DexterousEquip::initView() {
    if (!BaseView::init()) return false;
    m_pGenerals = engine::Array::create();
    m_pGeneralCells = engine::Array::create();
    if (!build({"DexterousEquip",
                "DexterousEquip.ccbi",
                {
                    node(m_pPortrait, "0"),
                    label(m_pGoldCaption, "6", "DextLocalCostTile", {16, 26}),
                    node(m_pGoldGap, "7"),
                    label(m_pGoldCost, "8", nullptr, {16, 28}),
                    label(m_pItemCaption, "37", "DextrousTile", {16, 26}),
                    node(m_pItemPicture, "28"),
                    label(m_pItemCost, "29", nullptr, {16, 28}),
                    nodes(m_pBullets, "", 31),
                    labels(m_pProps, "", 34, {16, 28}),
                    label(m_pTitle, "38", "DextEquipAribTile", {16, 45}),
                    node(m_pRerollPlace, "15"),
                    node(m_pLockPlace, "24"),
                    node(m_pListArea, "14"),
                    node(m_pIconHolder, "52"),
                    nodes(m_pLockMarks, "", 56),
                    label(m_pName, "20", nullptr, {16, 28}),
                    label(m_pTier, "21"),
                    label(m_pLimit, "2", nullptr, {16, 28}),
                    node(m_pEquips, "1"),
                    nodes(m_pSlots, "1/", 1),
                }}))
        return false;
    if (m_pItemCost) m_pItemCost->setString("0");
    // These two form a chain: the cost takes its place from the gap node, so the gap node must be
    // moved first.
    placeAfter(m_pGoldGap, m_pGoldCaption, 0);
    placeAfter(m_pGoldCost, m_pGoldGap, 10);
    // The bullet picture is loaded first because the label's x comes from its width: a bullet at x
    // 100 that is 20 wide puts the label at 110. Lock marks stay hidden until the picker hands
    // back a lock.
    for (int k = 0; k < 3; ++k) {
        if (m_pBullets[k]) m_pBullets[k]->initWithFile(kBullet);
        if (m_pProps[k] && m_pBullets[k])
            m_pProps[k]->setPositionX(m_pBullets[k]->getPositionX() +
                                      m_pBullets[k]->getContentSize().width / 2);
        if (m_pLockMarks[k]) m_pLockMarks[k]->setVisible(false);
    }

    m_pGeneralTable = addBareAreaList(m_pListArea, getContentSize(), engine::kScrollViewDirectionHorizontal);
    if (m_pIconHolder) {
        m_pItemIcon = XItemIcon::create();
        if (m_pItemIcon) m_pIconHolder->addChild(m_pItemIcon);
    }
    initEquipCell();
    m_pRerollBtn = makeButton("EquipDexterBtnTile", callfunc_selector(DexterousEquip::equipDexterous),
                              m_pRerollPlace, 110, 1, true);
    m_pLockBtn = makeButton("DexterousBtnLockTile", callfunc_selector(DexterousEquip::equipSkillLock),
                            m_pLockPlace, 110, 1, true);

    engine::Dictionary* cost = goods()->getEquipDexterous();
    if (m_pItemPicture) {
        const int goodsId = TableRow(TableRow::child(cost, "Item")).integer("GoodsId");
        m_pItemPicture->initWithFile(Singleton<PathManager>::instance()->getGoodsFilePathT(goodsId));
        m_pItemPicture->setAnchorPoint(engine::Point(0, 0.5f));
        m_pItemPicture->setScale(0.8f);
    }
    placeAfter(m_pItemPicture, m_pItemCaption, 0);
    // placeAfter ignores scale, so the shrunken picture's width is worked out here. At x 200, 60
    // wide and scaled by 0.8, it ends at 248 and the cost starts at 258.
    if (m_pItemCost && m_pItemPicture)
        m_pItemCost->setPositionX(m_pItemPicture->getPositionX() +
                                  m_pItemPicture->getContentSize().width * m_pItemPicture->getScaleX() + 10);
    if (engine::Application::getTargetPlatform() == SystemStyle::kIPad) {
        if (m_pPortrait) m_pPortrait->setScale(0.8f);
        for (engine::Sprite* mark : m_pLockMarks)
            if (mark) mark->setScale(0.9f);
    }

    // The hub keeps the counts under "PropNum" of its holder.
    engine::Dictionary* holder = Singleton<BuildListModel>::instance()->getEquipPropDic();
    engine::Dictionary* counts = TableRow::child(holder, "PropNum");
    // When that child is missing, the holder itself is searched under the same key, the item's id
    // as text. The result is the panel's own copy, which refreshHeldItems lowers later without
    // asking the hub again.
    m_heldItems = ReplyNumber::intOf(counts ? counts : holder, std::to_string(EquipRerollLocks::kItem));
    refreshEquipInfo();
    return true;
}

// Parts count from 1 and the arrays from 0, so part 1 sits at index 0. A part whose slot node is
// missing keeps a null cell, which is why users of getSlotCell test the result.
void DexterousEquip::initEquipCell() {
    for (int part = 1; part <= kParts; ++part)
        if (engine::Node* slot = m_pSlots[part - 1])
            if (EquipCell* cell =
                    EquipCell::create(part, 0, this, callfuncO_selector(DexterousEquip::toClickCell))) {
                slot->addChild(cell, 0, kSlotCellTag);
                m_pSlotCells[part - 1] = cell;
            }
}

// Part 0 stands for no slot and gives null; unselectAllCell(0) relies on that to leave nothing
// highlighted.
EquipCell* DexterousEquip::getSlotCell(int part) const {
    return part >= 1 && part <= kParts ? m_pSlotCells[part - 1] : nullptr;
}

engine::Sprite* DexterousEquip::getLockMark(int property) const {
    return property >= 1 && property <= 3 ? m_pLockMarks[property - 1] : nullptr;
}

// The position often comes from Global and may outlive the list it was chosen from, so one out of
// range gives null here instead of reaching the array.
GeneralModel* DexterousEquip::generalAt(int position) const {
    if (!m_pGenerals || position < 0 || position >= static_cast<int>(m_pGenerals->count())) return nullptr;
    return dynamic_cast<GeneralModel*>(m_pGenerals->objectAtIndex(static_cast<unsigned>(position)));
}

GeneralModel* DexterousEquip::getShownGeneral() const {
    return generalAt(global()->getSelectGenInfo());
}

void DexterousEquip::showGoldCost(int amount) {
    if (m_pGoldCost)
        m_pGoldCost->setString(
            text("preTimes", {texts()->getCoinNameByType(kGold), std::to_string(amount)}).c_str());
}

// Locks, stored price, marks and price label are reset together so that they can't disagree.
// showSelectEquipInfo keeps standing locks, so this has to run before it whenever the piece
// changes.
void DexterousEquip::clearLocks() {
    m_locks.clear();
    m_nGoldCost = 0;
    for (engine::Sprite* mark : m_pLockMarks)
        if (mark) mark->setVisible(false);
    showGoldCost(0);
}

// Reloads the generals and shows the one at the position kept in Global. A null list becomes an
// empty array, and with no general at that position the details are shown for id 0 with no slot
// highlighted.
void DexterousEquip::refreshEquipInfo(engine::Object*) {
    clearLocks();
    engine::Array* all = Singleton<GeneralListModel>::instance()->getAllGeneralInfoByState(false);
    m_pGenerals = all ? all : engine::Array::create();
    const int count = static_cast<int>(m_pGenerals->count());
    if (m_pGeneralTable && m_pListArea) {
        m_pGeneralTable->setRowNumber(count);
        // The list is horizontal, so this is the width of one cell: a third of the area, cut to a
        // whole number (500 gives 166). Three generals fit, which is why scrolling starts at four.
        m_pGeneralTable->setRowHight(
            static_cast<float>(static_cast<int>(m_pListArea->getContentSize().width / 3)));
        m_pGeneralTable->setDelegate(this);
        m_pGeneralTable->setIsScroll(count >= 4);
        m_pGeneralTable->reloadData();
        m_pGeneralTable->offsetByIndex(global()->getSelectGenInfo(), false);
    }
    GeneralModel* general = getShownGeneral();
    if (!general) {
        showSelectEquipInfo(0);
        unselectAllCell(0);
        return;
    }
    showGeneralImg(static_cast<unsigned>(general->getGeneralType()));
    // Passing the part kept in Global lets a refresh stay on the same slot; a tap on a general
    // passes 0 instead and gets the first worn piece.
    updataEquipInfoByGeneralModel(general, global()->getSlecectEquipIndex());
}

void DexterousEquip::showGeneralImg(unsigned generalType) {
    if (m_pPortrait)
        m_pPortrait->initWithFile(
            Singleton<PathManager>::instance()->getGeneralWholeImageName(static_cast<int>(generalType)));
}

// Whether the cell is highlighted is worked out on each call from the position in Global, so a
// cell shown again after scrolling gets the current state. A row without a general is left alone.
void DexterousEquip::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) {
    GeneralModel* general = generalAt(index);
    if (!cell || !general) return;
    GeneralLogoCell::showInStripCell(cell, kLogoTag, general->getGeneralType(),
                                     ReplyNumber::narrow<unsigned short>(general->getGeneralLevel()),
                                     index == global()->getSelectGenInfo(), isNew, m_pGeneralCells.get(),
                                     m_pSelectedGeneralCell, kLogoSelectScale);
}

void DexterousEquip::unselectAllGeneralCell() {
    GeneralLogoCell::unselectAll(m_pGeneralCells.get(), kLogoSelectScale);
}

void DexterousEquip::TableListCellWithSelected(engine::TableViewCell* cell, int index) {
    GeneralModel* general = generalAt(index);
    if (!general) return;
    GeneralLogoCell::selectInStrip(cell, kLogoTag, general->getGeneralType(),
                                   ReplyNumber::narrow<unsigned short>(general->getGeneralLevel()),
                                   m_pGeneralCells.get(), m_pSelectedGeneralCell, kLogoSelectScale, true);
    global()->setSelectGenInfo(index);
    showGeneralImg(static_cast<unsigned>(general->getGeneralType()));
    updataEquipInfoByGeneralModel(general, 0);
}

// Follows the same path as a tap but without a cell, so code that selects by position changes
// Global, the portrait and the slots just as a tap does. An invalid position changes nothing.
void DexterousEquip::selectGeneral(int position) {
    if (!generalAt(position)) return;
    TableListCellWithSelected(nullptr, position);
}

// Fills the six slots, treating ids of 0 or less as empty, then chooses the piece to show. If the
// general wears parts 2 and 5, slot 5 gives part 5, while slot 3 or 0 falls back to part 2.
void DexterousEquip::updataEquipInfoByGeneralModel(GeneralModel* general, int slot) {
    if (!general) return;
    int firstPart = 0;
    for (int part = 1; part <= 6; ++part) {
        const int id = general->getEquipIdOfPart(part);
        if (EquipCell* cell = getSlotCell(part)) cell->updataCell(id > 0 ? id : 0);
        if (id > 0 && firstPart == 0) firstPart = part;
    }
    // Any change of general starts the item afresh, with no locks and no price.
    clearLocks();
    Singleton<PathManager>::instance()->getComponentSkinFile();
    // With nothing worn, the part and id in Global are zeroed too, or they would still name the
    // previous general's piece.
    if (firstPart == 0) {
        unselectAllCell(0);
        showSelectEquipInfo(0);
        global()->setSelectEquipIndex(0);
        global()->setSelectEquipId(0);
        return;
    }
    // The part kept in Global when this general wears something there, else the first worn one.
    const int part = slot >= 1 && slot <= 6 && general->getEquipIdOfPart(slot) > 0 ? slot : firstPart;
    const int id = general->getEquipIdOfPart(part);
    unselectAllCell(part);
    showSelectEquipInfo(id);
    global()->setSelectEquipIndex(part);
    global()->setSelectEquipId(id);
}

// Clears the highlight from all six slots before setting one, so at most one is lit; part 0 lights
// none.
void DexterousEquip::unselectAllCell(int part) {
    for (int p = 1; p <= 6; ++p)
        if (EquipCell* cell = getSlotCell(p)) cell->unselected();
    if (EquipCell* cell = getSlotCell(part)) cell->selectedCell();
}

// Tapping the piece already on show returns before clearLocks, so its locks survive. An empty
// slot, or an object that isn't an Integer, counts as id 0: it drops the locks and price but
// leaves the shown piece and Global unchanged.
void DexterousEquip::toClickCell(engine::Object* object) {
    auto* value = dynamic_cast<engine::Integer*>(object);
    const int equipId = value ? value->getValue() : 0;
    Singleton<MusicController>::instance()->playEffect(kTapSound);
    if (equipId == m_chosenId) return;
    clearLocks();
    if (equipId <= 0) return;
    showSelectEquipInfo(equipId);
    EquipConfig* row = rowOf(Singleton<EquipListModel>::instance()->getEquipModelById(equipId));
    const int part = row ? row->getEquipPart() : 0;
    unselectAllCell(part);
    global()->setSelectEquipIndex(part);
    global()->setSelectEquipId(equipId);
}

// Below level 100 there is no tier and the key is empty. From 100 the number is 1 for part 3, 3
// for part 6 and 2 for the others; from 200 it is three higher. Part 3 at level 150 gives
// "EquipStrengLevel1", and at 200 "EquipStrengLevel4".
std::string DexterousEquip::tierKey(int part, int level) {
    if (level < 100 || part < 1 || part > 6) return "";
    const int low = part == 3 ? 1 : part == 6 ? 3 : 2;
    return "EquipStrengLevel" + std::to_string(level >= 200 ? low + 3 : low);
}

DexterousEquip::PropertyLook DexterousEquip::lookOf(int propertyId) const {
    return {texts()->getEquipPropertDes(propertyId), goods()->getEquipSkillQuality(propertyId)};
}

// Redraws only the details; the slot highlight and the selection in Global are left to the caller.
// m_chosenId is set even when no piece has that id, and the later steps look the piece up again
// through it. A missing piece or row counts as quality 0 and blanks the texts that depend on it.
void DexterousEquip::showSelectEquipInfo(int equipId) {
    m_chosenId = equipId;
    EquipModel* piece = Singleton<EquipListModel>::instance()->getEquipModelById(equipId);
    EquipConfig* row = rowOf(piece);
    const int quality = row ? row->getQuality() : 0;
    if (m_pItemIcon) {
        if (piece) {
            m_pItemIcon->setNumberColor(piece->getStrengthenLv(), quality);
            m_pItemIcon->setLogo(
                Singleton<PathManager>::instance()->getEqueipFilePath(piece->getEquipType()));
            m_pItemIcon->setSelectBoxColor(quality);
        } else {
            m_pItemIcon->setEmpty();
        }
    }
    if (m_pName) {
        m_pName->setString(piece ? texts()->getEquipNameByType(piece->getEquipType()).c_str() : "");
        EquipSkillQualityColor::apply(m_pName, quality);
    }
    // Must come after the name is set, because the name's new width decides where the tier starts.
    if (m_pTier) {
        const std::string key = piece && row ? tierKey(row->getEquipPart(), piece->getStrengthenLv()) : "";
        m_pTier->setString(key.empty() ? "" : ("\u00b7" + text(key)).c_str());
        EquipSkillQualityColor::apply(m_pTier, quality);
        placeAfter(m_pTier, m_pName, 0);
    }
    const int needed = EquipRerollLocks::itemsNeeded();
    if (m_pItemCost) {
        // Colour 1006 marks a shortage: holding 2 when 3 are needed shows it, holding 3 shows 28.
        // The amount doesn't depend on the locks, which affect only the gold price.
        EquipSkillQualityColor::style(m_pItemCost, {16, m_heldItems < needed ? 1006 : 28});
        m_pItemCost->setString(
            text("preTimes", {texts()->getPropNameByType(EquipRerollLocks::kItem), std::to_string(needed)})
                .c_str());
    }
    if (m_pLimit) {
        if (!row)
            m_pLimit->setString("");
        else if (quality == 6)
            m_pLimit->setString(text("EquipForge").c_str());
        else
            m_pLimit->setString(text("EvolutionLevel", {std::to_string(row->getStrengthenLimit())}).c_str());
    }
    // Showing reads which properties the item has; the locks that stand stay.
    const EquipRerollLocks kept = m_locks;
    showProperties(equipId, "EquipForgeTipDesc");
    m_locks.restoreLocks(kept);
    if (m_pLockBtn) m_pLockBtn->setEnabled(piece != nullptr);
}

// Hands the current locks to the picker so that it opens with them, and registers
// showLockSkillState to receive the choice. Nothing in m_locks changes until that callback runs.
void DexterousEquip::equipSkillLock() {
    if (!Singleton<EquipListModel>::instance()->getEquipModelById(m_chosenId)) return;
    auto* picker = panels()->lay<DextrrousSkillLock>(
        ViewIds::kSkillLock, {.first = m_chosenId, .obj = DextrrousSkillLock::lockDictionary(m_locks)});
    if (picker) picker->addLockSkillState(this, callfuncO_selector(DexterousEquip::showLockSkillState));
}

// Rebuilds the locks from the picker's answer. The clear comes first because toggle flips a lock:
// starting from none, each accepted call turns one on. If the answer names 1 and 3 but toggle
// refuses 3, only mark 1 shows and the price covers one lock. Without the skin file the marks keep
// the picture they have.
void DexterousEquip::showLockSkillState(engine::Object* chosen) {
    m_locks.clear();
    engine::SpriteFrame* lockFrame = nullptr;
    if (engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getComponentSkinFile()))
        lockFrame = engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(kLockFrame);
    for (int k = 1; k <= 3; ++k) {
        // The locks' rules are the picker's; what it hands back counts only where they allow.
        const bool locked = DextrrousSkillLock::lockedIn(chosen, k) && m_locks.toggle(k);
        if (engine::Sprite* mark = m_pLockMarks[k - 1]) {
            if (locked && lockFrame) mark->setDisplayFrame(lockFrame);
            mark->setVisible(locked);
        }
    }
    // Only the label is updated here; m_nGoldCost is read from m_locks again when a reroll is
    // asked for.
    showGoldCost(m_locks.price());
    closeTip();
}

void DexterousEquip::closeTip() {
    if (engine::Layer* popup = global()->getPopupLayer()) popup->removeChildByTag(kLockTag, true);
}

// Asks for confirmation when an unlocked property has quality kConfirmQuality or higher, since the
// reroll may replace it. One such property is enough, so the loop stops at the first; locked ones
// don't count. With none, the request goes straight on to sendMsgDexterous.
void DexterousEquip::equipDexterous() {
    if (m_heldItems < EquipRerollLocks::itemsNeeded()) {
        toast("EquipDexteroTile", {texts()->getPropNameByType(EquipRerollLocks::kItem)});
        return;
    }
    m_nGoldCost = m_locks.price();
    EquipModel* piece = Singleton<EquipListModel>::instance()->getEquipModelById(m_chosenId);
    for (int k = 1; k <= 3 && piece; ++k) {
        const int id = piece->getPropertyId(k);
        if (id > 0 && !m_locks.isLocked(k) && goods()->getEquipSkillQuality(id) >= kConfirmQuality) {
            Tip::showTip(text("SuitSureDexterousPromit"), this,
                         callfunc_selector(DexterousEquip::sendMsgDexterous), nullptr, nullptr, false);
            return;
        }
    }
    sendMsgDexterous();
}

// Also runs from the confirmation tip, some time after the button was pressed, so the item count
// is checked and the price worked out afresh. Gold equal to the price is enough: 50 against 50
// sends, 49 opens the gold prompt.
void DexterousEquip::sendMsgDexterous() {
    if (m_heldItems < EquipRerollLocks::itemsNeeded()) {
        toast("EquipDexteroTile", {texts()->getPropNameByType(EquipRerollLocks::kItem)});
        return;
    }
    m_nGoldCost = m_locks.price();
    if (player()->getGold() < m_nGoldCost) {
        panels()->showGoldNotEnough();
        return;
    }
    sendReroll();
}

// Takes one reroll's items from the panel's own count, stopping at 0. The cost label keeps its old
// colour until showSelectEquipInfo next runs.
void DexterousEquip::refreshHeldItems() {
    m_heldItems -= EquipRerollLocks::itemsNeeded();
    if (m_heldItems < 0) m_heldItems = 0;
}

// Both arguments are ignored, so the outcome makes no difference here. The clear must precede the
// redraw, which would otherwise carry the old locks over.
void DexterousEquip::afterReroll(bool, engine::Object*) {
    // Every ended attempt starts the item afresh: no locks, no price.
    clearLocks();
    showSelectEquipInfo(m_chosenId);
}
