/*
 * Shows the server list with the player's binding state and sends a login to the server that is
 * picked. The layout is read on construction, while the data comes later through setInfo, which
 * fills the entries and then rebuilds the table, the account button and the welcome line from
 * them. A click in the list ends in selectHandler, which either shows a tip or starts the login
 * through GameController. A successful switch reply goes on to the controller as a small
 * dictionary of connection values.
 */
#include "login/SelectServerView.h"

#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "login/GameController.h"
#include "login/model/PlatformReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "ui/HTMLLabelTTF.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"

namespace {
constexpr int kVisibleRows = 3;

} // namespace

SelectServerView* SelectServerView::create() {
    // The constructor has already built the view, so the callback just reports whether that
    // worked.
    return engine::create<SelectServerView>([](SelectServerView* view) { return view->m_bBuilt; });
}

SelectServerView::SelectServerView() {
    m_bBuilt = initialization();
}

SelectServerView::~SelectServerView() = default;

bool SelectServerView::initialization() {
    if (!BaseView::init()) return false;
    setItemList(engine::Array::create());
    const LabelLook names{18, 32};
    const LabelLook captions{18, 26};
    if (!build({"SelectServerView",
                "ServerListView.ccbi",
                {
                    label(m_pLabel4, "4", nullptr, names),
                    label(m_pLabel5, "5", nullptr, names),
                    label(m_pLabel3, "3", nullptr, captions),
                    label(m_pLabel1, "1", "loginbiaosigaifuyichuagnjian", captions),
                    node(m_pButtonPlace, "2"),
                    node(m_pListArea, "6"),
                }}))
        return false;
    // Clears what the layout put into the labels, so no sample text shows before setInfo.
    for (engine::LabelTTF* label : {m_pLabel4, m_pLabel5, m_pLabel3})
        if (label) label->setString("");
    return true;
}

// May be called again with a newer reply. The entries are emptied first, so a failed reply drops
// the old ones, while the binding flag, player name and login server keep their earlier values.
// The table, button and welcome line are refreshed in both cases.
void SelectServerView::setInfo(engine::Dictionary* reply) {
    m_entries.clear();
    if (PlatformReply::flag(reply) == 1) {
        engine::log("申请服务器列表列表成功");
        engine::Dictionary* body = PlatformReply::body(reply);
        // A reply without a body counts as not bound.
        m_bBound = body && ReplyNumber::intOf(body, "isBing") == 1;
        m_playerName = body ? body->valueForKey("UserName")->getCString() : "";
        m_loginServerId = ReplyNumber::intOf(body, "LoginServer");
        Singleton<GameController>::instance()->setCurServerID(m_loginServerId);
        readEntries(body ? body->objectForKey("ServerList") : nullptr);
    } else {
        texts()->printMessageByServerMsg(reply);
        engine::log("申请服务器列表列表失败");
    }
    initTabelView(m_pListArea, kVisibleRows);
    initBtn();
    initWelcome();
}

void SelectServerView::initBtn() {
    // The caption depends on m_bBound, so an earlier button is removed and a new one made. Without
    // this a second setInfo would leave two buttons on top of each other.
    if (m_pAccountButton) {
        m_pAccountButton->removeFromParentAndCleanup(true);
        m_pAccountButton = nullptr;
    }
    const std::string text =
        getLanguage(m_bBound ? "loginqiehuanzhagnhaoBtn" : "loginbangdingzhagnhaoBtn", nullptr, nullptr);
    m_pAccountButton =
        XButton::create(text, this, callfunc_selector(SelectServerView::clickBtnHandler), 0, 50, 49, 1, 0);
    if (!m_pAccountButton) return;
    if (m_pButtonPlace) m_pAccountButton->setPosition(m_pButtonPlace->getPosition());
    addChild(m_pAccountButton);
}

// Looks up the name of the login server among the entries. The first match wins; without one the
// name stays empty, as it does after a failed reply.
void SelectServerView::setServerName() {
    m_loginServerName.clear();
    for (const auto& entry : m_entries)
        if (entry->getServerID() == m_loginServerId) {
            m_loginServerName = entry->getName();
            return;
        }
}

void SelectServerView::initWelcome() {
    // Has to come before the text is put together, which reads m_loginServerName.
    setServerName();
    setPlayerName();
    const int size = style()->getFontSize16();
    // Both names are data, so they are escaped: a name containing markup characters is shown as
    // typed and cannot change the rest of the line.
    m_welcomeText = texts()->getHTMLText(LanguageManager::escapeMarkup(m_playerName), 32, size) +
                    texts()->getHTMLText(getLanguage("Welcome", nullptr, nullptr), 26, size) +
                    texts()->getHTMLText(LanguageManager::escapeMarkup(m_loginServerName), 32, size);
    // The label is made once and reused, so later calls just replace its text.
    if (!m_pWelcome) m_pWelcome = HTMLLabelTTF::createUnder(m_pLabel3);
    if (m_pWelcome) m_pWelcome->setString(m_welcomeText.c_str());
}

// The tests run in a fixed order and the first that applies decides the tip. An unbound player who
// picks the current server is told about that server, not about binding; one who picks a server
// whose state refuses entry gets the state's tip. An entry with id 0 is ignored without a tip.
void SelectServerView::selectHandler(engine::Object* object) {
    ServerModel* entry = takeClick(object);
    if (!entry || entry->getServerID() == 0) return;
    if (entry->getServerID() == m_loginServerId) {
        showCentreTip("selectServerIntip");
        return;
    }
    if (const char* tip = ServerModel::refusalTipKey(entry->getState())) {
        showCentreTip(tip);
        return;
    }
    if (!m_bBound) {
        showCentreTip("loginqignxianbangdingtip");
        return;
    }
    GameController* controller = Singleton<GameController>::instance();
    // The chosen id is stored before the login is posted, so the controller already holds it when
    // the login starts.
    controller->setLoginServerId(entry->getServerID());
    // Up before the login goes out: the platform login's reply takes it down again, and so does a
    // login that cannot be sent.
    holdSpinner();
    controller->postClicked(5);
}

void SelectServerView::clickBtnHandler() {
    Singleton<GameController>::instance()->reStartGame(nullptr);
}

void SelectServerView::switchServerBack(engine::Object* reply) {
    auto* message = dynamic_cast<engine::Dictionary*>(reply);
    auto* body = message ? PlatformReply::body(message) : nullptr;
    // Stops here unless the reply is a dictionary with a body and flag 1, so a refused switch does
    // not lead to a new login.
    if (!body || PlatformReply::flag(message) != 1) return;
    // Just these three values are copied as new strings into a fresh dictionary; the rest of the
    // reply is not handed on.
    engine::Dictionary* server = engine::Dictionary::create();
    for (const char* key : {"IP", "Port", "BPort"})
        server->setObject(engine::String::create(body->valueForKey(key)->getCString()), key);
    Singleton<GameController>::instance()->reLoginGame(server);
}
