#include "arena/ResistView.h"

#include "engine/Array.h"
#include "generals/model/GeneralListModel.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"

ResistView::ResistView(int buildingId) : m_buildingId(buildingId) {
    // The framed panel size until the panel's layout joins.
    setContentSize(engine::Size(800, 480));
}

void ResistView::resistInfoCallback(engine::Object* resist) {
    m_pResist = dynamic_cast<engine::Array*>(resist);
}

unsigned int ResistView::getResistCount() const {
    return m_pResist ? m_pResist->count() : 0;
}

void ResistView::showPanel(int buildingId) {
    engine::RefPtr<ResistView> panel = engine::RefPtr<ResistView>::adopt(new ResistView(buildingId));
    Singleton<PopUpViewManager>::instance()->PopUpView(panel.get(), kViewId, {.title = panelText("resist")});
    panel->resistInfoCallback(Singleton<GeneralListModel>::instance()->getResistInfo());
}
