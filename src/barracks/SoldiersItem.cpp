/*
 * Builds one entry of the soldier list and draws it from a record it does not own. initialization
 * stores the record and levels first, because the drawing methods read them, then binds the
 * layout, lays a hidden button over the marked place and fills in picture, level, state and name.
 * The set and reset methods can be called again later to redraw single parts. The record must
 * outlive the item, since setLogo, resetState and setName read it each time.
 */
#include "barracks/SoldiersItem.h"

#include "barracks/model/tagSOLDIERSINFO.h"
#include "config/BarracksTable.h"
#include "core/model/BuildListModel.h"
#include "core/model/tagSOLDIERSSIMPLEINFO.h"
#include "engine/ControlButton.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/base/SystemStyle.h"
#include "widgets/BaseButton.h"
#include "widgets/XCustomButton.h"

using namespace engine;

SoldiersItem* SoldiersItem::create(const tagSOLDIERSINFO* record, int buildingLevel, Object* target,
                                   SEL_CallFuncO action) {
    return engine::create<SoldiersItem>(&SoldiersItem::initialization, record, buildingLevel, target, action);
}

SoldiersItem::~SoldiersItem() {
    close();
}

bool SoldiersItem::initialization(const tagSOLDIERSINFO* record, int buildingLevel, Object* target,
                                  SEL_CallFuncO action) {
    if (!Control::init()) return false;
    m_pRecord = record;
    m_buildingLevel = buildingLevel;
    // A missing record or missing simple info gives type -1, which setLogo takes as a sign to draw
    // no picture.
    const int type = record && record->simpleInfo ? record->simpleInfo->soldierType : -1;
    // Must be set before setLogo, which asks isLocked for the grey picture.
    m_openLevel = Singleton<BarracksTable>::instance()->getOpenLevelByID(type);
    const bool icons = SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("icon.plist"));
    buildLayout(this, {"SoldiersItem",
                       "SoldiersItem.ccbi",
                       {node(m_pFrame, "1"), node(this, &SoldiersItem::setlevelLogo, "2"),
                        label(this, &SoldiersItem::setstateText, "3", nullptr, {15, 26}),
                        label(this, &SoldiersItem::setnameText, "4", nullptr, {15, 26}),
                        node(m_pPicture, "5"), node(m_pPlace, "6")}});
    // The layout's button only marks the place; left live it would take the item's touches.
    if (auto* place = dynamic_cast<ControlButton*>(m_pPlace)) {
        place->setZoomOnTouchDown(false);
        place->setEnabled(false);
    }
    m_pButton = XCustomButton::create(target, action, "iconBoxSelected.png", "iconBoxSelected.png", "",
                                      "component.plist", -25);
    if (m_pButton) {
        if (m_pPlace) {
            const Size place = m_pPlace->getContentSize();
            const float width = m_pButton->getContentSize().width;
            if (width > 0) {
                // The press zoom comes back to this scale, not to 1.
                m_pButton->setScale(place.width / width);
                m_pButton->setDefaultScale(place.width / width);
            }
            // Adds half the place's size to its position to reach the centre, where the button's
            // middle anchor goes. A place at x 20 with width 90 puts the button at x 65.
            m_pButton->setPosition(Point(m_pPlace->getPositionX() + place.width / 2,
                                         m_pPlace->getPositionY() + place.height / 2));
        }
        m_pButton->setAnchorPoint(Point(0.5f, 0.5f));
        // The button is invisible but still has to take touches, which the hidden hit area allows.
        m_pButton->setVisible(false);
        m_pButton->setHiddenHitArea(true);
        addChild(m_pButton);
    }
    PanelTouch::follow(this, 10, false);
    setTouchEnabled(true);
    // Without the icon frames the item still counts as created and keeps its button, but picture,
    // level, state and name are not filled in.
    if (!icons) return true;
    setLogo();
    resetLevel(record && record->simpleInfo ? record->simpleInfo->level : -1);
    resetState("");
    setName();
    return true;
}

void SoldiersItem::registerWithTouchDispatcher() {
    engine::Control::registerWithTouchDispatcher();
}

// The bounding box is in the parent's coordinates, so the touch is converted to the parent's space
// before the test. An item without a parent claims no touch.
bool SoldiersItem::ccTouchBegan(Touch* touch, Event*) {
    if (!BaseButton::shownForTouch(this)) return false;
    Node* parent = getParent();
    return parent && boundingBox().containsPoint(parent->convertToNodeSpace(touch->getLocation()));
}

// Keeps the current picture when the type is negative, no path is found or the file does not load.
// Fitting to the frame comes last because it needs the size of the new picture.
void SoldiersItem::setLogo() {
    const int type = m_pRecord && m_pRecord->simpleInfo ? m_pRecord->simpleInfo->soldierType : -1;
    if (type < 0 || !m_pPicture) return;
    const int level = m_pRecord->simpleInfo->level;
    const char* file = Singleton<PathManager>::instance()->getSoldierIconPath(type, level, isLocked());
    if (!file || !*file || !m_pPicture->initWithFile(file)) return;
    fitWidth(m_pPicture, m_pFrame);
}

// A negative level, as passed when there is no record, leaves the badge as the layout made it.
void SoldiersItem::resetLevel(int level) {
    if (level < 0 || !m_pLevel) return;
    showFrame(m_pLevel, getLevelURL(level));
}

// The label ends up hidden in every case. The text is replaced unless the record's building is
// found and has type 9; then the old text stays.
void SoldiersItem::resetState(const std::string& text) {
    if (!m_pState) return;
    BuildingModel* building =
        m_pRecord ? Singleton<BuildListModel>::instance()->getBuildInfoFromID(m_pRecord->barrackId, false)
                  : nullptr;
    if (!building || building->getBuildType() != 9) m_pState->setString(text.c_str());
    m_pState->setVisible(false);
}

// The colour compares the building level with the record's own openLevel, whereas isLocked uses
// the level from the table. At building level 3 and open level 5 the style gets 42, at level 5 it
// gets 26. Without a record the open level counts as 0.
void SoldiersItem::setName() {
    if (!m_pName) return;
    const int type = m_pRecord && m_pRecord->simpleInfo ? m_pRecord->simpleInfo->soldierType : -1;
    m_pName->setString(texts()->getSoldiersNameByType(type).c_str());
    const int open = m_pRecord ? m_pRecord->openLevel : 0;
    SystemStyle* look = style();
    look->setDefaultFont(m_pName, look->getFontSizeOf(16), m_buildingLevel < open ? 42 : 26, nullptr);
}
