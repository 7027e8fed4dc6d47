/*
 * Runs an equipment slot as a button, from the claimed touch to either the owner's callback or the
 * return to the former look. The frame depends on both the cell value and the equipment type,
 * which updataCell sets without redrawing the frame. After changing the piece, the owner therefore
 * calls unselected or selectedCell to bring the frame up to date.
 */
#include "inventory/views/EquipCell.h"

#include "config/AwardConfig.h"
#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "ui/PanelTouch.h"

using namespace engine;

namespace {
constexpr int kLabelColour = 41;
}

EquipCell* EquipCell::create(int part, int initial, Object* target, SEL_CallFuncO selector) {
    return engine::create<EquipCell>(&EquipCell::initCell, part, initial, target, selector);
}

bool EquipCell::initCell(int part, int initial, Object* target, SEL_CallFuncO selector) {
    BaseButton::init();
    m_cellValue = initial;
    m_pTarget = target;
    m_selector = selector;
    // When the look cannot be built the cell still counts as created, but the steps below that set
    // up touch handling are left out.
    if (!m_look.build(this, part, kLabelColour)) return true;
    unselected();
    if (initial > 0) {
        m_look.showIcon(initial);
        if (m_look.level()) m_look.level()->setString("+1");
    }
    PanelTouch::follow(this);
    setTouchEnabled(true);
    return true;
}

void EquipCell::updataCell(int equipId) {
    EquipModel* record =
        equipId > 0 ? Singleton<EquipListModel>::instance()->getEquipModelById(equipId) : nullptr;
    if (!record) {
        m_look.clearIcon();
        m_look.clearLevel();
        // Only a positive id without a record is turned into 0: 57 becomes 0, while -1 stays -1.
        m_cellValue = equipId > 0 ? 0 : equipId;
        return;
    }
    EquipConfig* row = goods()->getEquipCfgByType(static_cast<unsigned int>(record->getEquipType()));
    m_equipType = record->getEquipType();
    m_look.showIcon(m_equipType);
    // A type without a table row is shown as quality 1.
    m_look.showLevel(record->getStrengthenLv(), row ? row->getQuality() : 1);
    m_cellValue = equipId;
}

void EquipCell::unselected() {
    std::string frame = EquipCellLook::kEmptyFrame;
    // The empty frame stays chosen for an empty cell and for a type that has no award row.
    if (m_cellValue > 0)
        if (AwardConfig* award = goods()->getAwardConfigByClassAndType(1, m_equipType))
            frame = award->getAwardBgFrameName();
    if (!m_look.showFrame(frame)) return;
    m_look.setLight(false);
}

void EquipCell::selectedCell() {
    std::string frame = EquipCellLook::kEmptyFrame;
    if (m_cellValue > 0)
        if (AwardConfig* award = goods()->getAwardConfigByClassAndType(1, m_equipType))
            frame = award->getAwardselectedBg();
    // Tested first because the light is set before the frame: a sheet that fails to load leaves
    // both unchanged.
    if (!EquipCellLook::loadSheet()) return;
    // An empty slot gets its empty frame redrawn but no light.
    if (m_cellValue > 0) m_look.setLight(true);
    m_look.showFrame(frame);
}

void EquipCell::updatelightbg(bool on) {
    m_look.setLight(on);
}

bool EquipCell::ccTouchBegan(Touch* touch, Event*) {
    if (!takesTouches()) return false;
    noteLastTouch(touch);
    if (!getParent() || !parentContains(boundingBox(), touch)) return false;
    dispatchTouchExit(touch);
    // Has to be worked out before selectedCell, which turns the light on: afterwards hasLight
    // would be true, and a cancelled touch would leave its mark behind.
    m_litByTouch = m_cellValue > 0 && !m_look.hasLight();
    if (m_cellValue > 0) selectedCell();
    return true;
}

void EquipCell::ccTouchEnded(Touch* touch, Event*) {
    if (!isLastTouch(touch)) {
        // Another touch began since: this one counts as cancelled.
        putBackLook();
        return;
    }
    // The tap is complete and its mark now stands, so a later putBackLook must not take it off.
    m_litByTouch = false;
    if (!m_pTarget || !m_selector) return;
    (m_pTarget->*m_selector)(Integer::create(m_cellValue));
}

void EquipCell::ccTouchCancelled(Touch*, Event*) {
    putBackLook();
}

void EquipCell::putBackLook() {
    // Only the mark this touch put on: a slot the owner had chosen stays chosen.
    if (m_litByTouch) unselected();
    // Cleared so that a second call changes nothing until another touch puts a mark on.
    m_litByTouch = false;
}
