// GetFunctionLayer: the full-screen presentation of something the player just gained, on Global's
// guide layer under tag 998 (an earlier one is replaced): kind 1 a new general, 2 a new city function,
// 3 a general's risen stars. A darkened screen (black, alpha 110), the light turning 12 degrees a
// second, the banner bobbing 15 points in 2 s, the sparkle, the portrait or icon, the name and the stars
// popping one by one; once that has ended a tap dismisses it: the guide shade goes up over the whole
// screen, the decorations fade, and the portrait or icon flies to where the new thing lives before the
// guide goes on (the lord's menu for generals; the function's row for functions).
//
// Rules:
// - Touches one by one at -65535: a touch inside the layout's box is claimed (and, for a new general,
//   brings the lord's menu back), one outside goes on to the city. Only a claimed touch ending after
//   the entry animation dismisses.
// - Stars: the quality's count pops 0.2 s apart after the portrait's 0.2 s scale-in, the row shifted so
//   the shown stars stay centred (2: 1.5 star widths, 3: 1, 4: 0.5); then the hint pulses 0.6 s. A
//   quality of 0 enables dismissal at once.
// - A function id outside the table (8, 1004, 20, 40, 114, 1001, 1, 4, 105, 10, 110, 14) is dismissed at
//   once (logged) with the guide shade taken down, never left dark over the city.
// Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"

#include <string>

namespace engine {
class FiniteTimeAction;
class LabelTTF;
class Sprite;
} // namespace engine

class GetFunctionLayer : public engine::Layer {
public:
    static constexpr int kTag = 998;
    static constexpr int kTouchPriority = -65535;

    // Null without a guide layer.
    static GetFunctionLayer* create(int kind);
    bool initView(int kind);

    void setGeneralinfo(int generalType);
    void setGetFunc(int funcId, const std::string& functionName);
    void setRisingStar(int generalType);

    int getKind() const { return m_kind; }
    int getGeneralType() const { return m_generalType; }
    int getStarCount() const { return m_starCount; }
    bool canDismiss() const { return m_canDismiss; }
    engine::Sprite* getIcon() const { return m_pIcon; }
    engine::Node* getStar(int n) const { return n >= 1 && n <= 5 ? m_pStars[n - 1] : nullptr; }
    engine::Node* getNewStar(int n) const { return n >= 1 && n <= 5 ? m_pNewStars[n - 1] : nullptr; }
    engine::Node* getOldStar(int n) const { return n >= 1 && n <= 5 ? m_pOldStars[n - 1] : nullptr; }
    engine::Node* getStarRow() const { return m_pStarRow; }
    float getMargin() const { return m_margin; }
    // Where a flight to anchor (1 task panel's bottom-left, 2 task button's bottom-right, 3 none, 4 the
    // chest) ends, shifted left by the margin.
    engine::Point anchorPoint(int anchor) const;
    // The function's icon flies to the anchor (1.2, 1.35 and back to 1 on the way), fades and runs opener.
    void jumpToLeftOrRightBottom(int anchor, engine::SEL_CallFunc opener);
    // Whether a function id has a row of the dismissal table.
    static bool hasFunctionRow(int funcId);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Animation callbacks.
    void showStar();
    void showTohelp();
    void showTohelp1();
    void setTouchEnable();
    void stopAllActionsCallBack();
    void generalArrived();
    void functionArrived();

private:
    void setStarVisible(int quality);
    // The general's name in the colour of m_starCount's quality and its portrait, shrunk to nothing
    // for the pop, the stars to light counted from the first.
    void showGeneralFace(int generalType);
    void restoreRoleMenu();
    void popIcon(engine::FiniteTimeAction* after);
    void pulse(engine::Node* hint);
    void runOpener();

    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pLight = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    engine::Node* m_pBanner = nullptr;
    engine::Sprite* m_pBannerPicture = nullptr;
    engine::Sprite* m_pSparkle = nullptr;
    engine::Node* m_pStarGroup = nullptr;
    engine::Node* m_pTapHint = nullptr;
    engine::Node* m_pStarRow = nullptr;
    engine::Node* m_pStars[5] = {};
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pFuncName = nullptr;
    engine::Sprite* m_pOpenHint = nullptr;
    engine::Node* m_pRising = nullptr;
    engine::Node* m_pRisingTen = nullptr;
    engine::Node* m_pOldStars[5] = {};
    engine::Node* m_pNewStars[5] = {};
    engine::Node* m_pRisingZero = nullptr;
    bool m_canDismiss = false;
    int m_starIndex = 0;
    int m_kind = 0;
    int m_starCount = 0;
    int m_funcId = 0;
    int m_generalType = 0;
    engine::Point m_iconHome;
    float m_margin = 0;
};
