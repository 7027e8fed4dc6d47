#include "guide/GuidePanels.h"

#include "guide/DailyTask.h"
#include "guide/TaskView.h"
#include "ui/PanelCatalog.h"

void registerGuidePanels(PanelCatalog& catalog) {
    catalog.add({.viewId = TaskView::kViewId,
                 .name = "TaskView",
                 .make = [](const PanelArgs&) -> BaseView* { return TaskView::create(); },
                 .titleKey = "taskTitle"});
    catalog.add({.viewId = DailyTask::kViewId,
                 .name = "DailyTask",
                 .make = [](const PanelArgs&) -> BaseView* { return DailyTask::create(); },
                 .titleKey = "dailyTask"});
}
