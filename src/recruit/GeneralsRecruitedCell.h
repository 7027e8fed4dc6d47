// GeneralsRecruitedCell: one column of the recruitment list ("GeneralsRecruitedCell.ccbi"): the offers
// at positions 2 x row + 1 and 2 x row + 2, each with picture, stars, name, career icon and its price
// (colour 28 open, 1006 short) or, locked, the position's unlock condition.
//
// A touch that began on either picture and ends on one hands that picture's offer (with "PosId") to the
// panel; a second position beyond the camp's offers shows nothing. Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

#include <functional>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class GeneralsRecruited;

class GeneralsRecruitedCell : public engine::Layer {
public:
    using Action = std::function<void(GeneralsRecruited*, engine::Dictionary*)>;

    static GeneralsRecruitedCell* create(GeneralsRecruited* panel, Action action);

    void setInfo(int row, engine::Dictionary* offers);
    // The half's offer handed to the panel, as a tap ending on its picture does (0 first, 1 second).
    void choose(int half);

    engine::Node* getHalf(int half) const { return m_halves[half].root; }
    engine::Sprite* getPicture(int half) const { return m_halves[half].picture; }
    engine::LabelTTF* getPrice(int half) const { return m_halves[half].price; }
    engine::LabelTTF* getDesc(int half) const { return m_halves[half].desc; }
    engine::Sprite* getCostIcon(int half) const { return m_halves[half].cost; }
    int getPosId(int half) const { return m_halves[half].posId; }

    // Targeted and swallowing one ahead of the panel grade (PanelTouch::follow in init).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    struct Half {
        engine::Node* root = nullptr;
        engine::Sprite* picture = nullptr;
        engine::Sprite* stars = nullptr;
        engine::LabelTTF* name = nullptr;
        engine::Sprite* cost = nullptr;
        engine::LabelTTF* price = nullptr;
        engine::Sprite* career = nullptr;
        engine::LabelTTF* desc = nullptr;
        engine::RefPtr<engine::Dictionary> offer;
        int posId = 0;
    };
    bool initView(GeneralsRecruited* panel, Action action);
    void fill(Half& half, int position, engine::Dictionary* offers);
    bool inside(const Half& half, engine::Touch* touch) const;

    engine::WeakPtr<GeneralsRecruited> m_pPanel;
    Action m_action;
    Half m_halves[2];
    engine::Node* m_pPictureFrame = nullptr;
    engine::Node* m_pTokenScale = nullptr;
    float m_careerScale = 1;
    bool m_touchOnPicture = false;
};
