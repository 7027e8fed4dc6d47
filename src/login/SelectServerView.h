// SelectServerView: panel 230, the server switch of a signed-in player.
//
// Filled from the game server's 13053 reply (setInfo): the welcome line (player name, "Welcome", the
// current server's name, as rich text under the tag 3 label), the servers in the rows of the server
// list over the tag 6 area (3 visible rows), and the account button at the tag 2 node, which restarts
// the game at the intro scene whatever its label says ("loginqiehuanzhagnhaoBtn" for a bound account,
// else "loginbangdingzhagnhaoBtn").
//
// Rules:
// - Only a bound account ("isBing" 1) switches: a choice other than the current server and not
//   refused by its state sets the game controller's selected server, posts the platform login with
//   login type 5 and shows the spinner. An unbound account gets "loginqignxianbangdingtip".
// - The current server gives "selectServerIntip" whatever its state; a click is acted on only after
//   a cell selection, once.
// - A reply succeeds only on "flag" 1; otherwise the message is shown and the list stays empty, while
//   the button and the welcome line are still built. Server and player names are escaped before
//   they enter the markup.
// Main thread only.
#pragma once

#include "login/views/ServerListPanel.h"

#include <string>

namespace engine {
class Array;
class LabelTTF;
} // namespace engine
class HTMLLabelTTF;
class XButton;

class SelectServerView : public ServerListPanel {
public:
    static SelectServerView* create();
    SelectServerView();
    ~SelectServerView() override;

    bool initialization();

    virtual engine::Array* getItemList() const { return m_pItemList.get(); }
    virtual void setItemList(engine::Array* list) { m_pItemList = list; }

    void setInfo(engine::Dictionary* reply);
    void selectHandler(engine::Object* entry) override;
    void clickBtnHandler();
    // A server-switch reply ("IP", "Port", "BPort") for GameController::reLoginGame; nothing sends one.
    void switchServerBack(engine::Object* reply);

    bool getBound() const { return m_bBound; }
    const std::string& getPlayerName() const { return m_playerName; }
    int getLoginServerId() const { return m_loginServerId; }
    const std::string& getLoginServerName() const { return m_loginServerName; }
    XButton* getAccountButton() const { return m_pAccountButton; }
    HTMLLabelTTF* getWelcomeLabel() const { return m_pWelcome; }
    // The welcome line's markup.
    const std::string& getWelcomeText() const { return m_welcomeText; }

private:
    void initBtn();
    void initWelcome();
    void setServerName();
    void setPlayerName() {}

    engine::RefPtr<engine::Array> m_pItemList;
    engine::Node* m_pListArea = nullptr; // tag 6 of the layout
    engine::Node* m_pButtonPlace = nullptr;
    engine::LabelTTF* m_pLabel4 = nullptr;
    engine::LabelTTF* m_pLabel5 = nullptr;
    engine::LabelTTF* m_pLabel3 = nullptr;
    engine::LabelTTF* m_pLabel1 = nullptr;
    XButton* m_pAccountButton = nullptr; // a child
    HTMLLabelTTF* m_pWelcome = nullptr;  // a child of the tag 3 label
    bool m_bBound = false;
    std::string m_playerName;
    int m_loginServerId = 0;
    std::string m_loginServerName;
    std::string m_welcomeText;
    bool m_bBuilt = false;
};
