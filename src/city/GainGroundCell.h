// GainGroundCell: one entry icon of the main interface's entry row and of the welfare panel.
//
// An icon knows its entry type (0 to 10; also its tag in its parent), shows the picture
// "gaingound_<type + 1>.png" of "MainUI.plist" as a button, glows while something waits for the
// player behind it and opens that feature when touched:
//   0 recharge gifts (161), 1 monthly card (356), 2 sign-in (331), 3 daily tasks (169), 4 fortune (357),
//   5 drill ground (request 24001), 6 welfare panel ("SHOW_FULI_PANEL"), 7 exciting activities (359),
//   8 gallery (346), 9 online lottery (336), 10 combat pack (356); each panel opens by its catalog row
//   (the recharge gifts, the sign-in and the combat pack by name under their shared ids).
// Every touch first dispatches "CLOSE_FULI_PANEL", so an open welfare panel goes before anything opens.
// Glow styles: 0 a looping ring ("mainUI_Quan.plist"), 1 the round prompt box, which replaces the
// effect sprite. Main thread only.
#pragma once

#include "ui/BaseView.h"

namespace engine {
class Sprite;
}
class XCustomButton;

class GainGroundCell : public BaseView {
public:
    enum GlowStyle { kGlowRing = 0, kGlowBox = 1 };
    static constexpr int kEntryCount = 11;
    static constexpr int kDailyTaskType = 3;
    static constexpr int kDrillGroundType = 5;
    static constexpr int kWelfareType = 6;
    static constexpr int kDrillGroundRequest = 24001;

    static GainGroundCell* create(const engine::Size& size);
    bool initWithSize(const engine::Size& size);

    // Gives the icon its type, picture and button; mainPriority puts the button at the main
    // interface's touch priority.
    void setData(int type, bool mainPriority, int glowStyle);
    int getType() const { return m_nType; }
    bool isFlashing() const { return m_bShowing; }
    void showShanShuo(bool on);
    // The daily-task icon's exclamation mark (type 3 only).
    void showHaveRichang(bool show);
    void onClick(engine::Object* sender);
    void openYanWuChang(engine::Object* reply);

    XCustomButton* getButton() const { return m_pButton; }
    engine::Sprite* getEffectSprite() const { return m_pEffect; }

private:
    void showAct();
    void stopAct();

    engine::Size m_cellSize;
    engine::Node* m_pLayoutRoot = nullptr; // children
    engine::Node* m_pEffectMarker = nullptr;
    int m_nType = -1;
    engine::Sprite* m_pEffect = nullptr;
    XCustomButton* m_pButton = nullptr;
    bool m_bShowing = false;
    int m_nGlowStyle = kGlowRing;
};
