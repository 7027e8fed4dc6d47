// AccountBeforeLoadView: the account login form over the intro scene, before any login (tag 55 of the
// running scene, "AccountBeforeView.ccbi"), with its own choice of game server: child 9 shows the
// chosen server's name (clipped to 15 characters; the text of "xZXFWQ" when none is chosen), child 10
// holds the link that opens the server picker. A login with a chosen server stores its full name and
// id ("server-name", "server-ID") before the request goes out.
//
// On a reply other than 10000 the form shows again for another try; on 10000 it removes itself. An
// outside back button handed in is shown while the form lives and handed back hidden and disabled.
// The change-server link opens the server list on a fresh pop-up layer; the server picked there
// ("SELSER_SERVER_CALLBACK") becomes the form's choice. Main thread only.
#pragma once

#include "login/AccountForm.h"

class XCustomButton;
class xLineLabel;

class AccountBeforeLoadView : public AccountForm {
public:
    static constexpr int kServerNameLimit = 15;

    static AccountBeforeLoadView* create();
    AccountBeforeLoadView();
    ~AccountBeforeLoadView() override;
    bool init() override;
    bool initialization();

    void setReturnBackBtnPtr(XCustomButton* button);
    // The change-server link: the server list on a fresh pop-up layer.
    void selSrver();
    // "SELSER_SERVER_CALLBACK": the picked server.
    void selServerCallBack(engine::Object* server);
    // The picked server's id and full name: the label shows the name clipped.
    void chooseServer(int serverId, const std::string& name);

    int getServerId() const { return m_iServerId; }
    engine::LabelTTF* getServerLabel() const { return m_pServerLabel; }

private:
    engine::Node* makeButton(bool login) override;
    int prepareLogin() override;
    bool acceptReply(int flag) override;
    void afterReply() override;
    void toRegistration() override;

    engine::WeakPtr<XCustomButton> m_pBackButton;
    engine::LabelTTF* m_pServerLabel = nullptr;
    xLineLabel* m_pChangeLink = nullptr;
    int m_iServerId = 0;
    int m_iServerNameLimit = kServerNameLimit;
    std::string m_strServerName; // the full name; the label may show it clipped
};
