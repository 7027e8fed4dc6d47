// legionTrasureItem: one treasure box of the treasure-box panel ("LegionTrasureItem.ccbi"): its picture,
// name and cost (1 bronze, 2 silver, 3 gold; the costs are the player's blessing-cost list), drawn as
// affordable or not, a face that tells the panel of a tap and an info button that shows the box tip.
//
// Rules:
// - A cost the player's list does not hold is unknown: shown as "?" and the box counts as affordable, so
//   the request goes and the server decides.
// - A tap on an affordable box calls the panel; on another it shows "legionluckytipgongxianbuzhu".
// - Press feedback beside the face's own tap: scale 0.9 on a touch inside, back to 1.0 (with a bounce when
//   it ends inside; without when it is cancelled); it lets every touch on.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

#include <string>

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
} // namespace engine
class XCustomButton;

class legionTrasureItem : public engine::Layer {
public:
    static constexpr int kScaleTag = 1000;

    struct Kind {
        const char* nameKey;
        const char* picture;
        const char* pictureDisabled;
        int tipType;
    };
    // The kind of box type (1 to 3); null for any other.
    static const Kind* kindOf(int type);

    static legionTrasureItem* create(int type);
    bool initialization(int type);
    ~legionTrasureItem() override;

    void setDisable(bool disabled);
    int getCost() const { return m_cost; }
    int getType() const { return m_type; }
    // Whether the player's cost list holds this box's cost.
    bool isCostKnown() const;
    bool isAffordable() const { return m_isEnabled; }
    void setClickCBFun(engine::Object* target, engine::SEL_CallFuncO selector);
    void clickHandler(engine::Object* sender, unsigned int event);
    void showTip();
    // The box's name (its kind's text).
    std::string boxName() const;

    // Targeted at the panel grade - 100, not swallowing (set in init).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelTTF* getCostLabel() const { return m_pCost; }
    engine::ControlButton* getFace() const { return m_pFace; }

private:
    bool inside(engine::Touch* touch) const;
    // Runs the scale action under kScaleTag, in place of the one running.
    void scaleBy(engine::Action* action);

    engine::Node* m_pHolder = nullptr;
    engine::Node* m_pHidden[2] = {};
    engine::Sprite* m_pBox = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pCost = nullptr;
    engine::Node* m_pInfoAnchor = nullptr;
    XCustomButton* m_pInfoBtn = nullptr;
    int m_type = 0;
    int m_cost = 0;
    bool m_isEnabled = true;
    engine::ControlButton* m_pFace = nullptr;
    engine::WeakPtr<engine::Object> m_pClickTarget;
    engine::SEL_CallFuncO m_clickSelector = nullptr;
};
