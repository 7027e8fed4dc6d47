// SnatchGeneralCell: one general of a list ("snatchgeneralcell.ccbi", by tag): a circular portrait on a
// background of the general's quality, the name in the quality's colour, an optional count and the mark
// of a boss already opened. The legion boss list builds one per row.
//
// Rules:
// - Qualities 1 to 5 pick the background and the name colour (1001 to 1005); another quality changes
//   neither.
// - A general type below 1 hides the name and shows no portrait.
// - An unavailable general: the grey portrait on "icon_ash.png", no count whatever countHidden says.
// - alreadyOpened 0 leaves the mark as the layout has it.
// Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class SnatchGeneralCell : public engine::Layer {
public:
    static constexpr int kEffectTag = 100;

    ~SnatchGeneralCell() override;
    static SnatchGeneralCell* create(int index);
    bool initView(int index);
    void setIsOpened(bool shown, int quality, int generalType, int alreadyOpened, int available,
                     int countHidden, int count);
    void updateGenerallogo(int generalType, int available, int countHidden, int count);
    void SelectedEffect();
    void removeEffects();

    engine::Sprite* getBackground() const { return m_pBg; }
    engine::Sprite* getPortrait() const { return m_pLogo; }
    engine::LabelTTF* getName() const { return m_pName; }
    engine::Sprite* getOpenedMark() const { return m_pOpened; }
    engine::Node* getCountBackground() const { return m_pCountBg; }
    engine::LabelTTF* getCount() const { return m_pCount; }

private:
    engine::Sprite* m_pBg = nullptr;
    engine::Sprite* m_pLogo = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Node* m_pFrame = nullptr;
    engine::Sprite* m_pOpened = nullptr;
    engine::Node* m_pCountBg = nullptr;
    engine::LabelTTF* m_pCount = nullptr;
};
