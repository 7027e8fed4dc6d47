// AcademyItem: one technology icon of the academy list ("AcademyItem.ccbi"): the picture (grey while
// the technology cannot be studied), the level mark and the name, with a selection button laid over the
// frame that reports the click to the list.
//
// Open: the academy level reaches the level-1 row's need. Touches: targeted at -128, not swallowing; it
// claims those that begin on it, and they go on to the selection button. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Control.h"
#include "ui/NodeProperty.h"

class AcademyItemModel;
class XCustomButton;
namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class AcademyItem : public engine::Control {
public:
    static AcademyItem* create(AcademyItemModel* model, int academyLevel, engine::Object* target,
                               engine::SEL_CallFuncO selector);

    bool isOpen() const;
    AcademyItemModel* getInfo() const { return m_pModel; }
    XCustomButton* getSelectButton() const { return m_pSelect; }
    // The layout's icon, level mark and name.
    VELMO_NODE_PROPERTY(engine::Sprite, bgLogo, m_pIcon)
    VELMO_NODE_PROPERTY(engine::Sprite, levelLogo, m_pLevelMark)
    VELMO_NODE_PROPERTY(engine::LabelTTF, nameText, m_pName)
    // The academy level the technology's first level needs (0 without a row).
    int neededAcademyLevel() const;

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    bool initItem(AcademyItemModel* model, int academyLevel, engine::Object* target,
                  engine::SEL_CallFuncO selector);
    void setLogo();
    void setLevel();
    void setName();

    AcademyItemModel* m_pModel = nullptr; // held by the list's items
    int m_academyLevel = 0;
    engine::LabelTTF* m_pName = nullptr;
    engine::Node* m_pFrame = nullptr;
    engine::Sprite* m_pLevelMark = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    engine::Node* m_pIconFrame = nullptr;
    XCustomButton* m_pSelect = nullptr;
};
