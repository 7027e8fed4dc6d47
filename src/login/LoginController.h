// LoginController: the in-game server list (request 13053 into the server-selection window 230), the
// account-login (231) and registration (232) windows with their return roads, the scene changes of
// the bus events "CHANGE_SCENE" (at once) and "CHANGE_SCENE_EX" (1.5 s later, on the scene running when
// the event came), and the reader of a server list fetched from the platform web service.
//
// Rules:
// - 13053 goes through the controller's own request helper, one at a time: the spinner is up until
//   its reply, whatever the flag, or the helper's time-out; every reply reaches the window (which shows
//   a refusal itself), but only while a SelectServerView is open under 230.
// - The windows' return buttons call back into this controller (the frame's custom callback), never a
//   controller member on the window object.
// - initialization may run again (the city does so on every build): one subscription per event.
// Created on first use, lives for the process. Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"

namespace engine {
class Dictionary;
class HttpResponse;
class Node;
} // namespace engine

class BaseView;
class RequestDesk;

class LoginController : public Singleton<LoginController>, public engine::Object {
public:
    static constexpr float kChangeSceneDelay = 1.5f;

    LoginController();
    ~LoginController() override;

    void initialization() { registerEvent(); }
    void registerEvent();

    // 13053 with {"UserMac"}, the spinner, and a new server-selection window.
    void callServelList();
    void requestServeList(engine::Object*) { callServelList(); }
    void getServelListBack(engine::Object* reply);
    void showSelectServerView(engine::Dictionary* reply);
    // The return roads of the windows.
    void callBackFun(engine::Object* = nullptr);
    void showAccountLoginView(engine::Object* event);
    void showRegisteredView(engine::Object* event);
    // What follows once the catalog has framed a login window: its return button's call into this
    // controller and the registration form's set-up (event: the engine Integer 1 from the server list).
    void selectServerShown();
    void accountLoginShown();
    void registeredShown(BaseView* view, engine::Object* event);
    void backShowSelectServerView(engine::Object* = nullptr);
    void backShowAccountLoginView(engine::Object* = nullptr);

    void toChangeScene(engine::Object* params);
    void toChangeSceneEx(engine::Object* event);
    void depayChangeScene();

    // A platform reply with a server list (the HTTP road): cut, read and handed to the window.
    void servelListBack(engine::Node* sender, engine::HttpResponse* response);

private:
    engine::RefPtr<RequestDesk> m_pDesk; // the server-list request
};
