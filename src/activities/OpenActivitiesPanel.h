// OpenActivitiesPanel: the go-to of the activities: closes every open panel, then opens a feature by its
// id: 1 the recharge entrance (no return target), 2 and 3 the super shop's tabs 1 and 3, 4 and 13 to 15
// the leaderboards of types 4, 1, 3 and 5 (each under 82, titled by its type, its return only closing
// it), 5 and 6 the smithy on its refine or strengthen page, 7 the world map, 8 the general window, 9 the
// star platform (its closing brings the hub back), 10 the sealed skill books, 11 general recruitment,
// 12 the rank fight; any other id only closes the panels.
//
// Rules:
// - 12 asks the rank fight's data first (24001, the spinner up); only an accepted reply fills the rank
//   fight's record and opens its window on the arena page, its rewards page refreshed from the fresh
//   record at once; a refusal shows the server's message and opens nothing.
// - The jump that sent 24001 lives until its reply, even when its owner went with the closed panels;
//   a later jump (any id) drops it, so a reply that outlives its jump reaches nobody.
// Main thread only.
#pragma once

#include "engine/Object.h"

class RequestDesk;

class OpenActivitiesPanel : public engine::Object {
public:
    static constexpr int kArenaDataType = 24001;
    // The drill ground's window (401) is asked to refresh its rewards page as well (args.third).
    static constexpr int kArenaRewardsRefreshed = 1;

    OpenActivitiesPanel();
    ~OpenActivitiesPanel() override;
    // Whether a feature was opened, or for 12 asked for (the panels are closed either way).
    bool OpenPanel(int id);
    void openYanWuChang(engine::Object* reply);
    // Whether a jump's 24001 is still waiting for its reply.
    static bool isArenaPending();

private:
    void onArenaRefused(engine::Object* reply);

    engine::RefPtr<RequestDesk> m_pDesk;
};
