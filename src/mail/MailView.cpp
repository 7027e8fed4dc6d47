/*
 * Shows either the list or the reading panel of one mail box by adding and removing them as
 * children of the page. Both are built once in initialization and held by RefPtr members, so
 * detaching a view does not destroy it. The page's own events switch between them, and m_pCurView
 * remembers the last one shown, so that refrech can put it back after close. Each time a view is
 * attached, the frame's back button is set again to match it.
 */
#include "mail/MailView.h"

#include "city/CityContext.h"
#include "city/CityViewIds.h"
#include "city/MainUI.h"
#include "engine/Create.h"
#include "guide/TaskIndexController.h"
#include "mail/MailBoxView.h"
#include "mail/MailReadBox.h"
#include "mail/MailViewIds.h"
#include "mail/model/MailModel.h"
#include "ui/PopUpViewManager.h"

MailView* MailView::create(int type) {
    return engine::create<MailView>(&MailView::initialization, type);
}

MailView::~MailView() {
    // The main interface's markers follow the unread count the received box kept in step.
    if (m_eMailType == kMailReceived)
        if (MainUI* main = Singleton<CityContext>::instance()->getMainUI()) main->refreshGantanhao();
    removeAllView();
}

bool MailView::initialization(int type) {
    if (!BaseView::init()) return false;
    m_eMailType = type;
    m_pMailBoxView = MailBoxView::create(type);
    if (m_pMailBoxView) setContentSize(m_pMailBoxView->getContentSize());
    m_pMailReadBox = MailReadBox::create(type);
    if (type == kMailReceived) {
        on("MAIL_SHOW_LIST_FROM", callfuncO_selector(MailView::showMailBox));
        on("MAIL_SHOW_READBOX_FROM", callfuncO_selector(MailView::showMailReadBox));
    } else {
        on("MAIL_SHOW_LIST_TO", callfuncO_selector(MailView::showMailBox));
        on("MAIL_SHOW_READBOX_TO", callfuncO_selector(MailView::showMailReadBox));
    }
    return true;
}

void MailView::removeAllView() {
    if (m_pMailReadBox && m_pMailReadBox->getParent()) m_pMailReadBox->removeFromParentAndCleanup(false);
    if (m_pMailBoxView && m_pMailBoxView->getParent()) m_pMailBoxView->removeFromParentAndCleanup(false);
}

void MailView::showMailBox(engine::Object*) {
    removeAllView();
    if (!m_pMailBoxView) return;
    addChild(m_pMailBoxView.get());
    m_pCurView = m_pMailBoxView.get();
    // The list is refreshed on this path only; re-attaching it in refrech adds the view back
    // without this call.
    m_pMailBoxView->refrechMailItem();
    panels()->setBackFun(ViewIds::kMailWindow, nullptr, nullptr, nullptr);
}

void MailView::showMailReadBox(engine::Object* object) {
    auto* mail = dynamic_cast<MailModel*>(object);
    // Checked before anything is detached: an event without a MailModel leaves the present view in
    // place.
    if (!mail || !m_pMailReadBox) return;
    removeAllView();
    m_pMailReadBox->showMail(mail);
    addChild(m_pMailReadBox.get());
    m_pCurView = m_pMailReadBox.get();
    panels()->setBackFun(ViewIds::kMailWindow, this, callfuncO_selector(MailView::showMailBox), nullptr);
}

void MailView::reFrechData() {
    if (m_pMailBoxView) m_pMailBoxView->refrechData();
}

void MailView::close() {
    // m_pCurView stays set after the detach, because refrech needs it to know what to re-attach.
    if (m_pCurView && m_pCurView->getParent()) m_pCurView->removeFromParentAndCleanup(false);
}

void MailView::refrech(engine::Object*) {
    // Three cases: nothing shown yet opens the list, a detached view is put back with its back
    // action, and a view still attached is left as it is.
    if (!m_pCurView) {
        showMailBox(nullptr);
    } else if (!m_pCurView->getParent()) {
        addChild(m_pCurView.get());
        if (m_pCurView.get() == m_pMailReadBox.get())
            panels()->setBackFun(ViewIds::kMailWindow, this, callfuncO_selector(MailView::showMailBox),
                                 nullptr);
        else
            panels()->setBackFun(ViewIds::kMailWindow, nullptr, nullptr, nullptr);
    }
    tasks()->removeTableTag();
}

void MailView::pointtabIndex(int viewId) {
    tasks()->setTabIndexPos(viewId, nullptr, 101);
}

void MailView::callBackFun() {
    // Closing the window releases this page.
    engine::RefPtr<MailView> hold(this);
    panels()->close(ViewIds::kMailWindow);
    panels()->open(ViewIds::kGameMainMenu);
}
