/*
 * Draws one equipment slot through its look helper, as a plain, selected or empty frame with icon,
 * level and light. The stored equipment type chooses the frame: unselected stores it and
 * selectedCell reads it back, so the type has to be set before the slot is selected. The cell
 * value is separate and follows initCell and updataCell, not updatelogoLevel.
 */
#include "inventory/views/ChangeEquipCell.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

using namespace engine;

namespace {
constexpr int kLabelColour = 39;

// Gives the empty frame both for a type of 0 or below and for a type without an award row.
std::string frameOf(int equipType, bool selected) {
    if (equipType <= 0) return EquipCellLook::kEmptyFrame;
    AwardConfig* award = goods()->getAwardConfigByClassAndType(1, equipType);
    if (!award) return EquipCellLook::kEmptyFrame;
    return selected ? award->getAwardselectedBg() : award->getAwardBgFrameName();
}
} // namespace

ChangeEquipCell* ChangeEquipCell::create(int part, int initial, Object* target, SEL_CallFuncO selector) {
    return engine::create<ChangeEquipCell>(&ChangeEquipCell::initCell, part, initial, target, selector);
}

ChangeEquipCell::~ChangeEquipCell() {
    removeAllChildrenWithCleanup(true);
}

bool ChangeEquipCell::initCell(int part, int initial, Object* target, SEL_CallFuncO selector) {
    Layer::init();
    m_cellValue = initial;
    m_pTarget = target;
    m_selector = selector;
    // A look that cannot be built still leaves a created cell, with its value, target and selector
    // already stored.
    if (!m_look.build(this, part, kLabelColour)) return true;
    unselected(0, m_equipType);
    // Hidden at creation, so the "+1" set below does not show yet.
    if (m_look.level()) m_look.level()->setVisible(false);
    if (initial > 0) {
        m_look.showIcon(initial);
        if (m_look.level()) m_look.level()->setString("+1");
    }
    return true;
}

void ChangeEquipCell::unselected(int forceEmpty, int equipType) {
    m_equipType = equipType;
    // The type is stored before this check, so it is kept even when the frame cannot be shown; the
    // light then stays as it was.
    if (!m_look.showFrame(forceEmpty == 1 ? EquipCellLook::kEmptyFrame : frameOf(m_equipType, false))) return;
    m_look.setLight(false);
}

void ChangeEquipCell::selectedCell() {
    bool found = false;
    if (!m_look.showFrame(frameOf(m_equipType, true), &found)) return;
    if (found) m_look.setLight(true, kLightTag);
}

void ChangeEquipCell::updatelogoLevel(int equipType, int level) {
    m_equipType = equipType;
    if (m_look.level()) m_look.level()->setVisible(true);
    if (equipType > 0)
        m_look.showIcon(equipType);
    else
        m_look.clearIcon();
    // EquipCell passes the quality of the piece here; the fixed 1 makes the level look the same
    // for every quality.
    m_look.showLevel(level, 1);
    unselected(0, equipType);
}

void ChangeEquipCell::setbgIsVisible(bool visible) {
    if (m_look.level()) m_look.level()->setVisible(visible);
    if (m_look.icon()) m_look.icon()->setVisible(visible);
}

void ChangeEquipCell::updataCell(int equipId) {
    EquipModel* record =
        equipId > 0 ? Singleton<EquipListModel>::instance()->getEquipModelById(equipId) : nullptr;
    if (!record) {
        m_look.clearIcon();
        m_look.clearLevel();
        // An id of 57 without a record becomes 0, while 0 and -1 are kept as given. For those two
        // the frame and the stored type also stay unchanged.
        m_cellValue = equipId > 0 ? 0 : equipId;
        if (equipId > 0) unselected(0, 0); // an unknown piece shows an empty slot
        return;
    }
    const int type = record->getEquipType();
    // Must compare before the value and type are overwritten below. A cleared slot holds 0 or
    // less, so the next owned id always redraws the icon.
    if (equipId != m_cellValue || type != m_equipType) m_look.showIcon(type);
    m_look.showLevel(record->getStrengthenLv(), 1);
    m_cellValue = equipId;
    unselected(0, type);
}

void ChangeEquipCell::updatelightbg(bool on) {
    m_look.setLight(on, kLightTag);
}
