/*
 * Builds a row of the star-rising list and fills it for one general. The layout is bound once, at
 * creation, and the places of the name and the advance icon are remembered then. Every fill by
 * updategMess starts from those places, so a row can pass from an advanced general to a plain one.
 * The highlight is kept apart from the fill: setIsSelected alone changes it.
 */
#include "recruit/RisingStarCell.h"

#include "buildings/model/RisingModel.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "generals/model/GeneralListModel.h"
#include "generals/views/RecruitSheet.h"
#include "inventory/BackPackController.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

using namespace engine;

RisingStarCell* RisingStarCell::create(int index) {
    return engine::create<RisingStarCell>(&RisingStarCell::initView, index);
}

bool RisingStarCell::initView(int) {
    if (!Layer::init()) return false;
    Node* root = buildLayout(
        this, {"RisingStarCell",
               "risingstarCell.ccbi",
               {node(m_pHighlight, "0"), node(m_pTopStar, "1"), node(m_pFrame, "2"), node(m_pHead, "3"),
                node(m_pHeadRef, "4"), node(m_pStar, "5"), label(m_pName, "6", nullptr, {15, 28}),
                label(m_pLevel, "7", nullptr, {15, 32}), node(m_pAdvance, "8"), node(m_pPosition, "50")}});
    if (!root) return false;
    reorderChild(root, 1); // the root stands at z-order 1 in the cell
    if (m_pName) {
        m_pName->setString("");
        // updategMess moves the name beside the advance icon; without this kept place a later
        // general with no advance would inherit the shift.
        m_namePos = m_pName->getPosition();
    }
    if (m_pAdvance) m_advancePos = m_pAdvance->getPosition();
    setIsSelected(false);
    return true;
}

void RisingStarCell::setIsSelected(bool selected) {
    if (m_pHighlight) m_pHighlight->setVisible(selected);
}

bool RisingStarCell::isSelected() const {
    // The highlight's visibility is the only record of the selection, so a layout without that
    // node always reads as unselected.
    return m_pHighlight && m_pHighlight->isVisible();
}

void RisingStarCell::updategMess(RisingModel* record, int, int advanceNum, int level,
                                 const std::string& advanceFrame) {
    // A null record returns before the reset, so the row keeps what it showed.
    if (!record) return;
    RecruitSheet::load(); // the shared icon sheet, with the quality frames
    // Every field starts again: a reused cell shows nothing of the general it showed before.
    if (m_pAdvance) {
        m_pAdvance->setPosition(m_advancePos);
        m_pAdvance->setVisible(false);
    }
    if (m_pName) m_pName->setPosition(m_namePos);
    if (m_pTopStar) m_pTopStar->setVisible(false);
    const int type = record->getGeneralType();
    if (m_pHead) {
        showPicture(m_pHead, Singleton<PathManager>::instance()->getGeneralLogoFile(type, false));
        fitWidth(m_pHead, m_pHeadRef);
    }
    if (m_pName) m_pName->setString(texts()->getGeneralNameByType(type).c_str());
    if (m_pLevel) m_pLevel->setString(("LV." + std::to_string(level)).c_str());
    GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(type);
    // A type without a configuration row counts as quality 0: the picture asked for is
    // "star_0.png" and the top-star mark stays hidden.
    const int quality = row ? row->getQuality() : 0;
    SystemStyle* style = ::style();
    if (m_pName) style->setColor(m_pName, style->getQualityDefColor(quality));
    RecruitSheet::show(m_pStar, "star_" + std::to_string(quality) + ".png");
    const float nameWidth = m_pName ? m_pName->getContentSize().width : 0;
    if (advanceNum > 0 && m_pAdvance) {
        m_pAdvance->setVisible(true);
        RecruitSheet::show(m_pAdvance, advanceFrame);
        // The shift is measured after the new picture is shown, as it depends on the icon's width:
        // an icon at x 100, 30 wide, puts the name at 115.
        if (m_pName) m_pName->setPosition(m_advancePos + Point(m_pAdvance->getContentSize().width / 2, 0));
    }
    // Must follow the name's final move: a name at x 115, 60 wide, puts the level at 175, on the
    // same height.
    if (m_pLevel && m_pName) m_pLevel->setPosition(m_pName->getPosition() + Point(nameWidth, 0));
    if (m_pTopStar) m_pTopStar->setVisible(quality == 5);
    Singleton<GeneralListModel>::instance()->refreshGeneralPosition(m_pPosition, type,
                                                                    row ? row->getWorkPos() : 0);
    if (m_pFrame) {
        // The size is read before the picture changes and put back after it, so the frame keeps
        // its size whatever the new picture measures.
        const Size kept = m_pFrame->getContentSize();
        showFrame(m_pFrame, BackPackController::getPropQualityUnselected(quality));
        m_pFrame->setContentSize(kept);
    }
}
