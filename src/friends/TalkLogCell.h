// TalkLogCell: one row of the talk log ("GeneralTalkLogCell"): the date (tag 0), the talk (tag 1) and
// the coins it earned as "+N" (tag 2, a bitmap-font label). texts is [coins, talk]; a shorter list
// leaves the missing texts empty. Main thread only.
#pragma once

#include "engine/Layer.h"

#include <string>
#include <vector>

namespace engine {
class LabelBMFont;
class LabelTTF;
} // namespace engine

class TalkLogCell : public engine::Layer {
public:
    static TalkLogCell* create();

    bool initCell(const std::string& time, const std::vector<std::string>& texts);
    void updataCell(const std::string& time, const std::vector<std::string>& texts);

    engine::LabelTTF* getTimeLabel() const { return m_pTime; }
    engine::LabelTTF* getTalkLabel() const { return m_pTalk; }
    engine::LabelBMFont* getCoinsLabel() const { return m_pCoins; }

private:
    engine::LabelTTF* m_pTime = nullptr;
    engine::LabelTTF* m_pTalk = nullptr;
    engine::LabelBMFont* m_pCoins = nullptr;
};
