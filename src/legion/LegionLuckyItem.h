// LegionLuckyItem: one row of the treasure-box records ("LegionLuckItem.ccbi"): the time of day and who
// opened which box for what ("legionluckymiaoshu"), cut to 80 bytes on a character boundary with "...".
// Main thread only.
#pragma once

#include "core/model/LegionModel.h"
#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelTTF;
}

class LegionLuckyItem : public engine::Layer {
public:
    static constexpr std::size_t kDescBytes = 80;

    static LegionLuckyItem* create();
    bool init() override;
    void setData(const tagPlayerItem& record);
    tagPlayerItem getData() const { return m_data; }
    // The name of box type 1 to 3; empty for any other.
    static std::string getBoxName(int boxType);
    // text whole when shorter than limit bytes, else its first limit bytes followed by "...": fewer (up
    // to three) when the cut would split a UTF-8 character, exactly limit when no character starts in
    // the three bytes before it (text that is not UTF-8 there).
    static std::string cutDescription(const std::string& text, std::size_t limit = kDescBytes);

    engine::LabelTTF* getTimeLabel() const { return m_pTime; }
    engine::LabelTTF* getDescLabel() const { return m_pDesc; }

private:
    engine::LabelTTF* m_pTime = nullptr;
    engine::LabelTTF* m_pDesc = nullptr;
    tagPlayerItem m_data;
};
