/*
 * Shows one equipment slot of the inheritance panel and lets the player drag its piece onto one of
 * two boxes, chuan for the piece that passes its level on and cheng for the piece that receives
 * it. A touch empties the slot and lets a picture follow the finger; the end of the touch compares
 * the last point with the boxes and either records the choice or puts the piece back. Choices go
 * to the shared BuildListModel and UniversalBackpackModel, while the static temp carries piece ids
 * between cells. The boxes and their pictures have to be set before a drag can land.
 */
#include "smithy/EquipCellbyInheritance.h"

#include "config/AwardConfig.h"
#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "core/model/BuildListModel.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "core/model/GeneralModel.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "resources/PathManager.h"
#include "smithy/Inheritance.h"
#include "smithy/UniversalBackpackModel.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/base/SystemStyle.h"
#include "widgets/BaseButton.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"

#include <vector>

using namespace engine;

// Shared by the cells because a drop from one cell may have to give back a piece that came from
// another.
EquipCellbyInheritance::Temp EquipCellbyInheritance::temp;

namespace {
UniversalBackpackModel* model() {
    return Singleton<UniversalBackpackModel>::instance();
}

BuildListModel* choice() {
    return Singleton<BuildListModel>::instance();
}

// Ids of 0 or below give null without a lookup, so the value of an empty slot can be passed in
// directly.
EquipModel* record(int equipId) {
    return equipId > 0 ? Singleton<EquipListModel>::instance()->getEquipModelById(equipId) : nullptr;
}

std::string iconOf(int equipType) {
    return Singleton<PathManager>::instance()->getEqueipFilePath(equipType);
}

// The box's position is taken as its lower left corner and the edges count as inside: a box at
// (100, 50) of 80 by 80 accepts x 100 to 180 and y 50 to 130. The point must be in the space of
// the box's parent.
bool inside(const Node* box, const Point& p) {
    if (!box) return false;
    const Point o = box->getPosition();
    const Size s = box->getContentSize();
    return o.x <= p.x && p.x <= o.x + s.width && o.y <= p.y && p.y <= o.y + s.height;
}

void levelText(LabelTTF* label, int level) {
    if (label) label->setString(("+" + std::to_string(level)).c_str());
}

int generalId(const GeneralModel* general) {
    return general ? general->getGeneralId() : 0;
}

// The slot cell of a part (1 to 6) among the panel's six.
EquipCellbyInheritance* cellOfPart(int part) {
    // Parts start at 1 and the list at 0, so part 3 is cells[2]. The result is null when the list
    // is too short or the node there is not a slot cell, and callers must check it.
    const std::vector<Node*> cells = model()->getEquipCellBySex();
    if (part < 1 || static_cast<int>(cells.size()) < part) return nullptr;
    return dynamic_cast<EquipCellbyInheritance*>(cells[static_cast<unsigned>(part - 1)]);
}
} // namespace

EquipCellbyInheritance* EquipCellbyInheritance::create(int part, int initial, Object* target,
                                                       SEL_CallFuncO selector) {
    return engine::create<EquipCellbyInheritance>(&EquipCellbyInheritance::initCell, part, initial, target,
                                                  selector);
}

bool EquipCellbyInheritance::initCell(int part, int initial, Object* target, SEL_CallFuncO selector) {
    if (!Layer::init()) return false;
    m_pTarget = target;
    m_selector = selector;
    m_cellValue = initial;
    m_maxLevel = UniversalBackpackModel::highestLevel();
    PanelTouch::follow(this);
    setTouchEnabled(true);
    // A look that cannot be built still leaves a usable layer, so the cell counts as created, only
    // without icon and frame.
    if (!m_look.build(this, part, kLabelColour)) return true;
    unselected();
    if (initial > 0) {
        m_look.showIcon(initial);
        if (m_look.level()) m_look.level()->setString("+1");
    }
    return true;
}

// The drag picture hangs under the drop root and not under this cell, so it has to be removed by
// hand. The hasInstance checks keep the destructor from creating a singleton anew. Destroying a
// single cell resets the shared choice of both sides.
EquipCellbyInheritance::~EquipCellbyInheritance() {
    if (m_pDrag) m_pDrag->removeFromParentAndCleanup(true);
    if (Singleton<BuildListModel>::hasInstance()) {
        BuildListModel* c = choice();
        c->setEquipPartChuan(0);
        c->setEquipPartCheng(0);
        c->setChuan(false);
        c->setCheng(false);
        c->setChengEquiID(0);
        c->setChuanEquipID(0);
        c->setTar(0);
        c->setSource(0);
    }
    if (Singleton<UniversalBackpackModel>::hasInstance()) model()->setTouchState(false);
}

void EquipCellbyInheritance::setChuan(Node* box, Sprite* picture) {
    m_chuanBox = box;
    m_chuanPicture = picture;
}

void EquipCellbyInheritance::setCheng(Node* box, Sprite* picture) {
    m_chengBox = box;
    m_chengPicture = picture;
}

void EquipCellbyInheritance::setEquipNameAndTip(LabelTTF* name, LabelTTF*) {
    m_name = name;
}

void EquipCellbyInheritance::setEquipAddNum(LabelTTF* oldNumber, LabelTTF* newNumber, Sprite* arrow) {
    m_oldNumber = oldNumber;
    m_newNumber = newNumber;
    m_arrow = arrow;
}

void EquipCellbyInheritance::setXBut(XButton* button) {
    m_button = button;
}

// --- showing a piece --------------------------------------------------------------------------------

void EquipCellbyInheritance::updataCell(int equipId) {
    EquipModel* piece = record(equipId);
    // Without a record m_equipType keeps its old value. ccTouchBegan relies on this: it empties
    // the cell first and then still loads the drag picture by that type.
    if (piece) m_equipType = piece->getEquipType();
    if (!piece) {
        // Nothing to show, an id without a record included.
        m_look.clearIcon();
        m_look.clearLevel();
        // A negative value is kept as given, while a positive id without a record becomes 0: -1
        // stays -1, 57 becomes 0. Neither can be dragged, since a drag needs a value of at least
        // 1.
        m_cellValue = equipId > 0 ? 0 : equipId;
        unselected();
        return;
    }
    // The icon is loaded only when the id changes; the level and frame are set again each time,
    // because the same piece may have a new level. After a drag the value is 0, so putting the
    // piece back loads its icon again.
    if (equipId != m_cellValue) m_look.showIcon(m_equipType);
    const int level = EquipCellLook::shownLevel(piece->getStrengthenLv());
    if (LabelTTF* label = m_look.level()) label->setString(level > 0 ? std::to_string(level).c_str() : "");
    // The value must be stored before unselected runs, which picks the frame by it.
    m_cellValue = equipId;
    unselected();
}

// The frame comes from the award row of the piece's type; an empty cell or a type without a row
// gets the empty frame.
void EquipCellbyInheritance::unselected() {
    std::string frame = EquipCellLook::kEmptyFrame;
    if (m_cellValue >= 1)
        if (AwardConfig* award = goods()->getAwardConfigByClassAndType(1, m_equipType))
            frame = award->getAwardBgFrameName();
    m_look.showFrame(frame);
}

void EquipCellbyInheritance::selectedCell() {
    // A cell with value 0 cannot look selected; a negative value passes but gets the empty frame.
    if (m_cellValue == 0) return;
    std::string frame = EquipCellLook::kEmptyFrame;
    if (m_cellValue > 0)
        if (AwardConfig* award = goods()->getAwardConfigByClassAndType(1, m_equipType))
            frame = award->getAwardselectedBg();
    m_look.showFrame(frame);
}

// --- the drag ---------------------------------------------------------------------------------------

Point EquipCellbyInheritance::inDropRoot(Touch* touch) const {
    // The drag picture's position and the drop test both use this space. Without a root or a touch
    // the point is (0, 0).
    Node* root = m_dropRoot.get();
    return root && touch ? root->convertTouchToNodeSpace(touch) : Point();
}

void EquipCellbyInheritance::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

bool EquipCellbyInheritance::ccTouchBegan(Touch* touch, Event*) {
    if (!BaseButton::shownForTouch(this)) return false;
    if (!touch || !getParent()) return false;
    if (!boundingBox().containsPoint(getParent()->convertTouchToNodeSpace(touch))) return false;
    // The touch state is shared through the model, so a second finger cannot start another drag
    // while one is running.
    if (m_cellValue < 1 || model()->getTouchState()) return false;
    // The id must be saved before updataCell(0) sets m_cellValue to 0; restore needs it to bring
    // the piece back.
    temp.dragged = m_cellValue;
    updataCell(0);
    m_pDrag = Sprite::create();
    if (m_pDrag) {
        const int platform = Application::getTargetPlatform();
        if (platform == SystemStyle::kIPad)
            m_pDrag->setScale(0.5f);
        else if (platform == SystemStyle::kIPhone || platform == SystemStyle::kAndroid)
            m_pDrag->setScale(0.66f);
        m_pDrag->initWithFile(iconOf(m_equipType));
        // Set here already, so that a touch that ends without moving is judged by the place where
        // it began.
        m_lastPoint = inDropRoot(touch);
        if (Node* root = m_dropRoot.get()) root->addChild(m_pDrag);
        m_pDrag->setPosition(m_lastPoint);
    }
    m_dragging = true;
    model()->setTouchState(true);
    // No exchange may start while the piece is in the air; both the end and the cancelling of the
    // touch enable the button again.
    if (XCustomButton* exchange = model()->getExchangeBut()) exchange->setEnabled(false);
    return true;
}

void EquipCellbyInheritance::ccTouchMoved(Touch* touch, Event*) {
    if (!m_dragging) return;
    m_lastPoint = inDropRoot(touch);
    if (m_pDrag) m_pDrag->setPosition(m_lastPoint);
}

void EquipCellbyInheritance::dropPicture() {
    if (m_pDrag) m_pDrag->removeFromParentAndCleanup(true);
    // Cleared so that neither a later drop nor the destructor removes the same sprite again.
    m_pDrag = nullptr;
}

// Relies on temp.dragged still holding the id saved when the drag began.
void EquipCellbyInheritance::restore() {
    dropPicture();
    updataCell(temp.dragged);
}

void EquipCellbyInheritance::refreshPanel() {
    if (Inheritance* panel = model()->getInheritancePoint())
        panel->callUpdataEquipInfoByGeneralModel(choice()->getGeneral());
}

void EquipCellbyInheritance::ccTouchEnded(Touch*, Event*) {
    // The click handler and the panel refresh may release this cell, so it is held until the
    // method returns.
    RefPtr<EquipCellbyInheritance> hold(this);
    if (!m_dragging) return;
    m_dragging = false;
    // The drag emptied the cell: the panel's click handler gets 0 and ignores it.
    if (m_pTarget && m_selector) (m_pTarget->*m_selector)(Integer::create(m_cellValue));
    if (XCustomButton* exchange = model()->getExchangeBut()) exchange->setEnabled(true);
    model()->setTouchState(false);
    // The record is looked up again, as the piece may have gone during the drag; restore then
    // leaves the cell empty.
    EquipModel* piece = record(temp.dragged);
    const bool onChuan = inside(m_chuanBox.get(), m_lastPoint);
    // Where the two boxes overlap, the chuan box wins.
    const bool onCheng = !onChuan && inside(m_chengBox.get(), m_lastPoint);
    if (piece && onChuan) {
        dropPassOn(piece);
    } else if (piece && onCheng) {
        dropReceiving(piece);
    } else {
        restore();
        refreshPanel();
    }
}

void EquipCellbyInheritance::ccTouchCancelled(Touch*, Event*) {
    RefPtr<EquipCellbyInheritance> hold(this);
    if (!m_dragging) return;
    // A cancelled drag leaves nothing behind: the piece shows again and the next drag may start.
    m_dragging = false;
    if (XCustomButton* exchange = model()->getExchangeBut()) exchange->setEnabled(true);
    model()->setTouchState(false);
    restore();
    refreshPanel();
}

// Makes the dragged piece the one that passes its level on. A piece of strengthen level 0 has
// nothing to pass on and returns to its cell with a toast. Otherwise the piece held before goes
// back to its slot, the new one is recorded in both models, and the result is shown again, with
// the receiving piece if there is one.
void EquipCellbyInheritance::dropPassOn(EquipModel* piece) {
    UniversalBackpackModel* m = model();
    BuildListModel* c = choice();
    if (piece->getStrengthenLv() == 0) {
        panelToast("notChuanCheng");
        restore();
        return;
    }
    // A bag piece this side held goes back to the picker's rows.
    m->setUpdateDate1(0);
    updateBackPackDate("chuan");
    // Only a worn piece has a part above 0 and a slot to return to, and its general must still be
    // in the list. If piece 41 from part 2 is in the box and 57 is dropped, the cell of part 2 is
    // given 41 again.
    if (c->getChuan() && c->getEquipPartChuan() > 0) {
        if (Array* generals = c->getGeneralByArr())
            for (Object* o : *generals)
                if (generalId(dynamic_cast<GeneralModel*>(o)) == c->getGeneralIDChuan())
                    if (EquipCellbyInheritance* cell = cellOfPart(c->getEquipPartChuan()))
                        cell->updataCell(temp.lastChuan);
        c->setChuanEquipID(temp.lastChuan);
    }
    // Must follow the return of the former piece, which still reads the old id.
    temp.lastChuan = temp.dragged;
    if (Sprite* picture = m_chuanPicture.get()) picture->initWithFile(iconOf(piece->getEquipType()));
    c->setGeneralIDChuan(generalId(c->getGeneral()));
    dropPicture();
    c->setSource(static_cast<int>(piece->getEquipId()));
    if (EquipConfig* row = goods()->getEquipCfgByType(static_cast<unsigned>(piece->getEquipType()))) {
        m_part = row->getEquipPart();
        c->setEquipPartChuan(m_part);
    }
    // The kept id is the piece in the box, so that a later choice puts this piece back.
    c->setChuanEquipID(static_cast<int>(piece->getEquipId()));
    c->setChuan(true);
    m->setEquipTypeByChuan(piece->getEquipType());
    m->setcost(piece);
    // The destructor resets the cheng flag but leaves this object set, so the object counts only
    // while getCheng is true.
    auto* receiving = dynamic_cast<EquipModel*>(c->getObj());
    if (c->getCheng() && receiving) m->setStrengtheningLV(receiving);
    m->showResult(c->getCheng() ? receiving : nullptr);
    levelText(m->getSourceEquipQiangHuaLvTTF(), piece->getStrengthenLv());
    refreshPanel();
}

// Makes the dragged piece the receiving one. A piece already at the highest level cannot gain and
// is put back with a toast: with a highest level of 100, 99 is accepted and 100 is not.
void EquipCellbyInheritance::dropReceiving(EquipModel* piece) {
    UniversalBackpackModel* m = model();
    BuildListModel* c = choice();
    if (piece->getStrengthenLv() >= m_maxLevel) {
        panelToast("ChuanChengMax");
        restore();
        return;
    }
    // A worn receiving piece is capped at the player's level.
    m->setIsBackPack(true);
    unselected();
    // The piece this box held returns to its slot first, because lastCheng is overwritten just
    // below.
    if (c->getCheng() && c->getEquipPartCheng() > 0) {
        if (EquipCellbyInheritance* cell = cellOfPart(c->getEquipPartCheng()))
            cell->updataCell(temp.lastCheng);
        c->setChengEquiID(temp.lastCheng);
    }
    temp.lastCheng = temp.dragged;
    // Kept for dropPassOn, which works out the result anew from this object when the other side
    // changes later.
    c->setObj(piece);
    if (Sprite* picture = m_chengPicture.get()) picture->initWithFile(iconOf(piece->getEquipType()));
    dropPicture();
    if (EquipConfig* row = goods()->getEquipCfgByType(static_cast<unsigned>(piece->getEquipType()))) {
        m_part = row->getEquipPart();
        c->setEquipTypeCheng(piece->getEquipType());
    }
    c->setEquipPartCheng(m_part);
    c->setChengEquiID(static_cast<int>(piece->getEquipId()));
    c->setCheng(true);
    c->setTar(static_cast<int>(piece->getEquipId()));
    c->setGeneralIDCheng(generalId(c->getGeneral()));
    m->setEquipTypeByCheng(piece->getEquipType());
    UniversalBackpackModel::showName(m_name.get(), piece->getEquipType());
    if (LabelTTF* tip = m->getTip()) tip->setString("");
    m->setStrengtheningLV(piece);
    m->showResult(piece);
    levelText(m->getTarEquipQiangHuaLvTTF(), piece->getStrengthenLv());
    // A bag piece this side held goes back to the picker's rows.
    m->setUpdateDate2(0);
    updateBackPackDate("cheng");
    refreshPanel();
}

// Sets the picker's data anew, then applies the bag piece of the opposite side again: "chuan"
// looks at update 2, "cheng" at update 1. Other texts do nothing. The callers set their own side's
// id to 0 beforehand.
void EquipCellbyInheritance::updateBackPackDate(const std::string& side) {
    UniversalBackpackModel* m = model();
    BuildListModel* c = choice();
    if (side == "chuan") {
        m->setInheritanceModelData();
        // Both tests are needed: a worn piece on the cheng side leaves this id at 0, and the flag
        // tells whether that side is chosen at all.
        if (m->getUpdateDate2ID() != 0 && c->getCheng()) m->updateDate2();
    } else if (side == "cheng") {
        m->setInheritanceModelData();
        if (m->getUpdateDate1ID() != 0 && c->getChuan()) m->updateDate1();
    }
}
