/*
 * Shows one activity's name and whether it is chosen. initView binds the layout, setInfo sets the
 * name for a position, and setSelected switches the look; the two are independent, so a reused
 * cell needs both.
 */
#include "activities/ExcitingActivitiesTypeCell.h"

#include "activities/model/ExcitingActivitiesCfg.h"
#include "activities/model/ExcitingActivitiesData.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

ExcitingActivitiesTypeCell* ExcitingActivitiesTypeCell::create() {
    return engine::create<ExcitingActivitiesTypeCell>(&ExcitingActivitiesTypeCell::initView);
}

bool ExcitingActivitiesTypeCell::initView() {
    if (!CellView::init()) return false;
    const int size = engine::Application::getTargetPlatform() == 5 ? 21 : 18;
    // The cell counts as made only if the layout was built; the name is 21 in size on platform 5,
    // else 18.
    return build({"ExcitingActivitiesTypeCell",
                  "ExcitingActivitiesTypeCell.ccbi",
                  {node(m_pBgSprite, "1"), node(m_pSelectedSprite, "2"),
                   label(m_pNameLabel, "3", nullptr, {size, 45})}}) != nullptr;
}

void ExcitingActivitiesTypeCell::setInfo(int position) {
    ExcitingActivitiesData* record = Singleton<ExcitingActivitiesCfg>::instance()->getRewardData(position);
    // A position without a record empties the name, so a reused cell doesn't keep the former one.
    if (m_pNameLabel) m_pNameLabel->setString(record ? record->GetActivitiesName().c_str() : "");
}

void ExcitingActivitiesTypeCell::setSelected(bool on) {
    m_bSelected = on;
    if (m_pNameLabel) m_pNameLabel->setFontFillColor(style()->getColorValue(on ? 44 : 45), true);
    if (m_pSelectedSprite) m_pSelectedSprite->setVisible(on);
}
