/*
 * Adds a catalog row for each of three guide panels, telling the catalog how to build the panel,
 * which title key it has and what to run once it is shown.
 */
#include "guide/GuidePanels.h"

#include "guide/DailyTask.h"
#include "guide/GuideViewIds.h"
#include "guide/SelectMilitary.h"
#include "guide/TaskView.h"
#include "ui/PanelCatalog.h"

// Every opener of the task panels asks for their lists once they are up.
void registerGuidePanels(PanelCatalog& catalog) {
    // The cast in shown is unchecked; it holds because make in the same row creates that very
    // type.
    catalog.add({.viewId = ViewIds::kTask,
                 .name = "TaskView",
                 .make = [](const PanelArgs&) -> BaseView* { return TaskView::create(); },
                 .titleKey = "taskTitle",
                 .shown = [](BaseView* view, const PanelArgs&) { static_cast<TaskView*>(view)->refresh(); }});
    catalog.add(
        {.viewId = ViewIds::kDailyTask,
         .name = "DailyTask",
         .make = [](const PanelArgs&) -> BaseView* { return DailyTask::create(); },
         .titleKey = "dailyTask",
         .shown = [](BaseView* daily, const PanelArgs&) { static_cast<DailyTask*>(daily)->refresh(); }});
    // This row has no shown step, so nothing here refreshes the panel after it opens.
    catalog.add({.viewId = ViewIds::kSelectMilitary,
                 .name = "SelectMilitary",
                 .make = [](const PanelArgs&) -> BaseView* { return SelectMilitary::create(); },
                 .titleKey = "selectMilitary"});
}
