// AdjustSoldierCell: one soldier type's row in the soldier assignment panel: picture, class, name and
// level, the selection highlight and a look button that hands the row's type, level, index and the
// button's world position to its owner.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

class SoldierBase;
class XCustomButton;

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class AdjustSoldierCell : public engine::Layer {
public:
    static AdjustSoldierCell* create(int row);

    void updatefreeNumNameLevel(int row, SoldierBase* record);
    void setIsSelected(bool selected);
    bool isSelected() const;
    void setObjectBack(engine::Object* target, engine::SEL_CallFuncO selector, int soldierType,
                       int soldierLevel, int row);
    // The look button's action.
    void CheckSoldierInfo();

    engine::LabelTTF* getNameLabel() const { return m_pName; }

private:
    bool initView(int row);

    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pHighlight = nullptr;
    engine::Sprite* m_pPicture = nullptr;
    engine::LabelTTF* m_pClass = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Node* m_pPictureFrame = nullptr;
    engine::Node* m_pLookPlace = nullptr;
    engine::Node* m_pMarker = nullptr;
    XCustomButton* m_pLook = nullptr;
    engine::Callback<engine::SEL_CallFuncO> m_back;
    int m_soldierType = 0;
    int m_soldierLevel = 0;
    int m_row = 0;
};
