// NewTreasureDialog: the gem a merge or a refining gave ("NewTrDialog.ccbi"): its picture in its quality
// frame, its name with its grade and its star picture. The parts slide into place in 0.3 s (tag 0 from
// twice its x, the name, picture and frame from x = -150); the stars show once tag 0 has arrived.
//
// Rules:
// - It lives on Global's guide layer under tag 300: a new one replaces the one there; without a guide
//   layer nothing is shown.
// - It takes every touch before the panels behind it (the panel priority - 150); a touch inside its
//   layout closes it, one outside is taken and ignored.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

namespace engine {
class LabelTTF;
class Node;
class Scale9Sprite;
class Sprite;
} // namespace engine
class NewTreasureModel;

class NewTreasureDialog : public BaseView {
public:
    static constexpr int kTag = 300;
    static constexpr float kMoveTime = 0.3f;

    // Shown on the guide layer; null without one.
    static NewTreasureDialog* create(const NewTreasureModel* record);
    ~NewTreasureDialog() override;
    bool initView(const NewTreasureModel* record);
    void showStar(int stars);
    void refreshAction();
    void callback1();
    // Targeted and swallowing at the panel grade - 150 (PanelTouch::follow in init).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::Node* getRoot() const { return m_pRoot; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::Sprite* getStar() const { return m_pStar; }
    engine::Node* getSlider() const { return m_pSlide; }

private:
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pSlide = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Sprite* m_pStar = nullptr;
    engine::Scale9Sprite* m_pFrame = nullptr;
    engine::Node* m_pBox = nullptr;
    engine::Sprite* m_pPicture = nullptr;
    int m_stars = 0;
    int m_grade = 0;
    int m_gemType = 0;
};
