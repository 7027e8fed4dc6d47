/*
 * Turns a soldier record into the picture, texts and marker of one list row, and passes a tap on
 * the row's look button to whoever registered for it. The owner creates the cell, fills it with
 * updatefreeNumNameLevel and binds the receiver with setObjectBack. Those two calls share no data,
 * so a cell given another soldier type needs both again. The nodes come from the layout and may be
 * null, which is why they are checked before use.
 */
#include "barracks/AdjustSoldierCell.h"

#include "core/SoldierBase.h"
#include "core/base/StringUtils.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

#include <string>

using namespace engine;

AdjustSoldierCell* AdjustSoldierCell::create(int row) {
    return engine::create<AdjustSoldierCell>(&AdjustSoldierCell::initView, row);
}

// A layout that cannot be built still counts as success: the cell then exists with null nodes and
// no look button. The icon sheet is loaded first because the look button takes its frames from it.
bool AdjustSoldierCell::initView(int) {
    if (!Layer::init()) return false;
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("icon.plist"));
    m_pRoot =
        buildLayout(this, {"AdjustSoldierCell",
                           "selectSoldierCell1.ccbi",
                           {node(m_pHighlight, "1"), node(m_pPicture, "2"),
                            label(m_pClass, "3", nullptr, {15, 26}), label(m_pName, "4", nullptr, {15, 28}),
                            node(m_pPictureFrame, "5"), node(m_pLookPlace, "6"), node(m_pMarker, "7")}});
    if (!m_pRoot) return true;
    m_pLook = XCustomButton::create(this, callfunc_selector(AdjustSoldierCell::CheckSoldierInfo),
                                    "embattle_look.png", "embattle_look.png", "", "icon.plist", -25);
    if (m_pLook) {
        if (m_pLookPlace) m_pLook->setPosition(m_pLookPlace->getPosition());
        m_pLook->ignoreAnchorPointForPosition(false);
        m_pLook->setAnchorPoint(Point(0.5f, 0.5f));
        m_pRoot->addChild(m_pLook);
        if (Application::getTargetPlatform() != SystemStyle::kIPad) {
            m_pLook->setScale(1.3f);
            m_pLook->setDefaultScale(1.3f);
        }
    }
    return true;
}

void AdjustSoldierCell::updatefreeNumNameLevel(int, SoldierBase* record) {
    if (!record) return;
    const int type = static_cast<int>(record->getsoldierType());
    if (m_pPicture) {
        const std::string file =
            ResourcePath::getResourcePath(("soldier/soldier" + std::to_string(type) + ".jpg").c_str());
        // The size is read after the file has loaded, since it belongs to the new picture. A frame
        // 90 wide and a picture 120 wide give a scale of 0.75, applied to the height as well; the
        // width test avoids a division by zero.
        if (m_pPicture->initWithFile(file) && m_pPictureFrame && m_pPicture->getContentSize().width > 0)
            m_pPicture->setScale(m_pPictureFrame->getContentSize().width /
                                 m_pPicture->getContentSize().width);
    }
    if (m_pClass) m_pClass->setString(kindText("soldiertype", record->getSoldierSort()).c_str());
    if (m_pName)
        m_pName->setString(
            (texts()->getSoldiersNameByType(type) + " Lv." + std::to_string(record->getsoldierLevel()))
                .c_str());
    if (m_pMarker) m_pMarker->setVisible(record->getClickFlag() != 0);
}

void AdjustSoldierCell::setIsSelected(bool selected) {
    if (m_pHighlight) m_pHighlight->setVisible(selected);
}

// The highlight's visibility is the selection state itself; without that node the answer is false.
bool AdjustSoldierCell::isSelected() const {
    return m_pHighlight && m_pHighlight->isVisible();
}

void AdjustSoldierCell::setObjectBack(Object* target, SEL_CallFuncO selector, int soldierType,
                                      int soldierLevel, int row) {
    m_back = Callback<SEL_CallFuncO>(target, selector);
    m_soldierType = soldierType;
    m_soldierLevel = soldierLevel;
    m_row = row;
}

// Sends nothing when no live receiver is bound. The position is the lower left corner of the
// button's box, taken in its parent's space and converted from there to world space. All five
// values travel as strings, so the receiver has to parse them.
void AdjustSoldierCell::CheckSoldierInfo() {
    if (!m_back.alive()) return;
    Point world;
    if (m_pLook && m_pLook->getParent())
        world = m_pLook->getParent()->convertToWorldSpace(m_pLook->boundingBox().origin);
    Dictionary* info = Dictionary::create();
    info->setObject(String::create(std::to_string(m_soldierType)), "1");
    info->setObject(String::create(std::to_string(m_soldierLevel)), "2");
    info->setObject(String::create(std::to_string(m_row)), "index");
    info->setObject(String::create(StringUtils::floatToString(world.x)), "x");
    info->setObject(String::create(StringUtils::floatToString(world.y)), "y");
    m_back.invoke(static_cast<Object*>(info));
}
