/*
 * Offers the player a reward for a review and opens the review address once the server accepts.
 * initView builds the texts and two buttons and arranges the touch order; toClickRecieve sends the
 * request, and onWellRecieved closes the prompt and opens the address. toClickLaterBtn is the one
 * way the prompt is closed, for a press of the later button and after an accepted reply alike.
 */
#include "shop/WellRecieved.h"

#include "bridge/WebView.h"
#include "core/Global.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "ui/PanelLayout.h"
#include "widgets/XButton.h"

#include <cstdio>
#include <string>

namespace {
// The prompt sits below its buttons, far ahead of everything else.
constexpr int kPromptOffset = -655350;
} // namespace

WellRecieved* WellRecieved::create(int award) {
    return engine::create<WellRecieved>(&WellRecieved::initView, award);
}

bool WellRecieved::initView(int award) {
    if (!BaseView::init()) return false;
    m_award = award;
    if (!build({"WellRecieved",
                "WellRecieved.ccbi",
                {label(m_pTitle, "0", "wellRecievedTitle", {20, 45}), label(m_pText, "1", nullptr, {16, 28}),
                 node(m_pLaterPlace, "3"), node(m_pReceivePlace, "4")}}))
        return false;
    // Holds any 32-bit int: at most 11 characters with the sign, plus the terminator.
    char amount[16];
    std::snprintf(amount, sizeof amount, "%d", award);
    if (m_pText) m_pText->setString(text("wellRecievedConent", {amount}).c_str());
    // Lower values are served first, so the buttons take one less than the prompt. With a panel
    // priority of 0, the prompt gets -655350 and the buttons -655351; without that step the
    // swallowing prompt could take their touches.
    const auto buttonPriority = [] {
        return global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) + kPromptOffset - 1;
    };
    m_pReceive = XButton::create(text("recieveBtnLabel"), this,
                                 callfunc_selector(WellRecieved::toClickRecieve), 0, 50, 37, 3, 0);
    m_pLater = XButton::create(text("laterBtnLabel"), this, callfunc_selector(WellRecieved::toClickLaterBtn),
                               0, 50, 37, 3, 0);
    if (m_pReceive) {
        m_pReceive->setTouchPriorityFrom(buttonPriority);
        if (m_pReceivePlace) m_pReceivePlace->addChild(m_pReceive);
    }
    if (m_pLater) {
        m_pLater->setTouchPriorityFrom(buttonPriority);
        if (m_pLaterPlace) m_pLaterPlace->addChild(m_pLater);
    }
    setTouchMode(engine::kTouchesOneByOne);
    setTouchPriorityFrom(
        [] { return global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) + kPromptOffset; });
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void WellRecieved::toClickRecieve() {
    request(kReviewType, nullptr, callfuncO_selector(WellRecieved::onWellRecieved),
            {.textButton = m_pReceive});
}

void WellRecieved::toClickLaterBtn() {
    removeFromParentAndCleanup(true);
}

void WellRecieved::onWellRecieved(engine::Object*) {
    // Removing the prompt from its parent may drop the last reference to it, so this one keeps the
    // object alive until the method returns.
    engine::RefPtr<WellRecieved> hold(this);
    toClickLaterBtn();
    const std::string& address = global()->getWellRecievedUrl();
    // The prompt is already closed here, whether or not the address can be opened.
    if (WebView::isOpenableUrl(address))
        engine::Application::openURL(address);
    else
        engine::log("WellRecieved: the review address is not a web address; not opened");
}

void WellRecieved::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}
