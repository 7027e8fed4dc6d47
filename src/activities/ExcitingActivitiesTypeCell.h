// ExcitingActivitiesTypeCell: one row of the server-opening activities' list
// ("ExcitingActivitiesTypeCell.ccbi": background 1, highlight 2, name 3): the activity's name, colour 44
// and the highlight while chosen, else colour 45. Main thread only.
#pragma once

#include "ui/CellView.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class ExcitingActivitiesTypeCell : public CellView {
public:
    static ExcitingActivitiesTypeCell* create();
    bool initView();
    void setInfo(int position);
    void setSelected(bool on);
    bool isSelected() const { return m_bSelected; }
    engine::LabelTTF* getNameLabel() const { return m_pNameLabel; }

private:
    engine::Sprite* m_pSelectedSprite = nullptr;
    engine::Sprite* m_pBgSprite = nullptr;
    engine::LabelTTF* m_pNameLabel = nullptr;
    bool m_bSelected = false;
};
