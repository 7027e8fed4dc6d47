/*
 * Builds one technology icon from a layout file and fills it from its model: picture, level mark
 * and name, with a selection button scaled over the frame. The model and academy level are stored
 * before anything is drawn, because the grey picture and the name's style both depend on isOpen(),
 * which reads them. The drawing steps run once, during creation, so an icon keeps the look it had
 * then, while isOpen() is worked out afresh on each call.
 */
#include "academy/AcademyItem.h"

#include "barracks/BarracksController.h"
#include "config/AcademyTable.h"
#include "core/model/AcademyItemModel.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/DialogTouch.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

using namespace engine;

namespace {
constexpr int kSelectPriority = -25;
// Ahead of the selection button, letting the touch on to it.
constexpr int kTouchPriority = -128;
} // namespace

AcademyItem* AcademyItem::create(AcademyItemModel* model, int academyLevel, Object* target,
                                 SEL_CallFuncO selector) {
    return engine::create<AcademyItem>(&AcademyItem::initItem, model, academyLevel, target, selector);
}

bool AcademyItem::initItem(AcademyItemModel* model, int academyLevel, Object* target,
                           SEL_CallFuncO selector) {
    if (!model || !Control::init()) return false;
    // Placed by its lower-left corner, as a plain node.
    setAnchorPoint(Point());
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    m_pModel = model;
    m_academyLevel = academyLevel;
    // The level marks are the icon sheet's; the selection frame is the shared component sheet's.
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("icon.plist"));
    if (!buildLayout(this, {"AcademyItem",
                            "AcademyItem.ccbi",
                            {
                                label(m_pName, "4"),
                                node(m_pFrame, "5"),
                                node(m_pLevelMark, "2"),
                                node(m_pIcon, "3"),
                                node(m_pIconFrame, "6"),
                            }}))
        return false;
    m_pSelect = XCustomButton::create(target, selector, "iconBoxSelected.png", "iconBoxSelected.png", "",
                                      "component.plist", kSelectPriority);
    if (m_pSelect) {
        // Without a frame node the button covers the item's own box from the origin.
        const Size frame = m_pFrame ? m_pFrame->getContentSize() : getContentSize();
        const Point at = m_pFrame ? m_pFrame->getPosition() : Point();
        const float width = m_pSelect->getContentSize().width;
        // The button is stretched to the frame's width: a frame 90 wide and a button 120 wide give
        // 0.75. A zero width keeps scale 1 instead of dividing by zero.
        const float scale = width > 0 ? frame.width / width : 1;
        m_pSelect->setScale(scale);
        m_pSelect->setDefaultScale(scale);
        m_pSelect->setAnchorPoint(Point(0.5f, 0.5f));
        // The button is anchored at its middle, so half the frame is added to the frame's corner:
        // a frame at (10, 20) sized 80 by 80 puts it at (50, 60).
        m_pSelect->setPosition(Point(at.x + frame.width / 2, at.y + frame.height / 2));
        m_pSelect->setVisible(false);
        m_pSelect->setHiddenHitArea(true);
        addChild(m_pSelect);
    }
    setLogo();
    setLevel();
    setName();
    return true;
}

// Reads the level-1 row whatever level the technology has reached, so the lock and the list's
// sorting do not shift as it is studied.
int AcademyItem::neededAcademyLevel() const {
    return Singleton<AcademyTable>::instance()
        ->getTech(m_pModel->getType(), m_pModel->getId(), 1)
        .bookLevelNeed;
}

bool AcademyItem::isOpen() const {
    // The academy level is tested first, so level 4 against a need of 5 is closed without asking
    // the barracks.
    if (m_academyLevel < neededAcademyLevel()) return false;
    // A unit's technology waits for the building that trains the unit.
    const int tree = m_pModel->getType();
    if (tree == kTechInterior) return true;
    return Singleton<BarracksController>::instance()->soldierTechIsOpen(m_pModel->getId(), tree);
}

void AcademyItem::setLogo() {
    if (!m_pIcon) return;
    PathManager* paths = Singleton<PathManager>::instance();
    const bool grey = !isOpen();
    const char* file = m_pModel->getType() == kTechInterior
                           ? paths->getInterIconPath(m_pModel->getId(), m_pModel->getCurLevel(), grey)
                           : paths->getSoldierIconPath(m_pModel->getId(), m_pModel->getCurLevel(), grey);
    Sprite* picture = Sprite::create(file);
    if (!picture) return;
    // The loaded sprite only lends its texture and rectangle; the layout's node stays in place.
    // Both are copied because a new texture alone would leave the old rectangle cutting out the
    // wrong part. When loading fails the layout's own picture remains.
    m_pIcon->setTexture(picture->getTexture());
    m_pIcon->setTextureRect(picture->getTextureRect());
    fitWidth(m_pIcon, m_pIconFrame);
}

void AcademyItem::setLevel() {
    // Level 0 has a mark of its own, "Level3_0.png"; only a negative level leaves the layout's
    // frame untouched.
    if (!m_pLevelMark || m_pModel->getCurLevel() < 0) return;
    const std::string name = "Level3_" + std::to_string(m_pModel->getCurLevel()) + ".png";
    showFrame(m_pLevelMark, name);
}

void AcademyItem::setName() {
    if (!m_pName) return;
    SystemStyle* style = ::style();
    style->setDefaultFont(m_pName, static_cast<float>(style->getFontSize16()), isOpen() ? 26 : 42,
                          SystemStyle::kDefFontName);
    m_pName->setString(m_pModel->getItem()->name.c_str());
}

void AcademyItem::registerWithTouchDispatcher() {
    engine::Control::registerWithTouchDispatcher();
}

bool AcademyItem::ccTouchBegan(Touch* touch, Event*) {
    return touchInBox(this, touch);
}
