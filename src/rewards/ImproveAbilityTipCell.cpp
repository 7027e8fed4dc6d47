/*
 * Fills one column with two tips and takes a tapped picture to its destination. refreshCellById
 * stores the two tip ids, and the touch methods use them: ccTouchBegan decides whether the touch
 * belongs to this column, ccTouchEnded picks the id, and showPanelById_Event turns it into an
 * entry of kTargets for openPanel. A tip id is both the index into kTargets and the number in the
 * names of its texts and picture, so the two must stay in step.
 */
#include "rewards/ImproveAbilityTipCell.h"

#include "buildings/NewBuilding.h"
#include "city/CityContext.h"
#include "city/NewCityLayer.h"
#include "core/CityPort.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "generals/GeneralsInfoControl.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "widgets/BaseButton.h"

#include <string>

namespace {
constexpr const char* kSheet = "ImproveAbilityTip.plist";

struct Target {
    // Looked up on the city map when checkBuilding is set, and sent as "buildingType" when route
    // is -1.
    int buildingType;
    // Sent as "operateType" when route is -1; otherwise it helps to choose the direct call in
    // openPanel.
    int operation;
    bool checkBuilding;
    // -1 opens through the hub's openView with a dictionary of parameters; the other values lead
    // to the direct calls.
    int route;
};
// Where each tip leads, by tip id.
constexpr Target kTargets[] = {
    {14, 20, true, -1}, // the training ground
    {14, 47, true, -1}, // the general advancement
    {11, 12, true, 1},  // the smithy's strengthening
    {18, 16, true, 1},  // the general details
    {6, 6, true, -1},   // the barracks science
    {6, 48, false, 2},  // the treasures
};

// Builds the names a tip goes by: id 3 with "_title" gives "ImpAbility_3_title", and with ".png"
// the frame "ImpAbility_3.png".
std::string key(int id, const char* tail) {
    return "ImpAbility_" + std::to_string(id) + tail;
}
} // namespace

ImproveAbilityTipCell* ImproveAbilityTipCell::create() {
    return engine::create<ImproveAbilityTipCell>(&ImproveAbilityTipCell::init);
}

bool ImproveAbilityTipCell::init() {
    if (!CellView::init()) return false;
    PanelTouch::follow(this, -100);
    setTouchEnabled(true);
    initData();
    initView();
    return true;
}

void ImproveAbilityTipCell::initData() {
    // The order here is the order on screen: the first three are the upper tips, the last three
    // the lower ones. Reordering moves a tip but not its destination, which follows the id.
    m_tipIds = {0, 1, 2, 3, 4, 5};
}

void ImproveAbilityTipCell::initView() {
    build({"ImproveAbilityTipCell",
           "ImproveAbilityTipCell.ccbi",
           {node(m_pUpperIcon, "2"), label(m_pUpperText, "3", nullptr, {14, 28}),
            label(m_pUpperTitle, "4", nullptr, {15, 45}), node(m_pLowerIcon, "6"),
            label(m_pLowerText, "7", nullptr, {14, 28}), label(m_pLowerTitle, "8", nullptr, {15, 45})}});
}

void ImproveAbilityTipCell::refreshCellById(int position) {
    // The frames must be in the cache before the icons are set by name. On failure the ids keep
    // their former values, -1 in a new column, which showPanelById_Event turns away.
    if (!engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getPListFilePath(kSheet)))
        return;
    const int count = static_cast<int>(m_tipIds.size());
    if (position < 0 || position >= count) return;
    m_upperId = m_tipIds[static_cast<std::size_t>(position)];
    updateCell_1_ById(m_upperId);
    // With six ids, position 1 pairs entries 1 and 4. Position 3 would look for entry 6, which
    // does not exist, so the lower id becomes -1 and the lower half is hidden.
    m_lowerId = position + 3 < count ? m_tipIds[static_cast<std::size_t>(position + 3)] : -1;
    if (m_lowerId < 0)
        setCell_2_Visible(false);
    else
        updateCell_2_ById(m_lowerId);
}

void ImproveAbilityTipCell::updateCell_1_ById(int id) {
    if (m_pUpperTitle) m_pUpperTitle->setString(panelText(key(id, "_title")).c_str());
    if (m_pUpperText) m_pUpperText->setString(panelText(key(id, "_conts")).c_str());
    if (m_pUpperIcon) m_pUpperIcon->initWithSpriteFrameName(key(id, ".png"));
}

void ImproveAbilityTipCell::updateCell_2_ById(int id) {
    if (m_pLowerTitle) m_pLowerTitle->setString(panelText(key(id, "_title")).c_str());
    if (m_pLowerText) m_pLowerText->setString(panelText(key(id, "_conts")).c_str());
    if (m_pLowerIcon) m_pLowerIcon->initWithSpriteFrameName(key(id, ".png"));
}

// Hiding the icon also stops its touches, since onIcon requires a visible sprite.
void ImproveAbilityTipCell::setCell_2_Visible(bool visible) {
    if (m_pLowerTitle) m_pLowerTitle->setVisible(visible);
    if (m_pLowerText) m_pLowerText->setVisible(visible);
    if (m_pLowerIcon) m_pLowerIcon->setVisible(visible);
}

void ImproveAbilityTipCell::showPanelById_Event(int id) {
    // Turns away the -1 of an unfilled half and any id beyond the table before it is used as an
    // index.
    if (id < 0 || id >= static_cast<int>(std::size(kTargets))) return;
    const Target& t = kTargets[id];
    openPanel(t.buildingType, t.operation, t.checkBuilding, t.route);
}

bool ImproveAbilityTipCell::openPanel(int buildingType, int operation, bool checkBuilding, int route) {
    CityContext* city = Singleton<CityContext>::instance();
    if (checkBuilding) {
        NewCityLayer* map = city->getCityMapLayer();
        // A city without a map layer leaves building null and so ends in the same toast.
        NewBuilding* building =
            map ? map->getBuildingByType(static_cast<BuildType>(buildingType), 1) : nullptr;
        // No such building on the map counts as not open: nothing to go to.
        if (!building || !building->getBuildOpen()) {
            panelToast("notBuildingYet");
            return false;
        }
    }
    // This can take away the panel that holds the pressed cell. openPanel is static and works from
    // its arguments alone, so nothing below depends on that cell.
    panels()->removeAllView();
    CityPort& hub = cityPort();
    // With the hub down the panels are closed but nothing opens, and the result is still true:
    // false is kept for the building check.
    if (!hub.hubUp()) return true;
    hub.removeRoleButtomMenuItem();
    hub.removeButtomMenuItem();
    // Tip 4 comes here with operation 6 and building type 6. Tips 2 and 3 have route 1 and are
    // told apart below by type and operation; tip 5 is matched by route 2 and operation 48. A
    // combination that fits no branch opens nothing.
    if (route == -1) {
        engine::Dictionary* params = engine::Dictionary::create();
        params->setObject(engine::Integer::create(operation), "operateType");
        params->setObject(engine::Integer::create(1), "buildingId");
        params->setObject(engine::Integer::create(buildingType), "buildingType");
        params->setObject(engine::Integer::create(1), "viewindex");
        hub.openView(params);
    } else if (buildingType == 11 && operation == 12) {
        hub.openEquipStrenXianlian(0, 0, 0);
    } else if (buildingType == 18 && operation == 16) {
        GeneralsInfoControl::instance()->openPanel(kOpenPanelDetailAndSkill, 0, false);
    } else if (route == 2 && operation == 48) {
        hub.openNewTreasure(0, 0, 0);
    }
    return true;
}

bool ImproveAbilityTipCell::onIcon(engine::Sprite* icon, engine::Touch* touch) const {
    // boundingBox is in the parent's coordinates, so the touch is converted to the parent's space,
    // not the icon's. A null, detached or hidden icon counts as missed.
    return icon && icon->getParent() && icon->isVisible() &&
           icon->boundingBox().containsPoint(icon->getParent()->convertTouchToNodeSpace(touch));
}

void ImproveAbilityTipCell::registerWithTouchDispatcher() {
    CellView::registerWithTouchDispatcher();
}

bool ImproveAbilityTipCell::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!BaseButton::shownForTouch(this)) return false;
    // Kept for ccTouchEnded, which acts only on a touch that began on a picture.
    m_touchOnIcon = onIcon(m_pUpperIcon, touch) || onIcon(m_pLowerIcon, touch);
    return m_touchOnIcon;
}

void ImproveAbilityTipCell::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!m_touchOnIcon) return;
    m_touchOnIcon = false;
    // Opening a tip can remove every panel, this cell included; the reference keeps the object
    // alive until the method returns.
    engine::RefPtr<ImproveAbilityTipCell> hold(this);
    // Tested afresh at the end of the touch, so a finger that slides off both pictures opens
    // nothing.
    if (onIcon(m_pUpperIcon, touch))
        showPanelById_Event(m_upperId);
    else if (m_lowerId >= 0 && onIcon(m_pLowerIcon, touch))
        showPanelById_Event(m_lowerId);
}
