// ChatIconTip: the shared tip that lists the buffs of a medal kind (commonCfg "MedalBuff"), one name a
// line on a dark background, kept inside the window and put on the top layer (tag 79799) when it has no
// parent. One for the process (Singleton<ChatIconTip>); a touch is not its business: whoever shows it
// takes it away. Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace engine {
class LayerColor;
}

class ChatIconTip : public engine::Layer {
public:
    static constexpr int kTag = 79799;
    static constexpr float kWidth = 260;
    static constexpr float kLineHeight = 24;

    ChatIconTip();
    // Builds the background (once).
    void initView();
    // The background's size for the kind shown last.
    engine::Size getSize() const;
    // Fills the tip with the buffs of kind, placed at at (its top-left corner) within the window.
    void show(int kind, const engine::Point& at);
    // Takes the tip off the screen (nothing when it is not on it).
    void closeTip();
    const std::vector<std::string>& getLines() const { return m_lines; }

private:
    engine::WeakPtr<engine::LayerColor> m_pBackground;
    std::vector<std::string> m_lines;
};
