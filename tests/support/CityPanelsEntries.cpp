// The panels the main interface's entries open, in the panel-open test: the task panel, the activities
// hub, the legion-war list and the panels of the entry icons, each made and shown as the entry does.
#include "activities/ActivitiesEntrance_New.h"
#include "activities/CombatPackage.h"
#include "activities/ExcitingActivities.h"
#include "activities/SignIn_New.h"
#include "boss/LegionFightingPanel.h"
#include "engine/Dictionary.h"
#include "guide/DailyTask.h"
#include "guide/TaskView.h"
#include "resources/LanguageManager.h"
#include "rewards/Fortune.h"
#include "rewards/Gallery.h"
#include "rewards/LotteryOL.h"
#include "rewards/RewardByMonth.h"
#include "support/PanelRegistry.h"
#include "ui/PopUpViewManager.h"

namespace testsupport {

namespace {

// One panel as data: how to make it, how to show it and what to do with it afterwards. The
// function members are plain pointers, so the lambdas in the table cannot capture anything.
struct Row {
    int viewId;
    const char* name;
    BaseView* (*make)();
    // Passed to PopUpView as the style, while frameStyle goes into the registry entry. They differ
    // only for the exciting activities, which ask for 6 and become 4.
    int kind;             // the frame kind the entry asks for
    int frameStyle;       // the frame it becomes
    const char* titleKey; // "" no title
    bool sendsRequest;
    // Null where the panel needs no further action. It casts down without a check, so it must name
    // the type that the same row makes.
    void (*act)(BaseView*);
};

// The hub is created from a reply, so it gets one here whose body is present but empty.
BaseView* hub() {
    engine::Dictionary* reply = engine::Dictionary::create();
    reply->setObject(engine::Dictionary::create(), "body");
    return ActivitiesEntrance_New::create(true, reply);
}

} // namespace

void registerCityPanelsEntries(PanelRegistry::Table& table) {
    const Row rows[] = {
        {162, "task panel", [] { return static_cast<BaseView*>(TaskView::create()); }, 0, 0, "taskTitle",
         true, [](BaseView* p) { static_cast<TaskView*>(p)->refresh(); }},
        {169, "daily tasks", [] { return static_cast<BaseView*>(DailyTask::create()); }, 0, 0, "dailyTask",
         true, [](BaseView* p) { static_cast<DailyTask*>(p)->refresh(); }},
        {330, "activities hub", &hub, 0, 0, "huodonggongneng", false, nullptr},
        {336, "online lottery", [] { return static_cast<BaseView*>(LotteryOL::create()); }, 0, 0,
         "fulimianban", false, nullptr},
        {346, "gallery", [] { return static_cast<BaseView*>(Gallery::create()); }, 0, 0, "ActivitiesName10",
         false, nullptr},
        {356, "monthly card", [] { return static_cast<BaseView*>(RewardByMonth::create()); }, 4, 4,
         "gainGroundT1", false, nullptr},
        {357, "fortune", [] { return static_cast<BaseView*>(Fortune::create()); }, 4, 4, "ActivitiesName22",
         false, nullptr},
        {359, "exciting activities", [] { return static_cast<BaseView*>(ExcitingActivities::create()); }, 6,
         4, "", false, nullptr},
        {510, "legion-war list", [] { return static_cast<BaseView*>(LegionFightingPanel::create()); }, 0, 0,
         "statusBarBtnLabel7", false, nullptr},
    };
    for (const Row& row : rows) {
        PanelEntry entry;
        entry.name = row.name;
        entry.frameStyle = row.frameStyle;
        entry.sendsRequest = row.sendsRequest;
        if (row.act) entry.act = row.act;
        // The lambda outlives this function and its local table, so it carries a copy of the row.
        // The texts the copy points to are literals and last as long as the program.
        const Row r = row;
        entry.open = [r](int viewId) {
            BaseView* panel = r.make();
            // If the panel could not be made, nothing is shown.
            if (!panel) return;
            // Looked up on opening and not on registering, so the title comes from the language
            // manager as it is then. An empty key gives an empty title without a lookup.
            const std::string title =
                *r.titleKey
                    ? Singleton<LanguageManager>::instance()->getLanguageByKey(r.titleKey, nullptr, nullptr)
                    : std::string();
            Singleton<PopUpViewManager>::instance()->PopUpView(panel, static_cast<unsigned int>(viewId),
                                                               {.title = title, .style = r.kind});
        };
        PanelRegistry::add(table, row.viewId, std::move(entry));
    }
}

} // namespace testsupport
