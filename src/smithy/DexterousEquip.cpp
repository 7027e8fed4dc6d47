#include "smithy/DexterousEquip.h"

#include "buildings/model/BuildListModel.h"
#include "config/base/TableRow.h"
#include "core/Global.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "generals/model/GeneralListModel.h"
#include "generals/model/GeneralModel.h"
#include "inventory/model/EquipListModel.h"
#include "inventory/model/EquipModel.h"
#include "resources/LanguageManager.h"
#include "smithy/DextrrousSkillLock.h"
#include "ui/PanelLayout.h"
#include "widgets/XCustomButton.h"

#include <string>

namespace {
Global* global() {
    return Singleton<Global>::instance();
}

// The six worn ids of a general in part order (helmet, armour, weapon, sash, boots, jewellery).
int wornId(const GeneralModel* g, int part) {
    switch (part) {
    case 1:
        return g->getHelmetId();
    case 2:
        return g->getArmourId();
    case 3:
        return g->getWeaponId();
    case 4:
        return g->getSashId();
    case 5:
        return g->getBootsId();
    case 6:
        return g->getJewelryId();
    default:
        return 0;
    }
}
} // namespace

DexterousEquip* DexterousEquip::create() {
    return engine::create<DexterousEquip>(&DexterousEquip::initView);
}

DexterousEquip::~DexterousEquip() {
    if (!Singleton<Global>::hasInstance()) return;
    global()->setSelectGenInfo(0);
    global()->setSelectEquipIndex(0);
    global()->setSelectEquipId(0);
}

bool DexterousEquip::initView() {
    if (!BaseView::init()) return false;
    if (!build({"DexterousEquip",
                "DexterousEquip.ccbi",
                {
                    label(m_pName, "3", nullptr, {16, 45}),
                    label(m_pProps[0], "7"),
                    label(m_pProps[1], "10"),
                    label(m_pProps[2], "13"),
                    label(m_pCost, "15", nullptr, {16, 28}),
                    label(m_pItemCost, "21", nullptr, {16, 28}),
                    button(m_pRerollBtn, "22", callfunc_selector(EquipRerollPage::EquipForgeResult),
                           ButtonSkins::kConfirm),
                    button(m_pLockBtn, "23", callfunc_selector(DexterousEquip::equipSkillLock),
                           ButtonSkins::kCancel),
                }}))
        return false;
    m_pGenerals = engine::Array::create();
    // The hub keeps the counts under "PropNum" of its holder.
    engine::Dictionary* holder = Singleton<BuildListModel>::instance()->getEquipPropDic();
    engine::Dictionary* counts = TableRow::child(holder, "PropNum");
    m_heldItems = TableRow(counts ? counts : holder).integer(std::to_string(EquipRerollLocks::kItem));
    refreshEquipInfo();
    return true;
}

GeneralModel* DexterousEquip::getShownGeneral() const {
    const int position = global()->getSelectGenInfo();
    if (!m_pGenerals || position < 0 || position >= static_cast<int>(m_pGenerals->count())) return nullptr;
    return dynamic_cast<GeneralModel*>(m_pGenerals->objectAtIndex(static_cast<unsigned>(position)));
}

void DexterousEquip::refreshEquipInfo(engine::Object*) {
    engine::Array* all = Singleton<GeneralListModel>::instance()->getAllGeneralInfoByState(false);
    m_pGenerals = all ? all : engine::Array::create();
    GeneralModel* general = getShownGeneral();
    if (!general) {
        showSelectEquipInfo(0);
        return;
    }
    // The item kept in Global while the general still wears it, else the first worn one.
    int id = global()->getSlecectEquipId();
    bool worn = false;
    for (int part = 1; part <= 6; ++part)
        worn = worn || (id != 0 && wornId(general, part) == id);
    if (!worn) {
        id = 0;
        for (int part = 1; part <= 6 && id == 0; ++part)
            if (wornId(general, part) > 0) {
                id = wornId(general, part);
                global()->setSelectEquipIndex(part);
            }
    }
    showSelectEquipInfo(id);
}

void DexterousEquip::selectGeneral(int position) {
    if (!m_pGenerals || position < 0 || position >= static_cast<int>(m_pGenerals->count())) return;
    global()->setSelectGenInfo(position);
    global()->setSelectEquipId(0);
    global()->setSelectEquipIndex(0);
    refreshEquipInfo();
}

void DexterousEquip::toClickCell(int equipId) {
    GeneralModel* general = getShownGeneral();
    if (!general || equipId <= 0) return;
    for (int part = 1; part <= 6; ++part)
        if (wornId(general, part) == equipId) {
            global()->setSelectEquipIndex(part);
            showSelectEquipInfo(equipId);
        }
}

void DexterousEquip::showSelectEquipInfo(int equipId) {
    m_chosenId = equipId;
    global()->setSelectEquipId(equipId);
    EquipModel* piece = Singleton<EquipListModel>::instance()->getEquipModelById(equipId);
    if (m_pName)
        m_pName->setString(
            (piece ? Singleton<LanguageManager>::instance()->getEquipNameByType(piece->getEquipType()) : "")
                .c_str());
    showProperties(equipId, "EquipForgeTipDesc");
    if (m_pItemCost)
        m_pItemCost->setString(text("preTimes", {Singleton<LanguageManager>::instance()->getPropNameByType(
                                                     EquipRerollLocks::kItem),
                                                 std::to_string(EquipRerollLocks::itemsNeeded())})
                                   .c_str());
    if (m_pLockBtn) m_pLockBtn->setEnabled(piece != nullptr);
}

void DexterousEquip::equipSkillLock() {
    if (!Singleton<EquipListModel>::instance()->getEquipModelById(m_chosenId)) return;
    engine::Layer* popup = global()->getPopupLayer();
    if (!popup) return;
    popup->removeChildByTag(kLockTag, true);
    if (DextrrousSkillLock* picker =
            DextrrousSkillLock::create(m_locks, this, callfuncO_selector(DexterousEquip::showLockSkillState)))
        popup->addChild(picker, 0, kLockTag);
}

void DexterousEquip::showLockSkillState(engine::Object* chosen) {
    TableRow locks(chosen);
    m_locks.clear();
    for (int k = 1; k <= 3; ++k)
        if (locks.integer("index" + std::to_string(k)) == 1) m_locks.toggle(k);
    showCost();
}

void DexterousEquip::closeTip() {
    if (engine::Layer* popup = global()->getPopupLayer()) popup->removeChildByTag(kLockTag, true);
}

void DexterousEquip::refreshHeldItems() {
    m_heldItems -= EquipRerollLocks::itemsNeeded();
    if (m_heldItems < 0) m_heldItems = 0;
}

void DexterousEquip::afterReroll(bool) {
    // Every ended attempt starts the item afresh: no locks, no price.
    showSelectEquipInfo(m_chosenId);
}
