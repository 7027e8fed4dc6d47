#include "arena/PlayPorceView.h"

#include "arena/RankRewardView.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "shop/ShopPages.h"
#include "ui/PanelText.h"
#include "widgets/xTab.h"

PlayPorceView* PlayPorceView::create() {
    return engine::create<PlayPorceView>(&PlayPorceView::init);
}

bool PlayPorceView::init() {
    if (!BaseView::init()) return false;
    setContentSize(engine::Size(640, 400));
    return true;
}

void PlayPorceView::refresh(engine::Object*) {
    ++m_refreshes;
}

void PlayPorceView::returnfightPanel() {
    ++m_returns;
}

xTab* PlayPorceView::createRankWindow() {
    engine::RefPtr<PlayPorceView> arena(PlayPorceView::create());
    engine::RefPtr<RankRewardView> rewards(RankRewardView::create());
    xTab* window = xTab::create(engine::Director::sharedDirector()->getWinSize(), 2);
    if (!arena || !rewards || !window) return nullptr;
    // The window takes over one reference of each page.
    arena->retain();
    rewards->retain();
    const ExchangeStorePage store = makeExchangeStorePage(5, true);
    window->initWithLayers(arena.get(), rewards.get(), store.view, nullptr);
    const std::string titles[] = {panelText("ywcTitle"), panelText("pmjlTitle"), panelText("Quartermaster")};
    window->intiLabel(titles[0].c_str(), titles[1].c_str(), titles[2].c_str(), nullptr);
    window->addFun(arena.get(), callfuncO_selector(PlayPorceView::refresh), nullptr);
    window->addFun(store.view, store.refresh, nullptr);
    window->addFun(rewards.get(), callfuncO_selector(RankRewardView::refresh), nullptr);
    return window;
}

void PlayPorceView::showPage(xTab* window, int page) {
    if (!window) return;
    window->switchTo(page);
    if (page == kRewardsPage)
        if (auto* rewards = dynamic_cast<RankRewardView*>(window->getViewByIndex(kRewardsPage)))
            rewards->refresh(nullptr);
    if (page == kArenaPage)
        if (auto* arena = dynamic_cast<PlayPorceView*>(window->getViewByIndex(kArenaPage)))
            arena->PointAttackBtn();
}
