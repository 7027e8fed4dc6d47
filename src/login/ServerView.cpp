#include "login/ServerView.h"

#include "bridge/GameControllerDelegate.h"
#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "login/GameController.h"
#include "login/LoginViewIds.h"
#include "login/PlatformRequest.h"
#include "login/model/PlatformReply.h"
#include "resources/LanguageManager.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"

namespace {
constexpr const char* kFunc = "LoginUI.SelectServer";
constexpr int kListAreaTag = 1;
} // namespace

ServerView* ServerView::create() {
    return engine::create<ServerView>(&ServerView::init);
}

ServerView* ServerView::showOnPopupLayer() {
    engine::Scene* scene = engine::Director::sharedDirector()->getRunningScene();
    if (!scene) return nullptr;
    Global* global = ::global();
    if (engine::Layer* old = global->getPopupLayer()) {
        if (old->getParent()) old->removeFromParentAndCleanup(true);
        global->setPopupLayer(nullptr);
    }
    engine::Layer* layer = engine::Layer::create();
    scene->addChild(layer);
    global->setPopupLayer(layer);
    return panels()->lay<ServerView>(ViewIds::kServerView);
}

bool ServerView::init() {
    if (!BaseView::init()) return false;
    // Modal at the panel priority; a touch outside closes it through closeWithLayer (ccTouchBegan).
    setPanelTouch(PanelTouchMode::Modal);
    m_visibleRows = engine::Application::getTargetPlatform() == engine::kTargetIpad ? 4 : 3;
    if (!build({"ServerView", "ServerView.ccbi", {node(m_pListArea, std::to_string(kListAreaTag))}}))
        return false;
    requestServerInfo();
    return true;
}

void ServerView::registerWithTouchDispatcher() {
    ServerListPanel::registerWithTouchDispatcher();
}

bool ServerView::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (touch && getParent()) {
        const engine::Point point = getParent()->convertTouchToNodeSpace(touch);
        if (!boundingBox().containsPoint(point)) {
            engine::RefPtr<ServerView> hold(this);
            closeWithLayer();
        }
    }
    return true;
}

void ServerView::requestServerInfo() {
    GameControllerDelegate* delegate = Singleton<GameController>::instance()->getDelegate();
    engine::Dictionary* param = engine::Dictionary::create();
    param->setObject(engine::String::create(delegate->getUserIdentifier()), "UserMac");
    param->setObject(engine::String::create("4"), "PlatformId");
    param->setObject(engine::String::create(delegate->getClientKey()), "ClientKey");
    // Nothing sent (no platform address): no reply will close a spinner, so none is shown.
    if (PlatformRequest::send(kFunc, param, this, httpresponse_selector(ServerView::servelListBack)))
        holdSpinner();
}

void ServerView::servelListBack(engine::Node*, engine::HttpResponse* response) {
    engine::Dictionary* reply = PlatformRequest::receive(response, false, kFunc);
    if (!reply) {
        // No list: the panel stays closable by a touch outside it.
        releaseSpinner();
        return;
    }
    setInfo(reply);
}

void ServerView::setInfo(engine::Dictionary* reply) {
    m_entries.clear();
    if (PlatformReply::flag(reply) == 1) {
        engine::log("申请服务器列表列表成功");
        engine::Dictionary* body = PlatformReply::body(reply);
        readEntries(body ? body->objectForKey("ServerList") : nullptr);
    } else {
        texts()->printMessageByServerMsg(reply);
        engine::log("申请服务器列表列表失败");
    }
    initTabelView();
    releaseSpinner();
}

void ServerView::selectHandler(engine::Object* object) {
    ServerModel* entry = takeClick(object);
    if (!entry || entry->getServerID() == 0) return;
    if (const char* tip = ServerModel::refusalTipKey(entry->getState())) {
        showCentreTip(tip);
        return;
    }
    engine::RefPtr<ServerView> hold(this);
    engine::RefPtr<ServerModel> chosen(entry);
    GameEventListener::shareGameEventListener()->dispatcherEvent(kSelectEvent, chosen.get());
    closeWithLayer();
}

void ServerView::closeWithLayer() {
    removeFromParentAndCleanup(true);
    Global* global = ::global();
    if (engine::Layer* layer = global->getPopupLayer()) {
        layer->removeFromParentAndCleanup(true);
        global->setPopupLayer(nullptr);
    }
}
