/*
 * Keeps what the inheritance screens share and does their sums. Bag data runs from callServer
 * through getServerInfo and setInheritanceModelData to rebuild, which filters the equipment and
 * cuts it into rows. The sums depend on order: setcost stores the value of the piece passed on,
 * setStrengtheningLV spends it on the receiving piece, with setIsBackPack set beforehand, and
 * showResult displays the level that leaves in m_level. The panel's widgets are held by weak
 * pointers, so their getters can return null and callers have to check.
 */
#include "smithy/UniversalBackpackModel.h"

#include "config/AwardConfig.h"
#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "config/base/TableRow.h"
#include "core/PlayerInfo.h"
#include "core/model/BuildListModel.h"
#include "core/model/EquipModel.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "smithy/Inheritance.h"
#include "smithy/UniversalBackpack.h"
#include "ui/PanelText.h"
#include "ui/RequestDesk.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"

#include <algorithm>
#include <climits>

using namespace engine;

// The highest level is read from the goods table once here and then kept; if the table changes,
// setCurrentStrengtheningLV has to run again.
UniversalBackpackModel::UniversalBackpackModel()
    : m_pDesk(RefPtr<RequestDesk>::adopt(new RequestDesk(this))), m_rows(Array::create()),
      m_equips(Array::create()) {
    setCurrentStrengtheningLV();
}

// The row count stands for the highest level, which holds as long as the table's levels run from 1
// without gaps.
int UniversalBackpackModel::highestLevel() {
    Dictionary* levels = goods()->getEquipStrengthen();
    return levels ? static_cast<int>(levels->count()) : 0;
}

int UniversalBackpackModel::levelCost(int type, int k) {
    return goods()->getStrengthenCostByEquipType(type, ReplyNumber::narrow<short>(k));
}

// --- the bag ----------------------------------------------------------------------------------------

void UniversalBackpackModel::showExchange(bool on) {
    if (Node* holder = m_exchangeHolder.get()) holder->setVisible(on);
    if (XCustomButton* button = getExchangeBut()) {
        button->setVisible(on);
        button->setEnabled(on);
    }
}

// The exchange button goes off before the ask, and comes back once getServerInfo has bag goods.
// The result is true even when the ask could not go; the outcome arrives through getServerInfo.
bool UniversalBackpackModel::callServer() {
    showExchange(false);
    // Every end sets the bag: an accepted reply (late or not) fills it; a refusal, the time-out or an
    // ask that could not go empties it, silently. A second ask goes beside the first.
    m_pDesk->request(kBagType, nullptr, callfuncO_selector(UniversalBackpackModel::getServerInfo),
                     {.spinner = true,
                      .quiet = true,
                      .alongside = true,
                      .failed = callfuncO_selector(UniversalBackpackModel::getServerInfo)});
    return true;
}

// Serves as both the reply and the failure callback, and NetReply::accepted tells them apart.
// Dropping the goods on failure makes the last call leave the rows empty.
void UniversalBackpackModel::getServerInfo(Object* reply) {
    if (Dictionary* body = NetReply::accepted(reply) ? NetReply::body(reply) : nullptr) {
        m_bagGoods = TableRow::child(body, "GS");
        m_bagSize = ReplyNumber::intOf(body, "Size");
    } else {
        m_bagGoods = nullptr;
    }
    setInheritanceModelData();
}

void UniversalBackpackModel::updateDate1and2() {
    m_rows->removeAllObjects();
    Array* row = nullptr;
    for (unsigned i = 0; i < m_equips->count(); ++i) {
        // Six pieces give two rows: i = 0 opens the first, i = 4 the second, which holds pieces 4
        // and 5. As i = 0 opens a row, row is set before its first use.
        if (i % kRowSize == 0) {
            row = Array::create();
            m_rows->addObject(row);
        }
        row->addObject(m_equips->objectAtIndex(i));
    }
}

// Both arrays are emptied and refilled in place, so a pointer from getInheritanceModelData or
// getEquipList stays valid and sees the new contents. Without bag goods they end up empty.
void UniversalBackpackModel::rebuild(std::initializer_list<int> excluded) {
    m_equips->removeAllObjects();
    m_rows->removeAllObjects();
    if (!m_bagGoods) return;
    // In the order the reply lists them, whatever their keys.
    for (DictElement* e : *m_bagGoods) {
        TableRow entry(e->getObject());
        if (!entry.exists() || ReplyNumber::intOf(entry.dictionary(), "GoodsType") != 1) continue;
        const int id = ReplyNumber::intOf(entry.dictionary(), "GoodsId");
        if (std::find(excluded.begin(), excluded.end(), id) != excluded.end()) continue;
        // The record keeps just the id, as a string; UniversalBackpackCell reads it back as a
        // number to look the piece up.
        Dictionary* record = Dictionary::create();
        record->setObject(String::create(std::to_string(id)), "GoodsId");
        m_equips->addObject(record);
    }
    updateDate1and2();
}

bool UniversalBackpackModel::setInheritanceModelData() {
    m_equips->removeAllObjects();
    m_rows->removeAllObjects();
    if (!m_bagGoods) return false;
    // Nothing is excluded here, so after a reply chosen pieces are listed too, until an updateDate
    // call leaves them out.
    rebuild({});
    showExchange(true);
    return true;
}

// An id of 0 is stored without a rebuild: after 7 and then 0, the rows still lack piece 7 until
// updateDate runs.
void UniversalBackpackModel::setUpdateDate1(int id) {
    m_chosen1 = id;
    if (id != 0) updateDate();
}

void UniversalBackpackModel::setUpdateDate2(int id) {
    m_chosen2 = id;
    if (id != 0) updateDate();
}

void UniversalBackpackModel::updateDate() {
    rebuild({m_chosen1, m_chosen2});
}

// Leaves out the first choice alone, so the second choice is listed again although m_chosen2 still
// holds it.
void UniversalBackpackModel::updateDate1() {
    rebuild({m_chosen1});
}

void UniversalBackpackModel::updateDate2() {
    rebuild({m_chosen2});
}

// --- arithmetic -------------------------------------------------------------------------------------

void UniversalBackpackModel::setcost(const EquipModel* item) {
    // Zeroed first, so that every early return leaves 0, which setStrengtheningLV takes as nothing
    // to pass on.
    m_cost = 0;
    if (!item) return;
    const int top = item->getStrengthenLv();
    if (m_maxLevel < 1) {
        engine::log("UniversalBackpackModel: no strengthen levels in the goods table; nothing is passed on");
        return;
    }
    long long sum = 0;
    for (int level = 1; level <= std::min(top, m_maxLevel); ++level) {
        const int cost = levelCost(item->getEquipType(), level);
        // One missing cost row drops the whole sum rather than passing on a part of it.
        if (cost <= 0) {
            engine::log("UniversalBackpackModel: no cost of level %d for type %d; nothing is passed on",
                        level, item->getEquipType());
            return;
        }
        sum += cost;
    }
    // The sum runs in 64 bits and is capped, so a large total cannot overflow the int field.
    m_cost = static_cast<int>(std::min<long long>(sum, INT_MAX));
}

// Works out the level the receiving piece reaches with the stored value. With a value of 60, an
// own level of 1 and costs of 20, 30 and 40 for levels 2 to 4, 40 is left after level 2 and 10
// after level 3; level 4 would leave -30, so the result is 3.
void UniversalBackpackModel::setStrengtheningLV(const EquipModel* item) {
    m_level = item ? item->getStrengthenLv() : 0;
    if (!item || m_cost == 0) return;
    const int own = m_level;
    int level = own;
    long long left = m_cost;
    while (level < m_maxLevel) {
        const int cost = levelCost(item->getEquipType(), level + 1);
        // Unlike in setcost, a missing row just ends the climb; the levels already bought stay.
        if (cost <= 0) {
            engine::log("UniversalBackpackModel: no cost of level %d for type %d", level + 1,
                        item->getEquipType());
            break;
        }
        left -= cost;
        if (left < 0) break;
        ++level;
    }
    if (m_worn) {
        PlayerInfo* player = ::player();
        // With a limit of 40, a reached level of 45 becomes 40; a piece whose own level is 42
        // still ends at 42 through the max below.
        level = std::min(level, ReplyNumber::add(player->getLevel(), player->getLevelOffset()));
    }
    // The limits cap what is added, never the piece's own level.
    m_level = std::max(level, own);
}

// --- the result line ---------------------------------------------------------------------------------

namespace {
void showLevel(LabelTTF* label, int level) {
    if (!label) return;
    label->setString(("+" + std::to_string(level)).c_str());
    label->setVisible(true);
}

void clearLabel(LabelTTF* label) {
    if (!label) return;
    label->setString("");
    label->setVisible(false);
}
} // namespace

// Looks up by equipment type, not by piece id. A type without an award row gets the default
// quality colour, and one without a configuration row an empty name.
void UniversalBackpackModel::showName(LabelTTF* label, int equipType) {
    if (!label) return;
    GoodsConfig* goods = ::goods();
    EquipConfig* row = goods->getEquipCfgByType(static_cast<unsigned>(equipType));
    AwardConfig* award = goods->getAwardConfigByClassAndType(1, equipType);
    SystemStyle* style = ::style();
    style->setDefaultFont(label, style->getFontSize16(),
                          award ? award->getAwardQualityColor() : style->getQualityDefColor(1),
                          SystemStyle::kDefFontName);
    label->setString(row ? row->getEquipName().c_str() : "");
    label->setVisible(true);
}

void UniversalBackpackModel::setInheritEnabled(bool on) {
    Node* button = m_inheritButton.get();
    if (auto* text = dynamic_cast<XButton*>(button)) text->setEnabled(on);
    if (auto* picture = dynamic_cast<XCustomButton*>(button)) picture->setEnabled(on);
}

// Reads m_level, so setStrengtheningLV must have run for this same piece. Own level 3 against a
// reached 5 shows +3 and +5; against a reached 3 it fails, as the comparison is strict. False
// covers both a missing side and a failed result.
bool UniversalBackpackModel::showResult(const EquipModel* receiving) {
    BuildListModel* choice = Singleton<BuildListModel>::instance();
    if (!receiving || !choice->getChuan() || !choice->getCheng()) return false;
    LabelTTF* name = getEquipName();
    LabelTTF* tip = getTip();
    if (receiving->getStrengthenLv() < m_level) {
        showLevel(getOldNum(), receiving->getStrengthenLv());
        showLevel(getNewNum(), m_level);
        if (Sprite* arrow = getRightSpr()) arrow->setVisible(true);
        setInheritEnabled(true);
        showName(name, receiving->getEquipType());
        if (tip) tip->setString("");
        return true;
    }
    setInheritEnabled(false);
    clearLabel(getOldNum());
    clearLabel(getNewNum());
    if (Sprite* arrow = getRightSpr()) arrow->setVisible(false);
    if (name) name->setString("");
    if (tip) {
        tip->setString(panelText("chuanChengFailure").c_str());
        tip->setVisible(true);
    }
    return false;
}

// --- widgets ----------------------------------------------------------------------------------------

void UniversalBackpackModel::setSourceSize(Node* slot, Sprite* picture) {
    m_sourceSlot = slot;
    m_sourcePicture = picture;
}

void UniversalBackpackModel::setTarSize(Node* slot, Sprite* picture) {
    m_targetSlot = slot;
    m_targetPicture = picture;
}

// Labels and the arrow are stored as weak Node pointers and cast back in the getters. The header
// merely forward-declares their classes, so these conversions need the full types included here.
void UniversalBackpackModel::setOldNum(LabelTTF* l) {
    m_oldNum = l;
}
LabelTTF* UniversalBackpackModel::getOldNum() const {
    return dynamic_cast<LabelTTF*>(m_oldNum.get());
}
void UniversalBackpackModel::setNewNum(LabelTTF* l) {
    m_newNum = l;
}
LabelTTF* UniversalBackpackModel::getNewNum() const {
    return dynamic_cast<LabelTTF*>(m_newNum.get());
}
void UniversalBackpackModel::setRightSpr(Sprite* s) {
    m_arrow = s;
}
Sprite* UniversalBackpackModel::getRightSpr() const {
    return dynamic_cast<Sprite*>(m_arrow.get());
}
void UniversalBackpackModel::setEquipName(LabelTTF* l) {
    m_name = l;
}
LabelTTF* UniversalBackpackModel::getEquipName() const {
    return dynamic_cast<LabelTTF*>(m_name.get());
}
void UniversalBackpackModel::setTip(LabelTTF* l) {
    m_tip = l;
}
LabelTTF* UniversalBackpackModel::getTip() const {
    return dynamic_cast<LabelTTF*>(m_tip.get());
}
void UniversalBackpackModel::setSourceEquipQiangHuaLvTTF(LabelTTF* l) {
    m_sourceLevel = l;
}
LabelTTF* UniversalBackpackModel::getSourceEquipQiangHuaLvTTF() const {
    return dynamic_cast<LabelTTF*>(m_sourceLevel.get());
}
void UniversalBackpackModel::setTarEquipQiangHuaLvTTF(LabelTTF* l) {
    m_targetLevel = l;
}
LabelTTF* UniversalBackpackModel::getTarEquipQiangHuaLvTTF() const {
    return dynamic_cast<LabelTTF*>(m_targetLevel.get());
}

void UniversalBackpackModel::setBackPackPoint(UniversalBackpack* picker) {
    m_picker = picker;
}

UniversalBackpack* UniversalBackpackModel::getBackPackPoint() const {
    return dynamic_cast<UniversalBackpack*>(m_picker.get());
}

void UniversalBackpackModel::setEquipCellBySex(const std::vector<Node*>& cells) {
    m_cells.assign(cells.begin(), cells.end());
}

std::vector<Node*> UniversalBackpackModel::getEquipCellBySex() const {
    std::vector<Node*> out;
    // A cell that is gone stays in the list as null, so the other cells keep their positions.
    for (const WeakPtr<Node>& cell : m_cells)
        out.push_back(cell.get());
    return out;
}

void UniversalBackpackModel::setInheritancePoint(Inheritance* panel) {
    m_panel = panel;
}

Inheritance* UniversalBackpackModel::getInheritancePoint() const {
    return dynamic_cast<Inheritance*>(m_panel.get());
}

void UniversalBackpackModel::setExchangeBut(Node* holder) {
    m_exchangeHolder = holder;
}

// The button is looked up by tag on each call, so a replaced child is found; a missing holder or a
// child of another class gives null.
XCustomButton* UniversalBackpackModel::getExchangeBut() const {
    Node* holder = m_exchangeHolder.get();
    return holder ? dynamic_cast<XCustomButton*>(holder->getChildByTag(kExchangeButtonTag)) : nullptr;
}
