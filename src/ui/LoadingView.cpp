#include "ui/LoadingView.h"

#include "engine/Director.h"
#include "engine/Scene.h"

namespace {
constexpr int kSpinnerZOrder = 99999;
} // namespace

LoadingView::~LoadingView() {
    if (engine::Node* spinner = m_pSpinner.get()) spinner->removeFromParentAndCleanup(true);
}

bool LoadingView::showLoading() {
    m_bShow = true;
    if (m_pSpinner.get()) return true;
    if (engine::Scene* scene = engine::Director::sharedDirector()->getRunningScene()) {
        engine::Node* spinner = engine::Node::create();
        scene->addChild(spinner, kSpinnerZOrder);
        m_pSpinner = spinner;
    }
    return true;
}

void LoadingView::closeLoading() {
    if (engine::Node* spinner = m_pSpinner.get()) spinner->removeFromParentAndCleanup(true);
    m_pSpinner.reset();
    m_bShow = false;
}

ConnectionHooks::Spinner LoadingView::connectionSpinner() {
    ConnectionHooks::Spinner spinner;
    spinner.isShown = [] { return instance()->loadingIsShow(); };
    spinner.show = [] { instance()->showLoading(); };
    spinner.close = [] { instance()->closeLoading(); };
    return spinner;
}
