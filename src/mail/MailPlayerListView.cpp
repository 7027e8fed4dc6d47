/*
 * Turns an accepted reply into a list of MailPlayerModel records and puts one shared panel on the
 * top layer. showList runs takeList before showView, so the players are already replaced when the
 * panel appears. A singleton holds the panel, which lets it leave its parent and come back with
 * the same players.
 */
#include "mail/MailPlayerListView.h"

#include "core/Global.h"
#include "core/base/Singleton.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "mail/model/MailModel.h"
#include "net/base/CJsonPrintObject.h"
#include "net/base/NetReply.h"

using namespace engine;

namespace {
// Holds the process's panel; released with the other singletons.
struct SharedPlayerListView {
    RefPtr<MailPlayerListView> view;
};
} // namespace

MailPlayerListView* MailPlayerListView::create() {
    return engine::create<MailPlayerListView>(&MailPlayerListView::init);
}

bool MailPlayerListView::init() {
    return BaseView::init();
}

MailPlayerListView* MailPlayerListView::instance() {
    SharedPlayerListView* shared = Singleton<SharedPlayerListView>::instance();
    // A failed create leaves view null, so the next call tries again; showList therefore checks
    // the result.
    if (!shared->view) shared->view = create();
    return shared->view.get();
}

void MailPlayerListView::showList(Object* reply) {
    CJsonPrintObject::Print(reply);
    if (!NetReply::succeeded(reply)) {
        engine::log("申请信息好友 和军团列表 失败");
        return;
    }
    engine::log("申请信息好友 和军团列表 成功");
    MailPlayerListView* view = instance();
    if (!view) return;
    view->takeList(reply);
    view->showView();
}

void MailPlayerListView::cleanList() {
    m_pPlayers.clear();
    m_pOtherPlayers.clear();
}

void MailPlayerListView::insertToList(MailPlayerModel* model) {
    if (model) m_pPlayers.emplace_back(model);
}

void MailPlayerListView::takeList(Object* reply) {
    // Cleared before the array is looked up: an accepted reply without "relatedUsers" leaves an
    // empty list, not the previous players.
    cleanList();
    Array* users = MailRead::arrayOf(NetReply::body(reply), "relatedUsers");
    if (!users) return;
    for (unsigned int i = 0; i < users->count(); ++i) {
        auto* entry = dynamic_cast<Dictionary*>(users->objectAtIndex(i));
        if (!entry) continue;
        auto* model = engine::create<MailPlayerModel>();
        model->setName(MailRead::textOf(entry, "NickName"));
        model->setPlayerID(ReplyNumber::intOf(entry, "UserId"));
        insertToList(model);
    }
}

void MailPlayerListView::showView() {
    Layer* top = global()->getTopLayer();
    if (!top) {
        engine::logWarn("MailPlayerListView: no top layer to show on");
        return;
    }
    const Size win = Director::sharedDirector()->getWinSize();
    const Size size = getContentSize();
    // Set before the parent check, so a panel already on show is centred again too. A window 960
    // wide and a panel 600 wide give x = 180.
    setPosition(Point((win.width - size.width) / 2, (win.height - size.height) / 2));
    if (getParent() == top) return;
    // Leaving the old parent drops its reference; this one keeps the panel alive until addChild
    // takes a new one.
    RefPtr<MailPlayerListView> hold(this);
    if (getParent()) removeFromParentAndCleanup(false);
    top->addChild(this);
}

void MailPlayerListView::closeView() {
    Layer* top = global()->getTopLayer();
    if (top && getParent() == top) removeFromParentAndCleanup(false);
}
