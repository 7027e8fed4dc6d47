// FriendGeneralInfoCell: one head of a friend's generals strip ("FriendGeneralInfoCell"): the general's
// head, name and level from the friend record list's general at a position, and a selection frame with
// the selected-cell effect while chosen. Main thread only.
#pragma once

#include "engine/Object.h"
#include "ui/BaseView.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class GeneralModel;

class FriendGeneralInfoCell : public BaseView {
public:
    static FriendGeneralInfoCell* create(int index, bool flag);
    bool initView(int index, bool flag);
    void updateInfo(int index);
    void selectBg(bool selected);

    GeneralModel* getGeneral() const { return m_pGeneral.get(); }
    engine::Node* getSelectFrame() const { return m_pLogoSelectBg; }
    engine::LabelTTF* getNameLabel() const { return m_pNameText; }
    engine::LabelTTF* getLevelLabel() const { return m_pLevel; }

private:
    engine::RefPtr<GeneralModel> m_pGeneral;
    engine::Sprite* m_pSelectEffect = nullptr;
    engine::Node* m_pLogoBg = nullptr;
    engine::Node* m_pLogoSelectBg = nullptr;
    engine::Sprite* m_pLogo = nullptr;
    engine::LabelTTF* m_pNameText = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
};
