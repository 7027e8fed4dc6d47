/*
 * Draws one slot's worn piece and passes taps on with the id last shown. updataCell turns an id
 * into an owned piece and its config row, and click sends the stored id through m_tap, so what a
 * tap reports follows the last updataCell and not the selection mark.
 */
#include "inventory/EquipCell.h"

#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "engine/Create.h"
#include "engine/Value.h"
#include "inventory/model/EquipListModel.h"
#include "inventory/model/EquipModel.h"
#include "resources/PathManager.h"
#include "widgets/XItemIcon.h"

using namespace engine;

EquipCell* EquipCell::create(int part, int index, Object* target, SEL_CallFuncO selector) {
    return engine::create<EquipCell>(&EquipCell::initCell, part, index, target, selector);
}

bool EquipCell::initCell(int part, int index, Object* target, SEL_CallFuncO selector) {
    if (!Layer::init()) return false;
    m_part = part;
    m_index = index;
    m_tap = CallFuncO(target, selector);
    m_pIcon = XItemIcon::create();
    if (m_pIcon) {
        m_pIcon->setEmpty();
        m_pIcon->setTouchCallBack(this, callfuncO_selector(EquipCell::onIconTouched));
        m_pIcon->setTouchEnabled(true);
        addChild(m_pIcon);
        setContentSize(m_pIcon->getContentSize());
    }
    // A cell without an icon still counts as built, which is why the later methods test m_pIcon
    // before drawing.
    return true;
}

void EquipCell::updataCell(int equipId) {
    EquipModel* piece =
        equipId > 0 ? Singleton<EquipListModel>::instance()->getEquipModelById(equipId) : nullptr;
    // An id without a record is stored as 0, so a later tap reports an empty slot.
    m_equipId = piece ? equipId : 0;
    if (!m_pIcon) return;
    if (!piece) {
        m_pIcon->setEmpty();
        return;
    }
    EquipConfig* config = Singleton<GoodsConfig>::instance()->getEquipCfgByType(piece->getEquipType());
    // Without a config row the quality falls to 0; picture and strengthen level are still drawn.
    const int quality = config ? config->getQuality() : 0;
    m_pIcon->setSelectBoxColor(quality);
    m_pIcon->setPathstr(Singleton<PathManager>::instance()->getEqueipFilePath(piece->getEquipType()));
    m_pIcon->setNumberColor(piece->getStrengthenLv(), quality);
}

void EquipCell::unselected() {
    m_selected = false;
    if (m_pIcon) m_pIcon->setSelected(false);
}

void EquipCell::selectedCell() {
    m_selected = true;
    if (m_pIcon) m_pIcon->setSelected(true);
}

void EquipCell::click() {
    m_tap.invoke(Integer::create(m_equipId));
}

void EquipCell::onIconTouched(Object*) {
    click();
}
