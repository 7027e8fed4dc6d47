// DailyTask: the daily-task panel (view 169).
//
// So far the panel and its list request: refresh asks the game server for the daily task list (22102).
// The list itself joins this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class DailyTask : public BaseView {
public:
    static constexpr int kDailyListRequest = 22102;

    static DailyTask* create();
    // Without content yet the panel has no size of its own.
    bool init() override;
    void refresh();

private:
    void onDailyList(engine::Object* reply) {}
};
