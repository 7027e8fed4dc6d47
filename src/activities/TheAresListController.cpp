/*
 * Swaps the activities hub for the ranking panel and back, and assembles the panel's two pages.
 * enter registers onPanelCBBack only once the panel is open, and that callback brings the hub
 * back.
 */
#include "activities/TheAresListController.h"

#include "activities/ActivitiesViewIds.h"
#include "activities/TheAresListView.h"
#include "activities/TheAresRewardView.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

bool TheAresListController::enter() {
    panels()->close(ViewIds::kActivities);
    if (!panels()->open(ViewIds::kTheAresList)) return false;
    panels()->addCloseViewCallBack(ViewIds::kTheAresList, this,
                                   callfuncO_selector(TheAresListController::onPanelCBBack), nullptr);
    return true;
}

void TheAresListController::onPanelCBBack(engine::Object*) {
    panels()->open(ViewIds::kActivities, {.first = 1});
}

BaseView* TheAresListController::makeTabs() {
    TheAresListView* list = TheAresListView::create();
    TheAresRewardView* rewards = TheAresRewardView::create();
    // The tab takes its size from the list page. Nothing has been retained yet, so the early
    // return leaves no extra reference behind.
    xTab* pages = list && rewards ? xTab::create(list->getContentSize(), 1) : nullptr;
    if (!pages) return nullptr;
    // The tab takes over one reference of each page.
    rewards->retain();
    list->retain();
    // Page order here must match the title order in intiLabel below; nullptr ends each argument
    // list.
    pages->initWithLayers(rewards, list, nullptr);
    const std::string rewardTitle = panelText("TheAresReward");
    const std::string listTitle = panelText("TheAresList");
    pages->intiLabel(rewardTitle.c_str(), listTitle.c_str(), nullptr);
    pages->addFun(rewards, callfuncO_selector(TheAresRewardView::onPanelCBRefresh), nullptr);
    pages->addFun(list, callfuncO_selector(TheAresListView::onPanelCBRefresh), nullptr);
    // Comes last, so that the refresh callbacks are already registered when the first page is
    // chosen.
    pages->switchTo(0);
    return pages;
}
