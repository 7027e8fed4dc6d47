// SnatchGeneralCell: one general of a strip of generals (the legion information's bosses): so far what
// that strip needs, the general's name in the colour of its quality, dimmed while the general is not
// opened. Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {
class LabelTTF;
}

class SnatchGeneralCell : public engine::Layer {
public:
    static constexpr float kWidth = 120;
    static constexpr float kHeight = 140;

    static SnatchGeneralCell* create(int index);
    bool initWithIndex(int index);
    // Shows the general of generalType at quality; opened is the general's own switch, the rest are the
    // strip's display switches (kept for the strip that reads them).
    void setIsOpened(bool shown, int quality, int generalType, int opened, int a, int b, int c);

    int getIndex() const { return m_index; }
    int getGeneralType() const { return m_generalType; }
    int getQuality() const { return m_quality; }
    bool isGeneralOpened() const { return m_opened != 0; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }

private:
    int m_index = 0;
    int m_generalType = 0;
    int m_quality = 0;
    int m_opened = 0;
    engine::LabelTTF* m_pName = nullptr; // a child
};
