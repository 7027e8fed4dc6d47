// BaseView: the base of every panel: a layer with its return-view record (ViewBase), requests sent to the
// game server through its request helper (RequestDesk), which keeps their callback keys, and
// forgetRequests(), which drops every callback still pending so that no late reply reaches a panel that
// has gone. Also text look-ups, the return road and the panel manager's hooks: update (ignored here) and
// showTip (0 here; non-zero vetoes a close).
//
// Rules:
// - Every key send gets back is kept, empty ones too, in sending order; forgetRequests() hands each to the
//   connection to forget and empties the list, so a second call does nothing. The destructor forgets
//   them too, so a panel destroyed without being closed leaves no callback behind.
// - returnPreView() with a return view id of 1 or more closes this panel through the panel manager and
//   asks the city hub for the return target: (0, returnViewId, returnArg1, 1, no object) when returnArg1
//   is 1 or more, else (0, returnViewId, returnArg1, returnArg2, obj). A panel that vetoes the close
//   (showTip) stays open and the hub is not asked: nothing opens over it. The hub sits above this layer;
//   it is asked through its port (cityPort().openViewByViewId, core/CityPort.h).
// The panel toolkit (BaseView_toolkit.cpp), the one way panels do what they all do:
// - build(layout): reads the layout file, sizes the panel, binds and styles the rows (ui/PanelLayout.h).
// - setPanelTouch(mode): none, modal at the panel's priority (every touch that begins is claimed),
//   modal with a touch that begins outside the panel closing it at once (ModalCloseOutside), modal
//   with a touch that began or ends outside the close frame (setCloseFrame; the panel itself when none
//   is named), both tested as the frame's bounding box in its parent's space, closing it when it ends
//   (ModalCloseOutsideFrame), or modal with every touch closing it when it ends (ModalCloseOnTap).
//   Closing is closePanel.
// - on(event, handler): a bus subscription owned by the panel, dropped when it goes.
// - request(type, params, handler, options): one request at a time; the button (if any) is off, the
//   shield (if any) swallows touches and the spinner (options.spinner) is up until the reply, a refusal
//   or the time-out (requestTimeout(), 30 s unless VELMO_REQUEST_TIMEOUT says otherwise); the handler
//   runs only on success (NetReply). A refusal shows the server's message (unless options.quiet), then
//   options.refused runs. A reply after the time-out is still handled: the request was real.
//   A query sent alongside (options.alongside) goes beside the request under way and never blocks one.
// - battleLogin(handler, options): the battle server's login as such a request; its time-out ends it as
//   a refusal does, and a late success still runs the handler (RequestDesk::battleLogin).
// - text(key, values) and toast(key, values): the language table's text with "{S0}", "{S1}"... filled.
// - closePanel(): through the panel manager when it tracks this panel, else off its parent.
// - Another panel opens by view id only: panels()->open(viewId, args) (ui/PopUpViewManager.h).
// The panel manager opens and closes panels; a BaseView never adds itself. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Dictionary.h"
#include "engine/Layer.h"
#include "ui/RequestDesk.h"
#include "ui/ViewBase.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace engine {
class Array;
}
struct PanelLayout;

enum class PanelTouchMode { None, Modal, ModalCloseOutside, ModalCloseOutsideFrame, ModalCloseOnTap };

class BaseView : public engine::Layer {
public:
    BaseView();
    ~BaseView() override;
    bool init() override;

    virtual ViewBase* getViewBaseInfo() const { return m_pViewBaseInfo.get(); }
    virtual void setViewBaseInfo(ViewBase* info);
    using engine::Layer::update;
    virtual void update(engine::Object* object) {}
    // Forgets the callbacks of every request this panel sent (it does not close the panel: closePanel).
    void forgetRequests();
    // The panel's close, run when its frame closes (closePanel or the manager closing its id) and by a
    // tab window on the page it leaves: the requests are forgotten. An override runs this one too, unless
    // the panel keeps its replies on purpose (a page only switched away from).
    virtual void close() { forgetRequests(); }
    // A tab window takes this page off and keeps it: close() runs, and each request it forgets tells the
    // page through its failed handler with the stand-in reply (RequestDesk::TellOnForget), so that the
    // page gives back what it changed before the send; the page asks again when it is shown.
    void closeAsLeftPage();
    // Sends through the game-server connection and keeps the returned key (empty ones too).
    virtual void send(int type, engine::Object* target, engine::SEL_CallFuncO selector,
                      engine::Dictionary* params, engine::Object* data);
    // The key's text, every placeholder of the first array replaced by the value of the second; the key
    // itself when the table has no text for it.
    virtual std::string getLanguage(const std::string& key, engine::Array* placeholders,
                                    engine::Array* values);
    // The same text as characters of an auto-released engine string: valid until the end of the
    // current frame, so a caller that keeps it copies it.
    virtual const char* getLanguageChar(const char* key, engine::Array* placeholders, engine::Array* values);
    virtual int getReturnViewId() const;
    // The first argument is this panel's own view id.
    virtual void setReturnViewId(int viewId, int returnViewId, int returnArg1, int returnArg2,
                                 engine::Object* obj);
    // Closes this panel and reopens the return target through the city hub (see the rules above).
    virtual void returnPreView();
    // Non-zero keeps the panel open when the panel manager is asked to close it.
    virtual int showTip() { return 0; }

    const std::vector<std::string>& getPendingKeys() const { return m_pDesk->getPendingKeys(); }

    // --- the toolkit ---------------------------------------------------------------------------------
    // The layout's root, added at (0, 0) with the panel taking its size; null (logged) when the file
    // cannot be read.
    engine::Node* build(const PanelLayout& layout);
    void setPanelTouch(PanelTouchMode mode, int priorityOffset = 0);
    PanelTouchMode getPanelTouch() const { return m_touchMode; }
    // The node whose bounding box ModalCloseOutsideFrame tests; a node of the panel's own tree.
    void setCloseFrame(engine::Node* frame) { m_pCloseFrame = frame; }
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void on(const char* event, engine::SEL_CallFuncO handler);
    // False (nothing sent) while a request is under way or when nothing could leave.
    bool request(int type, engine::Dictionary* params, engine::SEL_CallFuncO handler,
                 const RequestOptions& options = {});
    bool isRequestPending() const { return m_pDesk->isPending(); }
    // The battle server's login as the request under way (RequestDesk::battleLogin).
    bool battleLogin(engine::SEL_CallFuncO handler, const RequestOptions& options = {}) {
        return m_pDesk->battleLogin(handler, options);
    }
    bool isBattleLoginPending() const { return m_pDesk->isLoggingIn(); }
    // The spinner for a wait that is not a game-server request (RequestDesk::holdSpinner).
    void holdSpinner() { m_pDesk->holdSpinner(); }
    void releaseSpinner() { m_pDesk->releaseSpinner(); }
    std::string text(const std::string& key, std::initializer_list<std::string> values = {}) const;
    void toast(const std::string& key, std::initializer_list<std::string> values = {}) const;
    virtual void closePanel();

    static float requestTimeout();
    // Tests; 0 or less restores the setting.
    static void setRequestTimeout(float seconds);

private:
    engine::RefPtr<ViewBase> m_pViewBaseInfo;
    engine::RefPtr<RequestDesk> m_pDesk;
    PanelTouchMode m_touchMode = PanelTouchMode::None;
    bool onCloseFrame(engine::Touch* touch) const;
    engine::Node* m_pCloseFrame = nullptr;
    bool m_bTouchBeganInFrame = false;
    std::vector<std::string> m_events;
};
