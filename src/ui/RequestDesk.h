// RequestDesk: the request helper. It sends its owner's requests to the game server, one at a time, and
// keeps the key of every one it sent, so that its owner can forget them all when it closes and no late
// reply reaches an owner that has gone. Panels own one through BaseView (request, send,
// forgetRequests); a layer that is not a panel (the main interface, a scene's layer) owns one of its own.
//
// Rules:
// - request(type, params, handler, options): false (nothing sent) while a request is under way or when
//   nothing could leave. Until the reply, a refusal or the time-out (BaseView::requestTimeout()): the
//   button is off, the shield swallows touches and, with options.spinner, the loading spinner is up.
// - A reply succeeds only when NetReply says so: the handler runs on the owner. Any other reply is
//   refused: the player sees the server's message (unless options.quiet), then options.refused runs.
// - A reply after the time-out is still handled: the request was real.
// - forget() hands every key to the connection to forget and ends the request under way; so does the
//   destructor. The owner is held weakly.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace engine {
class Dictionary;
class Layer;
} // namespace engine
class PanelRequest;
class XButton;
class XCustomButton;

struct RequestOptions {
    XCustomButton* button = nullptr;         // off until the request ends
    engine::SEL_CallFuncO refused = nullptr; // called with any reply that is not a success
    engine::Layer* shield = nullptr;         // its touch handling on until the request ends
    XButton* textButton = nullptr;           // a text button, off until the request ends
    bool spinner = false;                    // the loading spinner up until the request ends
    bool quiet = false;                      // a refusal shows nothing (the owner says it itself)
};

class RequestDesk : public engine::Object {
public:
    explicit RequestDesk(engine::Object* owner);
    ~RequestDesk() override;

    bool request(int type, engine::Dictionary* params, engine::SEL_CallFuncO handler,
                 const RequestOptions& options = {});
    bool isPending() const { return m_pRequest != nullptr; }
    // Sends through the game-server connection and keeps the returned key (empty ones too).
    void send(int type, engine::Object* target, engine::SEL_CallFuncO selector, engine::Dictionary* params,
              engine::Object* data);
    // Forgets the callbacks of every request sent; the one under way ends, and a held spinner goes.
    void forget();
    // The spinner for a wait that is not a game-server request (a platform login): one count of the
    // loading spinner while held; holding twice holds once. forget() and the destructor release it.
    void holdSpinner();
    void releaseSpinner();
    const std::vector<std::string>& getPendingKeys() const { return m_pendingKeys; }

    // Shows the server's message of a refused reply (nothing for a reply that is not a dictionary).
    static void showRefusal(engine::Object* reply);

private:
    friend class PanelRequest;
    void endRequest(PanelRequest* request);
    void onTimeout(float dt);

    engine::WeakPtr<engine::Object> m_pOwner;
    std::vector<std::string> m_pendingKeys;
    engine::RefPtr<PanelRequest> m_pRequest;              // the one under way
    std::vector<engine::RefPtr<PanelRequest>> m_requests; // every one not yet answered
    bool m_spinnerHeld = false;
};
