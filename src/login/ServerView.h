// ServerView: the server list shown before the channel login.
//
// It asks the platform for the servers ("LoginUI.SelectServer" with the device id, "PlatformId" "4"
// and the client key), shows them two per row over the layout's list area ("ServerView.ccbi", tag 1;
// 3 visible rows, 4 on a tablet) and announces a chosen server on the event bus as
// "SELSER_SERVER_CALLBACK" (the entry as the object), then closes itself and Global's popup layer.
// Servers under maintenance, closed or congested only give their tip. A touch outside the panel closes
// it the same way without a choice; the panel claims every touch (grade-1 menu priority, swallowing).
//
// Rules:
// - A reply succeeds only on "flag" 1; any other flag shows the server's message and leaves the list
//   empty. The spinner closes on every outcome: a reply, a failed exchange, a body without a reply.
// Main thread only.
#pragma once

#include "login/views/ServerListPanel.h"

namespace engine {
class HttpResponse;
class Node;
class Touch;
class Event;
} // namespace engine

class ServerView : public ServerListPanel {
public:
    static constexpr const char* kSelectEvent = "SELSER_SERVER_CALLBACK";

    static ServerView* create();
    // The login views' server button: a fresh plain layer on the running scene as Global's popup
    // layer (an old one removed first), the panel on it, centred in the window. Null when it cannot
    // be built.
    static ServerView* showOnPopupLayer();

    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}

    void requestServerInfo();
    void servelListBack(engine::Node* sender, engine::HttpResponse* response);
    void setInfo(engine::Dictionary* reply);
    // The table over the layout's list area, its visible rows 3 (4 on the tablet).
    void initTabelView() { ServerListPanel::initTabelView(m_pListArea, m_visibleRows); }
    void selectHandler(engine::Object* entry) override;

private:
    // Removes the panel and Global's popup layer, each with clean-up.
    void closeWithLayer();

    engine::Node* m_pListArea = nullptr; // in the layout
    int m_visibleRows = 3;
};
