#include "ui/PopUpViewManager.h"

#include "core/Global.h"
#include "core/MusicController.h"
#include "core/base/GameEventListener.h"
#include "engine/Director.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/BaseView.h"
#include "ui/MessagePrompt.h"

#include <vector>

namespace {
constexpr int kShowSound = 24;
const std::string kNoTitle;
} // namespace

engine::Node* PopUpViewManager::openCcbiFile(const char* file, const char*, engine::Object*,
                                             engine::Object*) {
    // Node loaders come by class name through engine::NodeLoaderLibrary; the root's 960 x 640 rescale
    // joins with the style sheet's global scale.
    if (!file || !*file) return nullptr;
    return engine::LayoutReader::readNodeGraphFromFile(Singleton<PathManager>::instance()->getCCBIFilePath() +
                                                       file);
}

void PopUpViewManager::PopUpView(BaseView* view, const std::string& title, unsigned int viewId,
                                 engine::SEL_CallFunc openCallback, int, int, int style, engine::Object*,
                                 bool, int, bool, bool) {
    if (static_cast<int>(viewId) == m_isShowView || !view) return;
    Singleton<MusicController>::instance()->playEffect(kShowSound);

    Shown& shown = m_views[static_cast<long>(viewId)];
    if (shown.panel && shown.panel.get() != view) shown.panel->removeFromParentAndCleanup(true);
    shown.panel = view;
    shown.title = title;
    shown.style = style;
    shown.openCallback = openCallback;
    if (ViewBase* info = view->getViewBaseInfo()) info->viewId = static_cast<int>(viewId);

    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    const engine::Size size = view->getContentSize();
    view->setPosition(engine::Point((win.width - size.width) / 2, (win.height - size.height) / 2));
    if (!view->getParent()) {
        if (engine::Layer* popup = Singleton<Global>::instance()->getPopupLayer())
            popup->addChild(view);
        else if (engine::Scene* scene = engine::Director::sharedDirector()->getRunningScene())
            scene->addChild(view);
    }
    m_isShowView = static_cast<int>(viewId);
}

void PopUpViewManager::removeViewById(long viewId, bool, bool, bool) {
    auto it = m_views.find(viewId);
    if (it == m_views.end()) {
        m_isShowView = 0;
        return;
    }
    engine::RefPtr<BaseView> panel = it->second.panel;
    if (panel && panel->showTip() != 0) {
        m_isShowView = 0;
        return;
    }
    m_views.erase(it);
    GameEventListener::shareGameEventListener()->dispatcherEvent("CLOSE_PANEL", nullptr);
    if (panel) {
        panel->close();
        panel->removeFromParentAndCleanup(true);
    }
    m_isShowView = 0;
}

void PopUpViewManager::runCallBack(long viewId) {
    auto it = m_views.find(viewId);
    if (it == m_views.end() || !it->second.panel || !it->second.openCallback) return;
    engine::RefPtr<BaseView> panel = it->second.panel;
    engine::SEL_CallFunc callback = it->second.openCallback;
    (panel.get()->*callback)();
}

void PopUpViewManager::removeAllView() {
    std::vector<engine::RefPtr<BaseView>> panels;
    for (auto& [id, shown] : m_views)
        panels.push_back(shown.panel);
    m_views.clear();
    m_isShowView = 0;
    for (const auto& panel : panels) {
        if (!panel) continue;
        panel->close();
        panel->removeFromParentAndCleanup(true);
    }
}

void PopUpViewManager::showGoldNotEnough() {
    auto* prompt = new MessagePrompt(1, 88, 0);
    prompt->autorelease();
    PopUpView(prompt,
              Singleton<LanguageManager>::instance()->getCCStringByKeyChar("tipTitle", nullptr, nullptr),
              kGoldNotEnoughViewId, nullptr, 0, 0, 2, nullptr, true, 45, false, false);
}

BaseView* PopUpViewManager::getPanelById(long viewId) const {
    auto it = m_views.find(viewId);
    return it == m_views.end() ? nullptr : it->second.panel.get();
}

const std::string& PopUpViewManager::getTitleById(long viewId) const {
    auto it = m_views.find(viewId);
    return it == m_views.end() ? kNoTitle : it->second.title;
}

int PopUpViewManager::getStyleById(long viewId) const {
    auto it = m_views.find(viewId);
    return it == m_views.end() ? -1 : it->second.style;
}
