// ChatIconTip: the pop-up that explains one buff kind (medal): a title (the name of the kind's last
// buff), a subtitle (the text "BuffSort_<kind>") and one line per buff of the kind (commonCfg
// "MedalBuff"), from "MedalDesc.ccbi" (1 title, 2 subtitle, 3 the line box).
//
// Rules:
// - show(kind, point) fills it and puts its lower left corner at point, first moved down by the
//   layout's height when that stays above the bottom of the screen (the tip then hangs below the point);
//   without a parent it joins the popup layer with tag 79799. Shown again while open, it refreshes in
//   place.
// - The lines stand in the line box at y = step * (i + 1), step = the box's height / (lines + 1) cut to
//   an integer, the first the lowest. Names and descriptions from the tables go into plain labels.
// - Touches (priority: the grade-1 menu priority - 1000): one that begins on the tip is claimed and
//   does nothing; one that begins elsewhere closes the tip and is not claimed, so it reaches the control
//   below.
// One for the process (Singleton<ChatIconTip>). Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "ui/BaseView.h"

#include <string>
#include <vector>

namespace engine {
class LabelTTF;
}

class ChatIconTip : public BaseView {
public:
    static constexpr int kTag = 79799;
    static constexpr int kLayoutTag = 1000;
    static constexpr int kTouchOffset = -1000;

    ChatIconTip();
    bool init() override;
    // Loads the layout (once) and switches touches on.
    void initView();
    // Reads the kind's buffs: their descriptions, the last one's name and the kind's text.
    void initData();
    // The layout's size.
    engine::Size getSize() const;
    void show(int kind, const engine::Point& point);
    // Takes the layout off and the tip off its parent.
    void closeTip();
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}

    const std::vector<std::string>& getLines() const { return m_vecInfo; }
    int getKind() const { return m_kind; }
    engine::LabelTTF* getTitle() const { return m_pTitle; }
    engine::LabelTTF* getSubtitle() const { return m_pSubtitle; }
    engine::Node* getLineBox() const { return m_pLineBox; }

private:
    void showInfo();

    engine::Node* m_pLayout = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelTTF* m_pSubtitle = nullptr;
    engine::Node* m_pLineBox = nullptr;
    int m_lineCount = 0;
    int m_kind = 0;
    std::vector<std::string> m_vecInfo;
    std::string m_kindText;
    std::string m_buffName;
};
