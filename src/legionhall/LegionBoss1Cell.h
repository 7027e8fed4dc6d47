// LegionBoss1Cell: one boss card of the legion boss selection ("LegionSelectBossCell.ccbi"): the boss
// general's recruit picture, its name in its quality's colour, a mark for a boss already killed
// ("alreadySkill.png") or opened ("alreadyOpen.png", "boss.plist"), and the "Open" button, which hands
// the card's index to the panel. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "ui/CellView.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class LegionBossModel;
class XButton;

class LegionBoss1Cell : public CellView {
public:
    static LegionBoss1Cell* create();
    bool initView();
    void setInfo(int index, engine::Object* target, engine::SEL_CallFuncO selector, LegionBossModel* boss);
    static void showNamecolor(engine::LabelTTF* label, int quality);
    void ClickBtn();

    engine::LabelTTF* getName() const { return m_pName; }
    engine::Sprite* getMark() const { return m_pMark; }
    XButton* getButton() const { return m_pButton; }
    // The frame the mark took last ("" when hidden) and the picture file.
    const std::string& getMarkFrame() const { return m_markFrame; }
    const std::string& getPictureFile() const { return m_picture; }

private:
    engine::Sprite* m_pPicture = nullptr;
    engine::Sprite* m_pMark = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Node* m_pButtonPlace = nullptr;
    XButton* m_pButton = nullptr;
    engine::WeakPtr<engine::Object> m_pTarget;
    engine::SEL_CallFuncO m_selector = nullptr;
    int m_index = 0;
    std::string m_markFrame;
    std::string m_picture;
    int m_nameColour = 26;
};
