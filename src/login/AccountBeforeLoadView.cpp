/*
 * Builds the login form on AccountForm's shared steps and adds a server choice to it. The choice
 * is an id and a full name; the stored server at start and a pick arriving as an event both pass
 * through chooseServer(), which keeps them in step with the label. AccountForm drives the rest
 * through the overrides: prepareLogin() stores the choice and supplies the id, acceptReply()
 * decides whether the reply goes on, and afterReply() takes the form off its parent.
 */
#include "login/AccountBeforeLoadView.h"

#include "login/IntroLayer.h"
#include "login/ServerView.h"
#include "login/model/ServerModel.h"

#include "bridge/VerifyMgr.h"
#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/UserDefault.h"
#include "resources/LanguageManager.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"
#include "widgets/xLineLabel.h"

using namespace engine;

namespace {
constexpr const char* kServerEvent = ServerView::kSelectEvent;
constexpr int kCaptionZ = 10000;
constexpr DEFCOLOR kServerNameColour = 28;
constexpr DEFCOLOR kLinkColour = 41;
constexpr int kButtonPriority = -25;

} // namespace

AccountBeforeLoadView* AccountBeforeLoadView::create() {
    return engine::create<AccountBeforeLoadView>(&AccountBeforeLoadView::init);
}

AccountBeforeLoadView::AccountBeforeLoadView() = default;

// The button belongs to someone else and is held weakly, so it may be gone by now; hence the null
// test.
AccountBeforeLoadView::~AccountBeforeLoadView() {
    if (XCustomButton* back = m_pBackButton.get()) {
        back->setVisible(false);
        back->setEnabled(false);
    }
}

bool AccountBeforeLoadView::init() {
    if (!BaseView::init()) return false;
    // Both are set before initialization(), which reads the id and clips the label to the limit
    // through chooseServer().
    m_iServerId = 0;
    m_iServerNameLimit = kServerNameLimit;
    if (!initialization()) return false;
    // Registered last, so a form whose layout fails has added no listener.
    GameEventListener::shareGameEventListener()->addEventListener(
        this, callfuncO_selector(AccountBeforeLoadView::selServerCallBack), kServerEvent, nullptr);
    return true;
}

Node* AccountBeforeLoadView::makeButton(bool login) {
    const std::string picture = ResourcePath::getResourcePath(login ? "loading/loadBefore_denglu.png"
                                                                    : "loading/loadBefore_zhucezhanghao.png");
    return XCustomButton::createWithFilePath(this,
                                             login ? callfuncO_selector(AccountForm::onLoginButton)
                                                   : callfuncO_selector(AccountForm::onRegisterButton),
                                             picture, picture, "", kButtonPriority);
}

bool AccountBeforeLoadView::initialization() {
    m_pBackButton = nullptr;
    LabelTTF* serverCaption = nullptr;
    Node* linkPlace = nullptr;
    const LabelLook serverLook{16, 26};
    const LabelLook nameLook{16, kServerNameColour};
    if (!buildForm({"AccountBeforeView.ccbi", "xQSRZH", "xQSRMM"},
                   {
                       label(serverCaption, "8", "xQQQFUQ", serverLook),
                       label(m_pServerLabel, "9", nullptr, nameLook),
                       node(linkPlace, "10"),
                   }))
        return false;
    // The account caption stays above the fields.
    if (Node* caption = m_pAccountCaption) {
        // Removal drops the old parent's reference; the hold keeps the caption alive until
        // addChild() takes a new one.
        RefPtr<Node> hold(caption);
        caption->removeFromParentAndCleanup(false);
        Node* parent = getParent() ? getParent() : this;
        parent->addChild(caption, kCaptionZ);
    }
    // Without a remembered user name the id stays 0 from init(), so a new player starts with no
    // server chosen.
    if (!VerifyMgr::getUserName().empty())
        m_iServerId = UserDefault::sharedUserDefault()->getIntegerForKey("server-ID");

    SystemStyle* style = ::style();
    m_pChangeLink = xLineLabel::create();
    if (m_pChangeLink) {
        addChild(m_pChangeLink);
        if (linkPlace) m_pChangeLink->setPosition(linkPlace->getPosition());
        m_pChangeLink->setStrColor(style->getColorValue(kLinkColour));
        m_pChangeLink->setStr(texts()->getCCStringByKeyChar("xDJGH", nullptr, nullptr), false);
        m_pChangeLink->setClickFun(this, callfunc_selector(AccountBeforeLoadView::selSrver));
    }
    // An id of 0 passes an empty name even if one is stored.
    chooseServer(m_iServerId, m_iServerId >= 1 ? ServerModel::storedName() : std::string());
    return true;
}

void AccountBeforeLoadView::chooseServer(int serverId, const std::string& name) {
    m_iServerId = serverId;
    m_strServerName = name;
    // Only the label is clipped; the full name is kept because prepareLogin() stores it.
    if (m_pServerLabel) m_pServerLabel->setString(ServerModel::labelText(name, m_iServerNameLimit).c_str());
}

// Handing in another button, or null, drops the earlier one as it stands: the destructor hides
// only the last.
void AccountBeforeLoadView::setReturnBackBtnPtr(XCustomButton* button) {
    m_pBackButton = button;
    if (!button) return;
    button->setVisible(true);
    button->setEnabled(true);
}

void AccountBeforeLoadView::selSrver() {
    ServerView::showOnPopupLayer();
}

void AccountBeforeLoadView::selServerCallBack(Object* server) {
    // Null or an object of another type leaves the current choice unchanged.
    auto* model = dynamic_cast<ServerModel*>(server);
    if (!model) return;
    chooseServer(model->getServerID(), model->getName());
}

int AccountBeforeLoadView::prepareLogin() {
    // An id below 1 leaves the stored server untouched, and the login still goes out with that id.
    if (m_iServerId >= 1) ServerModel::storeChosen(m_iServerId, m_strServerName);
    return m_iServerId;
}

bool AccountBeforeLoadView::acceptReply(int flag) {
    if (flag != 10000) {
        setVisible(true);
        return false;
    }
    // Accepted: the intro under the form shows its loading state while the login goes on.
    if (IntroLayer* intro = IntroLayer::onRunningScene()) intro->showLoading();
    return true;
}

void AccountBeforeLoadView::afterReply() {
    removeFromParentAndCleanup(true);
}

void AccountBeforeLoadView::toRegistration() {
    // Removal may release the last reference, so the hold keeps the form alive until the event has
    // been dispatched.
    RefPtr<AccountBeforeLoadView> hold(this);
    removeFromParentAndCleanup(true);
    GameEventListener::shareGameEventListener()->dispatcherEvent("REGIST_BEFORE_LOADING", nullptr);
}
