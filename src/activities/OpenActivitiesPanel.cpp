#include "activities/OpenActivitiesPanel.h"

#include "activities/RechargeMgr.h"
#include "activities/StarPlatformController.h"
#include "arena/ArenaViewIds.h"
#include "campaign/CampaignViewIds.h"
#include "core/CityPort.h"
#include "core/base/Singleton.h"
#include "core/model/RankFightModel.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/Value.h"
#include "generals/GeneralsInfoControl.h"
#include "recruit/RecruitViewIds.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestDesk.h"

namespace {
// The features opened by view id: the id, the view, its title key (null: the row's), the row of a shared
// id (null: the id's own) and its first argument.
struct ByView {
    int id;
    int viewId;
    const char* titleKey;
    const char* panel;
    int first;
};
// The leaderboards of the jumps share one board without a way back to the leaderboard entrance: its
// return only closes it.
constexpr const char* kJumpBoard = "activity jump board";
constexpr ByView kByView[] = {
    {4, ViewIds::kPowerBoard, "RankType_4", kJumpBoard, 4},
    {10, ViewIds::kSealedNewBook, "sealedPanelTile", nullptr, 0},
    {11, ViewIds::kGeneralsRecruited, "RecruitGenerals", nullptr, 0},
    {13, ViewIds::kPowerBoard, "RankType_1", kJumpBoard, 1},
    {14, ViewIds::kPowerBoard, "RankType_3", kJumpBoard, 3},
    {15, ViewIds::kPowerBoard, "RankType_5", kJumpBoard, 5},
};
// The jump whose 24001 waits for its reply.
struct PendingJump : public Singleton<PendingJump> {
    engine::RefPtr<OpenActivitiesPanel> jump;
};
} // namespace

OpenActivitiesPanel::OpenActivitiesPanel() : m_pDesk(new RequestDesk(this)) {
    m_pDesk->release();
}

OpenActivitiesPanel::~OpenActivitiesPanel() = default;

bool OpenActivitiesPanel::isArenaPending() {
    return PendingJump::hasInstance() && PendingJump::instance()->jump;
}

bool OpenActivitiesPanel::OpenPanel(int id) {
    engine::RefPtr<OpenActivitiesPanel> hold(this);
    // A later jump drops the one still waiting.
    if (PendingJump::hasInstance() && PendingJump::instance()->jump) {
        PendingJump::instance()->jump->m_pDesk->forget();
        PendingJump::instance()->jump = nullptr;
    }
    panels()->removeAllView();
    for (const ByView& row : kByView)
        if (row.id == id) {
            PanelArgs args;
            args.first = row.first;
            if (row.titleKey) args.title = panelText(row.titleKey);
            args.panel = row.panel;
            return panels()->open(row.viewId, args);
        }
    const bool hub = cityPort().hubUp();
    switch (id) {
    case 2:
    case 3:
        if (!hub) return false;
        cityPort().openSuperShop(id == 2 ? 1 : 3);
        return true;
    case 5:
    case 6:
        if (!hub) return false;
        cityPort().openEquipStrenXianlian(id == 5 ? 1 : 0, 0, 0);
        return true;
    case 7: {
        if (!hub) return false;
        engine::Dictionary* data = engine::Dictionary::create();
        for (const char* key : {"mapId", "storyId", "campaignModel"})
            data->setObject(engine::Integer::create(1), key);
        cityPort().openViewByViewId(0, ViewIds::kWorldMap, 349, 0, data);
        return true;
    }
    case 1: {
        engine::RefPtr<RechargeMgr> recharge(new RechargeMgr());
        recharge->release();
        recharge->setEntrance(RechargeMgr::Return{});
        return true;
    }
    case 8:
        Singleton<GeneralsInfoControl>::instance()->openPanel(kOpenPanelDetailAndSkill, 0, true);
        return true;
    case 9:
        return Singleton<StarPlatformController>::instance()->enter();
    case 12:
        if (!m_pDesk->request(
                kArenaDataType, nullptr, callfuncO_selector(OpenActivitiesPanel::openYanWuChang),
                {.refused = callfuncO_selector(OpenActivitiesPanel::onArenaRefused), .spinner = true}))
            return false;
        PendingJump::instance()->jump = this;
        return true;
    default:
        engine::log("OpenActivitiesPanel: feature %d has nothing to open", id);
        return false;
    }
}

void OpenActivitiesPanel::openYanWuChang(engine::Object* reply) {
    engine::RefPtr<OpenActivitiesPanel> hold(this);
    PendingJump::instance()->jump = nullptr;
    Singleton<RankFightModel>::instance()->getModelInfo(reply);
    panels()->removeAllView();
    // The window on its arena page (its first), the rewards page refreshed from the record at once.
    panels()->open(ViewIds::kPlayPorce, {.third = kArenaRewardsRefreshed});
}

void OpenActivitiesPanel::onArenaRefused(engine::Object*) {
    engine::RefPtr<OpenActivitiesPanel> hold(this);
    PendingJump::instance()->jump = nullptr;
}
