// LegionOverall: the legion hub, shown full screen as view 215 on the current legion record.
//
// So far what the legion core needs of it: once built it asks for the legion information (15062) and
// fills the record and the legion controller from the reply (showLegionInfo); refreshData asks again on
// "LEGION_SHOW_OVERALLREFRESH"; showMembers opens the member window (218); cancelSelectBtn is the close
// call of the management window. The hub's own entries join this class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class LegionModel;

class LegionOverall : public BaseView {
public:
    static constexpr int kInfoType = 15062;

    static LegionOverall* create(LegionModel* model);
    bool initWithModel(LegionModel* model);

    void refreshData(engine::Object* = nullptr);
    void showLegionInfo(engine::Object* reply);
    void showMembers();
    void cancelSelectBtn() { ++m_cancelCount; }
    void pointToDadian() {}
    int getCancelCount() const { return m_cancelCount; }
    LegionModel* getModel() const { return m_pModel.get(); }

private:
    engine::RefPtr<LegionModel> m_pModel;
    int m_cancelCount = 0;
};
