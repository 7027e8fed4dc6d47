/*
 * Draws one track button from the current day's target: the track id at the button's index leads
 * to an icon file, and a second map gives the name. Only the index is kept between redraws, so
 * choosing another day needs no more than a new refresh.
 */
#include "activities/TargetSysTrackListCell.h"

#include "activities/TargetSysDaysListCell.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XItemIcon.h"

TargetSysTrackListCell* TargetSysTrackListCell::create() {
    return engine::create<TargetSysTrackListCell>(&TargetSysTrackListCell::init);
}

TargetSysTrackListCell* TargetSysTrackListCell::create(TargetSysBaseClass* mgr) {
    return madeFor<TargetSysTrackListCell>(mgr);
}

bool TargetSysTrackListCell::init() {
    if (!CellView::init()) return false;
    if (!build({"TargetSysTrackListCell",
                "TargetSysTargetsListCell.ccbi",
                {node(m_pIcon, "2"), label(m_pName, "3", nullptr, {18, 28})}}))
        return false;
    if (m_pIcon && engine::Application::getTargetPlatform() == 4) m_pIcon->setScale(1.2f);
    return true;
}

void TargetSysTrackListCell::refresh() {
    changeTargetStatus(1);
    DayInfoModel* day = m_pMgr ? m_pMgr->getCurrentDayInfoModel() : nullptr;
    // The target is taken from the current day, not from the manager's current target as the
    // reward slots do. Finding one also proves that m_pMgr is set, so it is used below without a
    // check.
    TargetInfoModel* target = day ? day->target() : nullptr;
    if (!target) return;
    const auto id = target->getTrackId_Map().find(m_index);
    // An index missing from the map is treated like a stored 0, the id for no track.
    const int trackId = id == target->getTrackId_Map().end() ? 0 : id->second;
    const std::string icon = m_pMgr->getTrackIconPathById(trackId);
    // A button without a track shows no picture.
    if (m_pIcon) {
        // An empty name would leave just the folder "buildfunction/" as the path, so the sprite is
        // hidden and no file is loaded. It is made visible again when a later target has a track
        // here.
        m_pIcon->setVisible(!icon.empty());
        if (!icon.empty())
            m_pIcon->initWithFile(ResourcePath::getResourcePath(("buildfunction/" + icon).c_str()));
    }
    const auto name = target->getTrackName_Map().find(m_index);
    if (m_pName) m_pName->setString(name == target->getTrackName_Map().end() ? "" : name->second.c_str());
    changeTargetStatus(target->getTaskStatus());
}

void TargetSysTrackListCell::changeTargetStatus(int) {
    TargetSysDaysListCell::loadSheet();
}
