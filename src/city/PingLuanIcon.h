// PingLuanIcon: the main interface's entry to the pacification fight ("PingLuanIcon.ccbi": the button's
// holder is root tag 1, the text label root tag 2).
//
// The fight's state lives in PlayerInfo (fight state, period end, finished, guide passed). The icon
// asks the server for it with 91017 when it knows nothing, and again when a running period ends;
// push "219" (lister) starts a period. Its line of text names the state, never the countdown; the
// button zooms while the fight is on; the icon shows only within the last 1800 s of the period.
//
// Rules:
// - Only a reply with "flag" 1 changes the fight's state, late or not; any end of the request clears
//   the pending flag. A refused, unanswered or unsent request also forgets that anything was received,
//   so the next second asks again.
// - A hidden icon takes no touch: the button is disabled with the visibility, and openView checks it.
// - Subscriptions ("219", "PINGLUAN_RESTETSTATE") go with the icon; the request goes through the panel's
//   request helper (a refusal shows nothing), so a reply after the icon is gone reaches nobody.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

namespace engine {
class LabelTTF;
}
class ZoomEffectButton;

class PingLuanIcon : public BaseView {
public:
    static constexpr int kRequestType = 91017;
    static constexpr int kShowWithin = 1800;
    static constexpr int kGuideLevel = 14;

    static PingLuanIcon* create();
    bool init() override;
    void setVisible(bool visible) override;

    // The main interface's one-second refresh.
    void updateTime();
    void requestInfo();
    // The accepted reply; any other (refused quietly) forgets what was known.
    void onRequestInfo(engine::Object* reply);
    void onRequestRefused(engine::Object* reply);
    // Push "219": a period starts, ending at body "EndTime" (server seconds).
    void lister(engine::Object* message);
    // "PINGLUAN_RESTETSTATE": forget what is known, so the next refresh asks again.
    void resetState(engine::Object* object);
    void openView(engine::Object* sender);

    bool isPending() const { return m_bPending; }
    bool isReceived() const { return m_bReceived; }
    engine::LabelTTF* getLabel() const { return m_pLabel; }
    ZoomEffectButton* getButton() const { return m_pButton; }

private:
    void showText(const char* key, int colour);

    engine::LabelTTF* m_pLabel = nullptr; // children of the layout tree
    ZoomEffectButton* m_pButton = nullptr;
    bool m_bPending = false;
    bool m_bReceived = false;
};
