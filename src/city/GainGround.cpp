/*
 * Lays out a row of entry icons and sets their glow from the player's counters. createTable fixes
 * the cell size from the anchor, and refrechView then rebuilds the icons from a list of types.
 * Each icon's type is also its child tag, which is how getCell, flashingIcon, isFlashing and
 * getFuLiPos find it later.
 */
#include "city/GainGround.h"

#include "city/CityContext.h"
#include "city/GainGroundCell.h"
#include "city/MainUI.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Create.h"

GainGround* GainGround::createTable(const engine::Rect&, engine::Node* anchor) {
    return engine::create<GainGround>(&GainGround::initWithAnchor, anchor);
}

bool GainGround::initWithAnchor(engine::Node* anchor) {
    if (!BaseView::init()) return false;
    const engine::Size size = anchor ? anchor->getContentSize() : engine::Size();
    // An anchor of 400 by 90 gives cells of 100 by 90; without an anchor the cells have no size.
    m_fCellWidth = size.width / 4;
    m_fCellHeight = size.height;
    // The row takes the room of the strip it stands in.
    setContentSize(size);
    return true;
}

void GainGround::refrechView(std::vector<int> types) {
    removeAllChildrenWithCleanup(true);
    float x = 0;
    const engine::Size cell(m_fCellWidth, m_fCellHeight);
    std::vector<GainGroundCell*> icons;
    for (int type : types) {
        GainGroundCell* icon = GainGroundCell::create(cell);
        if (!icon) continue;
        icon->setData(type, true, GainGroundCell::kGlowRing);
        addChild(icon, 0, type);
        const engine::Size size = icon->getContentSize();
        // Centres the icon in its cell: in cells 100 wide, an icon 80 wide in the third cell
        // stands at 200 + 10 = 210. An icon as large as its cell gets no offset.
        icon->setPosition(engine::Point(x + (cell.width - size.width) / 2, (cell.height - size.height) / 2));
        // Reached only for icons that were made, so a failed one leaves no gap. A fifth icon would
        // begin at the anchor's right edge.
        x += cell.width;
        icons.push_back(icon);
    }
    Global* global = ::global();
    PlayerInfo* player = ::player();
    // A second pass, so that the main interface, called for the welfare icon, finds the whole row
    // in place.
    for (GainGroundCell* icon : icons) {
        // Asked of each icon, but showHaveRichang acts on the daily tasks alone.
        if (global->getRestDailyNum() >= 1) icon->showHaveRichang(true);
        switch (icon->getType()) {
        case GainGroundCell::kDailyTaskType:
            icon->showShanShuo(player->getRewardDailyNum() >= 1);
            break;
        case GainGroundCell::kWelfareType:
            if (MainUI* mainUI = Singleton<CityContext>::instance()->getMainUI())
                mainUI->refrechFuli(nullptr);
            break;
        case 7:
            icon->showShanShuo(player->getExcitingActivitiesNum() >= 1);
            break;
        default:
            break;
        }
    }
}

GainGroundCell* GainGround::getCell(int type) const {
    return dynamic_cast<GainGroundCell*>(getChildByTag(type));
}

engine::Point GainGround::getFuLiPos() const {
    GainGroundCell* icon = getCell(kWelfareTag);
    if (!icon || !icon->getParent()) return engine::Point(0, 0);
    engine::Point p = icon->getParent()->convertToWorldSpace(icon->getPosition());
    // With the icon's left edge at world x 310 and a width of 80, this gives 350.
    p.x += icon->getContentSize().width / 2;
    return p;
}

void GainGround::flashingIcon(int type, bool on) {
    if (GainGroundCell* icon = getCell(type)) icon->showShanShuo(on);
}

bool GainGround::isFlashing(int type) const {
    GainGroundCell* icon = getCell(type);
    return icon && icon->isFlashing();
}
