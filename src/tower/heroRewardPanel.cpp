/*
 * Builds the ranking tab and links its two child views: the band view receives this panel, and
 * updateReward passes a band key on to the reward strip. Data enters through showInfo, which
 * either draws from the kept run or sends a request that ends in ResetData. openRankView and
 * returnToHreoTower switch between the window and the full ranking by view id.
 */
#include "tower/heroRewardPanel.h"

#include "core/Global.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "net/base/NetReply.h"
#include "tower/HeroTowerRecord.h"
#include "tower/TowerViewIds.h"
#include "tower/heroRankInfo.h"
#include "tower/heroRankReward.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XCustomButton.h"

namespace {
constexpr float kLookScale = 1.1f;
}

heroRewardPanel* heroRewardPanel::create() {
    return engine::create<heroRewardPanel>(&heroRewardPanel::initView);
}

bool heroRewardPanel::initView() {
    if (!BaseView::init()) return false;
    m_pRoot = build({"heroRewardPanel",
                     "heroRankPanel.ccbi",
                     {node(m_pBandArea, "1"), node(m_pStripArea, "2"),
                      label(m_pTitle, "3", "heroRewardPanel", {16, 1002}), node(m_pLookPlace, "5"),
                      label(m_pNote, "6", "WJZpangban", {16, 26})}});
    // The child views and the look button are all attached to or placed by the layout's nodes, so
    // set-up stops without a root.
    if (!m_pRoot) return false;
    // The strip is made before the band view because updateReward does nothing until m_pReward is
    // set.
    m_pReward = heroRankReward::create(m_pRoot, m_pStripArea);
    if (m_pReward) addChild(m_pReward.get());
    m_pInfo = heroRankInfo::create(m_pRoot, m_pBandArea, this);
    if (m_pInfo) addChild(m_pInfo.get());
    m_pLook =
        XCustomButton::create(this, callfunc_selector(heroRewardPanel::openRankView), "embattle_look.png",
                              "embattle_look.png", "embattle_look.png", "icon.plist", -25);
    if (m_pLook) {
        if (m_pLookPlace) m_pLook->setPosition(m_pLookPlace->getPosition());
        if (engine::Application::getTargetPlatform() != 5) {
            m_pLook->setScale(kLookScale);
            m_pLook->setDefaultScale(kLookScale);
        }
        // The root's child list keeps the button alive; m_pLook is only a plain pointer to it.
        m_pRoot->addChild(m_pLook);
    }
    return true;
}

void heroRewardPanel::showInfo(engine::Object*) {
    if (HeroTowerRecord::body()) {
        if (m_pInfo) m_pInfo->updateInfo();
        return;
    }
    request(kDataRequest, nullptr, callfuncO_selector(heroRewardPanel::ResetData), {.spinner = true});
}

void heroRewardPanel::ResetData(engine::Object* reply) {
    // updateInfo takes no data as an argument, so the new body is stored before the bands are
    // redrawn. A body that is not a dictionary is passed on as null.
    global()->setHeroTowerByDic(dynamic_cast<engine::Dictionary*>(NetReply::body(reply)));
    if (m_pInfo) m_pInfo->updateInfo();
}

void heroRewardPanel::updateReward(int key) {
    if (m_pReward) m_pReward->updateReward(key);
}

void heroRewardPanel::openRankView() {
    // Closing the window may drop the last other reference to this panel while its method still
    // runs; hold keeps it alive until the return.
    engine::RefPtr<heroRewardPanel> hold(this);
    panels()->close(ViewIds::kHeroTower);
    panels()->open(ViewIds::kHeroTowerRanking);
}

// Static because the panel that opened the ranking may be gone by now: openRankView closed its
// window.
void heroRewardPanel::returnToHreoTower() {
    panels()->close(ViewIds::kHeroTowerRanking);
    panels()->open(ViewIds::kHeroTower, PanelArgs{.first = 1, .second = kRankingTab});
}
