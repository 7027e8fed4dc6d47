/*
 * Builds the two-column panel: the layout gives the two areas, the table file gives the tiers, and
 * the two lists become children. A status request enters through callServer and goes to the tier
 * list, which later passes the chosen tier on to the detail list.
 */
#include "rewards/InviteReward.h"

#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "resources/PathManager.h"
#include "rewards/InviteRewardLeft.h"
#include "rewards/InviteRewardRight.h"
#include "ui/PanelLayout.h"

InviteReward* InviteReward::create() {
    return engine::create<InviteReward>(&InviteReward::init);
}

bool InviteReward::init() {
    if (!BaseView::init()) return false;
    initView();
    return m_layoutRoot != nullptr;
}

void InviteReward::initView() {
    m_layoutRoot =
        build({"InviteReward", "InviteReward.ccbi", {node(m_leftArea, "1"), node(m_rightArea, "2")}});
    AddPanel();
    // The detail list is made before the tier list, which takes it as an argument and feeds it.
    m_detailList = InviteRewardRight::create(m_rightArea, m_layoutRoot);
    if (m_detailList) addChild(m_detailList);
    m_tierList = InviteRewardLeft::create(m_leftArea, m_layoutRoot, m_rewardTable.get(), m_detailList);
    if (m_tierList) addChild(m_tierList);
}

void InviteReward::AddPanel() {
    engine::Dictionary* table = engine::PropertyList::dictionaryFromFile(
        Singleton<PathManager>::instance()->getConfigFilePath() + kTableFile);
    auto* section = table ? dynamic_cast<engine::Dictionary*>(table->objectForKey("InviteReward")) : nullptr;
    if (!section) engine::log("InviteReward: no \"InviteReward\" section in %s", kTableFile);
    // An empty dictionary replaces a missing file or section, so the tier list counts no tiers.
    m_rewardTable = section ? section : engine::Dictionary::create();
}

void InviteReward::callServer(engine::Object*) {
    if (m_tierList) m_tierList->RequestServer();
}
