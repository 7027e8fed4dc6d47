// QuickLoginView: the channel login screen, put on the intro scene when the intro hands over to the login
// road. It shows the last server the player chose (stored settings "server-ID" and "server-name"; the
// text of "xZXFWQ" when none was chosen).
//
// Its login button starts the channel SDK's login (QuickSdkController::login); the SDK's login notifier
// then posts the platform login with the stored server. The link label opens the server list on the
// popup layer; the server picked there ("SELSER_SERVER_CALLBACK") is stored under "server-ID" and
// "server-name" and shown in full. The layout "QuickLoginView.ccbi" (children 10 the link's
// place, 9 the server label, 4 the button's place) is built in code while no layout reader exists.
// Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {
class LabelTTF;
}
class XCustomButton;
class xLineLabel;

class QuickLoginView : public engine::Layer {
public:
    static constexpr int kServerNameTag = 9;

    static QuickLoginView* create();
    ~QuickLoginView() override;
    bool init() override;

    engine::LabelTTF* getServerNameLabel() const { return m_serverNameLabel; }
    XCustomButton* getLoginButton() const { return m_loginButton; }

    // The login button: the channel SDK's login.
    void clickAccountHandler(engine::Object* sender);
    // The link label: the server list.
    void selSrver();
    // The server picked in the list (a ServerModel); null is ignored.
    void selServerCallBack(engine::Object* server);

private:
    // The screen's places built by code, for a package without the layout file.
    static engine::Node* fallbackLayout();

    engine::LabelTTF* m_serverNameLabel = nullptr; // a child of the layout
    xLineLabel* m_serverLink = nullptr;            // a child of this screen
    XCustomButton* m_loginButton = nullptr;        // a child of this screen
};
