// RequestDesk: the request helper. It sends its owner's requests to the game server, one at a time, and
// keeps the key of every one it sent, so that its owner can forget them all when it closes and no late
// reply reaches an owner that has gone. Panels own one through BaseView (request, send,
// forgetRequests); a layer that is not a panel (the main interface, a scene's layer) owns one of its own.
//
// Rules:
// - request(type, params, handler, options): false (nothing sent) while a request is under way or when
//   nothing could leave. Until the reply, a refusal or the time-out (BaseView::requestTimeout(), counted
//   from the send): the button is off, the shield swallows touches and, with options.spinner, the loading
//   spinner is up.
// - options.stores: the reply is what writes the server's change (gold, goods, counts, a claim, an end
//   time) into the player's records, so nothing may drop it. Until the reply, a refusal or the time-out
//   the screen takes no touch at all (no close, no cancel, no tab, no touch outside): the top layer holds
//   every touch by a count of the request's own (Global::holdTopTouch), which no other end lifts (the
//   spinner's close, an effect's end, a panel switching the top layer off, another request's unlock).
//   Nothing is drawn for it in its first CitySocket::kLoadingDelay seconds; still out then, it holds a
//   count of the loading spinner, which the connection's own spinner going with another reply leaves up,
//   until the request ends. Sent alongside, it holds the same for itself, beside the request under way.
//   After the time-out a close or a tab switch can drop a late reply again: a tab page whose charged
//   reply would then be lost keeps it across the switch or asks again for what it shows when shown.
//   A shield that is the top layer (options.shield = global()->getTopLayer()) holds it the same way.
// - A request sent alongside (options.alongside: a query an owner makes beside its actions, such as the
//   counts a page loads as it opens) goes even while another is under way and is not under way itself:
//   it never keeps another from going. It has its own time-out all the same, which ends whatever it
//   holds (its spinner) and runs options.failed.
// - options.battle: on the battle connection, which keeps no keys and shows a refusal itself (so the
//   desk says nothing more); the desk's going drops the reply all the same.
// - A reply succeeds only when NetReply says so: the handler runs on the owner, or on options.target
//   (a list's row asking through its panel; held weakly: a row that has gone gets nothing, and its
//   reply still ends the request, so the desk takes requests again). Any other reply is refused: the
//   player sees the server's message as a toast that fades in options.refusalFade seconds (unless
//   options.quiet), then options.refused runs.
// - How an owner learns that its request ended without a success: options.failed runs exactly once for
//   it, on the owner or options.target, when it is refused (after options.refused, with the reply), when
//   its time-out comes, or when nothing left (at once, before request returns false: a request refused
//   because another is under way counts). At the time-out and for nothing sent it gets a stand-in reply
//   with no "flag" and the request's options.data as "XcustomData", so what the request was for travels
//   with it. An owner that changes what the player can do before it sends undoes it there; it makes the
//   change before calling request.
// - A reply after the time-out is still handled: a success runs the handler (the request was real); a
//   refusal shows and runs options.refused as any refusal does, but not options.failed again.
// - battleLogin(handler, options): the battle server's login (10008) on the battle connection as the
//   request under way, one at a time like any other: false (nothing waited for) while another is under
//   way or when the battle server is out of reach. It ends by its reply or by the time-out, which ends it
//   as a refusal does: options.refused runs with no reply. A reply after the time-out is still handled:
//   a success runs the handler (the login went through), a refusal runs nothing more.
// - options.data stays with the connection and comes back in the reply as "XcustomData"; the battle
//   login's reply, which the connection sends back without it, gets it from the desk.
// - forget() hands every key to the connection to forget and ends every request (the owner moves on and
//   is told nothing more); so does the destructor. The owner is held weakly.
// - A tab window that takes a page off and keeps it (xTab) wants the page told: while a TellOnForget
//   stands, forget() also ends every request still out as its time-out would, options.failed running once
//   with the stand-in, after the keys are gone (so a late reply reaches nothing), so that the page gives
//   back what it changed before the send and can ask again when it is shown.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Object.h"
#include "ui/LoadingView.h"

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
    engine::Object* data = nullptr;          // rides with the request, back in the reply as "XcustomData"
    bool alongside = false;                  // goes beside the request under way (see the rules)
    float refusalFade = 0.2f;                // the fade-out of a refusal's toast, in seconds
    bool battle = false;                     // on the battle connection (see the rules)
    engine::Object* target = nullptr;        // the handlers run on it instead of the owner (held weakly)
    engine::SEL_CallFuncO failed = nullptr;  // called once when the request ends without a success
    bool stores = false;                     // the reply writes what the server changed (see the rules)
};

class RequestDesk : public engine::Object {
public:
    explicit RequestDesk(engine::Object* owner);
    ~RequestDesk() override;

    bool request(int type, engine::Dictionary* params, engine::SEL_CallFuncO handler,
                 const RequestOptions& options = {});
    bool isPending() const { return m_pRequest != nullptr; }
    bool battleLogin(engine::SEL_CallFuncO handler, const RequestOptions& options = {});
    // Whether the request under way is a battle login.
    bool isLoggingIn() const;
    // Sends through the game-server connection and keeps the returned key (empty ones too).
    void send(int type, engine::Object* target, engine::SEL_CallFuncO selector, engine::Dictionary* params,
              engine::Object* data);
    // Forgets the callbacks of every request sent; the one under way ends, and a held spinner goes.
    void forget();
    // While it stands, the desk's forget() tells each request's owner (see the rules).
    class TellOnForget {
    public:
        explicit TellOnForget(RequestDesk* desk);
        ~TellOnForget();
        TellOnForget(const TellOnForget&) = delete;
        TellOnForget& operator=(const TellOnForget&) = delete;

    private:
        engine::RefPtr<RequestDesk> m_pDesk;
        bool m_before;
    };
    // The spinner for a wait that is not a game-server request (a platform login): one count of the
    // loading spinner while held; holding twice holds once. forget() and the destructor release it.
    void holdSpinner();
    void releaseSpinner();
    // Whether the desk's hold is still counted (a close by hand ends every hold).
    bool holdsSpinner() const;
    const std::vector<std::string>& getPendingKeys() const { return m_pendingKeys; }

    // Shows the server's message of a refused reply as a toast fading over fadeSeconds (nothing for a
    // reply that is not a dictionary).
    static void showRefusal(engine::Object* reply, float fadeSeconds = kRefusalFadeSeconds);
    static constexpr float kRefusalFadeSeconds = 0.2f;
    // Whether a reply handed to options.failed is the stand-in (its time-out came, or nothing left)
    // rather than the server's refusal: a dictionary without "flag".
    static bool isStandIn(const engine::Object* reply);

private:
    friend class PanelRequest;
    // The request made under way (unless alongside); null when the owner has gone or another is under way.
    engine::RefPtr<PanelRequest> begin(engine::SEL_CallFuncO handler, const RequestOptions& options);
    // Kept until its reply; its time-out starts.
    void sent(const engine::RefPtr<PanelRequest>& request);
    // Nothing left: the request ends and its owner is told.
    void notSent(PanelRequest* request);
    void endRequest(PanelRequest* request);
    // A request's time-out: the desk takes requests again; the request stays for a late reply.
    void timedOut(PanelRequest* request);
    // Tells the owner (or target) that a request that could not even begin did not go.
    void refuseToBegin(const RequestOptions& options);

    engine::WeakPtr<engine::Object> m_pOwner;
    std::vector<std::string> m_pendingKeys;
    engine::RefPtr<PanelRequest> m_pRequest;              // the one under way
    std::vector<engine::RefPtr<PanelRequest>> m_requests; // every one not yet answered
    LoadingView::Count m_spinner;
    bool m_tellOnForget = false;
};
