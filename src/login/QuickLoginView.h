// QuickLoginView: the channel login screen, put on the intro scene when the intro hands over to the login
// road. It shows the last server the player chose (stored settings "server-ID" and "server-name"; the
// text of "xZXFWQ" when none was chosen).
//
// So far only the screen and its server label: the server list link, the login button and the server
// choice from the list join this same class. The layout "QuickLoginView.ccbi" (children 10 the link's
// place, 9 the server label, 4 the button's place) is built in code while no layout reader exists.
// Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {
class LabelTTF;
}

class QuickLoginView : public engine::Layer {
public:
    static constexpr int kServerNameTag = 9;

    static QuickLoginView* create();
    bool init() override;

    engine::LabelTTF* getServerNameLabel() const { return m_serverNameLabel; }

private:
    static engine::Node* buildLayout();

    engine::LabelTTF* m_serverNameLabel = nullptr; // a child of the layout
};
