/*
 * Shows the achievement list and handles the replies to both of its requests. A list reply fills
 * the shared model first and then reloads the table, which asks back for rows by index. A
 * successful claim posts the update event, which leads back to a new list request. Rows enter
 * themselves through addRow, so that a refusal can reach them whatever index they show by then.
 */
#include "buildings/AchievementPanel.h"

#include "buildings/AchievementCell.h"
#include "buildings/model/AchievementModelList.h"
#include "config/AchievementConfig.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/TableViewCell.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "guide/NewIndexController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "widgets/AreaList.h"
#include "widgets/ZZ_TableView.h"

using namespace engine;

namespace {
constexpr int kCellTag = 1;
}

AchievementPanel* AchievementPanel::create() {
    return engine::create<AchievementPanel>(&AchievementPanel::initView);
}

AchievementPanel::~AchievementPanel() {
    // The table calls this panel as its delegate, so it is taken down while the panel still
    // exists.
    if (m_pTable) m_pTable->removeFromParentAndCleanup(true);
}

bool AchievementPanel::initView() {
    if (!BaseView::init()) return false;
    m_pRoot = build({"AchievementPanel", "Achievement.ccbi", {node(m_pHolder, "0")}});
    m_pTable = addBareAreaList(m_pHolder, getContentSize(), kScrollViewDirectionVertical);
    askList();
    on("UPDATE_ACHIEVEMENT", callfuncO_selector(AchievementPanel::updateView));
    return true;
}

void AchievementPanel::askList() {
    request(kListType, nullptr, callfuncO_selector(AchievementPanel::getAchievementInfo));
}

void AchievementPanel::updateView(Object*) {
    askList();
}

void AchievementPanel::getAchievementInfo(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    AchievementModelList* list = Singleton<AchievementModelList>::instance();
    // The model is filled even when there is no table to show it. A body without an "Achieves"
    // dictionary passes null.
    list->setAchievementListInfo(body ? dynamic_cast<Dictionary*>(body->objectForKey("Achieves")) : nullptr);
    if (!m_pTable || !m_pHolder) return;
    const int rows = static_cast<int>(list->getAchievementListInfo()->count());
    reloadAreaList(m_pTable, m_pHolder, this, rows, kVisibleRows);
    m_pTable->offsetByIndex(list->getWardNo(), false);
}

void AchievementPanel::getRewaInfo(Object* reply) {
    // The events below run listeners that may let go of the panel; this reference keeps it alive
    // to the end.
    RefPtr<AchievementPanel> hold(this);
    // The reward of the level claimed, as it was before the list is asked again.
    auto* claim = NetReply::dataAs<Dictionary>(reply);
    auto* config = claim ? dynamic_cast<AchievementConfig*>(claim->objectForKey("Config")) : nullptr;
    GameEventListener::shareGameEventListener()->dispatcherEvent("UPDATE_ACHIEVEMENT", nullptr);
    // Only reward type 1 touches gold, and the event carries the new total, not the gain: 500 held
    // and a reward of 20 posts 520.
    if (config && config->getRewardType() == 1)
        GameEventListener::shareGameEventListener()->dispatcherEvent(
            "PLAYER_RESET_GOLD_EVENT",
            Integer::create(ReplyNumber::add(player()->getGold(), config->getAchieveReward())));
    toast("achievementTip");
}

void AchievementPanel::onClaimRefused(Object* reply) {
    const int kind = ReplyNumber::intOf(NetReply::dataAs<Dictionary>(reply), "AchieveType");
    for (const RefPtr<AchievementCell>& row : m_rows.live())
        row->onClaimRefused(kind);
}

void AchievementPanel::addRow(AchievementCell* row) {
    m_rows.add(row);
}

void AchievementPanel::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    if (AchievementCell* row = cellRowTagged<AchievementCell>(cell, kCellTag, this)) row->setInfo(index);
}

void AchievementPanel::close() {
    BaseView::close();
    // BaseView::close runs on each call, but the icon event and the guide step only on the first.
    if (m_bClosed) return;
    m_bClosed = true;
    const bool claimable = Singleton<AchievementModelList>::instance()->checCanReceiveAward();
    GameEventListener::shareGameEventListener()->dispatcherEvent(
        claimable ? "103" : "REMOVE_ACHIEVEMENT_ICON", nullptr);
    guideAfterClose();
}

void AchievementPanel::guideAfterClose() {
    // The keys start with the server and user id, so guide progress is kept apart for each account
    // on a device.
    const std::string prefix = texts()->getServerIdAndUserId();
    UserDefault* settings = UserDefault::sharedUserDefault();
    if (settings->getIntegerForKey((prefix + "hand5").c_str()) == 1 &&
        settings->getIntegerForKey((prefix + "hand6").c_str()) == 0)
        guide()->getHandInBuildingbyBuildtype(1, prefix + "hand6", 6, 32);
}
