/*
 * Builds the lock picker's window for one item and leaves the decision on each tap to m_locks,
 * which is filled from the item's record. Incoming locks are replayed through the same toggle that
 * a tap uses, and applyLimit then copies the result to the check boxes, so what they show follows
 * the locks. OK and cancel both end in handBack, which packs the locks into a dictionary and calls
 * the stored target. Until addLockSkillState has set that target, both buttons do nothing.
 */
#include "smithy/DextrrousSkillLock.h"

#include "config/GoodsConfig.h"
#include "config/base/TableRow.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "inventory/views/EquipSkillQualityColor.h"
#include "resources/LanguageManager.h"
#include "ui/PanelLayout.h"
#include "widgets/xCheckBox.h"

#include <string>

namespace {
constexpr const char* kBullet = "1024_768/logo/coin/LightPoint.png";
} // namespace

DextrrousSkillLock* DextrrousSkillLock::create(int equipId, engine::Dictionary* locks) {
    return engine::create<DextrrousSkillLock>(&DextrrousSkillLock::initView, equipId, locks);
}

// All three keys are written, also for unlocked properties: locks on 1 and 3 give "1", "0", "1".
// With none set, the locks are ignored and the result is three "0".
engine::Dictionary* DextrrousSkillLock::lockDictionary(const EquipRerollLocks& locks, bool none) {
    engine::Dictionary* out = engine::Dictionary::create();
    for (int k = 1; k <= 3; ++k)
        out->setObject(engine::String::create(!none && locks.isLocked(k) ? "1" : "0"),
                       "index" + std::to_string(k));
    return out;
}

// The key is built the same way as in lockDictionary, so a change of one must be made in the
// other.
bool DextrrousSkillLock::lockedIn(engine::Object* locks, int property) {
    return TableRow(locks).integer("index" + std::to_string(property)) != 0;
}

bool DextrrousSkillLock::initView(int equipId, engine::Dictionary* locks) {
    if (!BaseView::init()) return false;
    m_nEquipId = equipId;
    // Modal by priority: its own buttons and check boxes, from the grade itself, still come first.
    setPanelTouch(PanelTouchMode::Modal, 108);
    // build fills the bullet, label and holder pointers, so the code that uses them has to come
    // after it.
    if (!build({"DextrrousSkillLock",
                "DextrrousSkillLock.ccbi",
                {
                    node(m_pBullets[0], "4"),
                    node(m_pBullets[1], "5"),
                    node(m_pBullets[2], "6"),
                    label(m_pLabels[0], "7", nullptr, {16, 28}),
                    label(m_pLabels[1], "8", nullptr, {16, 28}),
                    label(m_pLabels[2], "9", nullptr, {16, 28}),
                    node(m_pHolders[0], "10"),
                    node(m_pHolders[1], "11"),
                    node(m_pHolders[2], "12"),
                    button(m_pCancel, "1", callfunc_selector(DextrrousSkillLock::closeWindow),
                           ButtonSkins::kCancel),
                    button(m_pOk, "2", callfunc_selector(DextrrousSkillLock::OkLockSkill),
                           ButtonSkins::kConfirm),
                }}))
        return false;
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    const engine::Size size = getContentSize();
    setPosition(engine::Point((win.width - size.width) / 2, (win.height - size.height) / 2));

    // The piece can be null: each property value below is then 0 and the three lines show their
    // placeholder texts.
    EquipModel* piece = Singleton<EquipListModel>::instance()->getEquipModelById(equipId);
    m_locks.show(piece);
    // Locks passed in, in order, as far as the item and the limit allow.
    for (int k = 1; k <= 3; ++k)
        if (lockedIn(locks, k)) m_locks.toggle(k);

    // The check box callback carries no argument, so each property needs its own handler that
    // supplies its number.
    const engine::SEL_CallFunc handlers[] = {callfunc_selector(DextrrousSkillLock::clickSelectHandler1),
                                             callfunc_selector(DextrrousSkillLock::clickSelectHandler2),
                                             callfunc_selector(DextrrousSkillLock::clickSelectHandler3)};
    LanguageManager* texts = ::texts();
    for (int k = 1; k <= 3; ++k) {
        if (engine::Sprite* bullet = m_pBullets[k - 1]) {
            // The picture is loaded first because the label's place depends on its width: a bullet
            // at x 40 with a picture 20 wide puts the label at x 50.
            bullet->initWithFile(kBullet);
            if (engine::LabelTTF* l = m_pLabels[k - 1])
                l->setPositionX(bullet->getPositionX() + bullet->getContentSize().width / 2);
        }
        if (m_pHolders[k - 1]) {
            m_pBoxes[k - 1] = xCheckBox::create();
            if (m_pBoxes[k - 1]) {
                m_pHolders[k - 1]->addChild(m_pBoxes[k - 1]);
                m_pBoxes[k - 1]->setFun(this, handlers[k - 1]);
            }
        }
        const int value = piece ? piece->getPropertyId(k) : 0;
        engine::LabelTTF* l = m_pLabels[k - 1];
        if (!l) continue;
        if (value >= 1) {
            l->setVisible(true);
            l->setString(texts->getEquipPropertDes(value).c_str());
            EquipSkillQualityColor::apply(l, goods()->getEquipSkillQuality(value));
        } else {
            EquipSkillQualityColor::style(l, {16, 1001});
            l->setString(text("EquipForgeTipDesc" + std::to_string(k)).c_str());
        }
    }
    // The first sync must wait until the boxes exist, otherwise locks passed in would not be seen.
    applyLimit();
    return true;
}

// One toggle can change what the other boxes may do, so all three are set again: with two of three
// properties locked, the third box is disabled until one lock is released.
void DextrrousSkillLock::applyLimit() {
    for (int k = 1; k <= 3; ++k)
        if (xCheckBox* box = m_pBoxes[k - 1]) {
            box->setVisible(m_locks.hasProperty(k));
            box->setSelectedSealedBookBg(m_locks.isLocked(k));
            box->setEnableParticBook(m_locks.canLock(k));
        }
}

void DextrrousSkillLock::clickSelectHandler(int property) {
    // The box has flipped its own look; the locks decide what it shows.
    m_locks.toggle(property);
    applyLimit();
}

xCheckBox* DextrrousSkillLock::getBox(int property) const {
    return property >= 1 && property <= 3 ? m_pBoxes[property - 1] : nullptr;
}

engine::LabelTTF* DextrrousSkillLock::getPropertyLabel(int property) const {
    return property >= 1 && property <= 3 ? m_pLabels[property - 1] : nullptr;
}

// The target is held weakly, so an open picker does not keep its page alive.
void DextrrousSkillLock::addLockSkillState(engine::Object* target, engine::SEL_CallFuncO callback) {
    m_pTarget = target;
    m_callback = callback;
}

void DextrrousSkillLock::handBack(bool none) {
    engine::Object* target = m_pTarget.get();
    if (!target || !m_callback) return;
    // The callback may remove the picker from its parent; this reference keeps it alive until the
    // call returns.
    engine::RefPtr<DextrrousSkillLock> hold(this);
    (target->*m_callback)(lockDictionary(m_locks, none));
}

void DextrrousSkillLock::OkLockSkill() {
    handBack(false);
}

void DextrrousSkillLock::closeWindow() {
    handBack(true);
}

void DextrrousSkillLock::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}
