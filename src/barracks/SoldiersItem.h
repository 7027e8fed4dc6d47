// SoldiersItem: one soldier type of the barracks list ("SoldiersItem.ccbi"): its picture (grey while the
// building is below the type's open level), level badge, name (a warning colour while locked) and a
// hidden touch button that reports to the list panel. It registers its own touches (claiming a touch
// inside it, not swallowing). Main thread only.
#pragma once

#include "engine/Control.h"
#include "ui/NodeProperty.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
struct tagSOLDIERSINFO;
class XCustomButton;

class SoldiersItem : public engine::Control {
public:
    // record: not owned; action: the panel's handler, called with the touch button as sender.
    static SoldiersItem* create(const tagSOLDIERSINFO* record, int buildingLevel, engine::Object* target,
                                engine::SEL_CallFuncO action);
    bool initialization(const tagSOLDIERSINFO* record, int buildingLevel, engine::Object* target,
                        engine::SEL_CallFuncO action);
    ~SoldiersItem() override;

    const tagSOLDIERSINFO* getSoldiersInfo() const { return m_pRecord; }
    int getOpenLevel() const { return m_openLevel; }
    bool isLocked() const { return m_buildingLevel < m_openLevel; }
    using engine::Control::update;
    void update() {}
    void setLogo();
    void resetLevel(int level);
    void resetState(const std::string& text);
    void setName();
    static std::string getLevelURL(int level) { return "Level3_" + std::to_string(level) + ".png"; }
    // Nothing to release: the parts go with the item.
    void close() {}

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    XCustomButton* getTouchButton() const { return m_pButton; }
    VELMO_NODE_PROPERTY(engine::Sprite, levelLogo, m_pLevel)
    VELMO_NODE_PROPERTY(engine::LabelTTF, stateText, m_pState)
    VELMO_NODE_PROPERTY(engine::LabelTTF, nameText, m_pName)
    // Nothing in the item fills it.
    VELMO_NODE_PROPERTY(engine::Sprite, markSprite, m_pMark)
    engine::Sprite* getPicture() const { return m_pPicture; }

private:
    const tagSOLDIERSINFO* m_pRecord = nullptr;
    int m_buildingLevel = 0;
    int m_openLevel = 0;
    engine::Node* m_pFrame = nullptr;
    engine::RefPtr<engine::Sprite> m_pLevel;
    engine::RefPtr<engine::LabelTTF> m_pState;
    engine::RefPtr<engine::LabelTTF> m_pName;
    engine::RefPtr<engine::Sprite> m_pMark;
    engine::Sprite* m_pPicture = nullptr;
    engine::Node* m_pPlace = nullptr;
    XCustomButton* m_pButton = nullptr;
};
