// CountrySelectPanel: the camp-choice scene's layer.
//
// The layout "CountrySelectPanel.ccbi" gives the map node (root tag 0: camp map places 1 to 3, badge
// places 5 to 7, map line place 9), the two halves of the gift tip (root tags 5 and 6), the join button's
// holder (root tag 7) and the title (root tag 8, tag 1). Each camp has a tappable territory picture
// ("CountrySelectPanel/ForcesMap_<n>.png"); only the selected camp's is shown, but a tap on a non-clear
// pixel of any of them selects that camp. The recommended camp (the role-creation model's RC) is
// preselected and carries an animated badge. A tap on the tip's second half opens the camp's gift
// preview; while it is open the maps and the tip take no touch.
//
// Camps are indexed 0 to 2 here and numbered 1 to 3 on the wire. JoinCamp sends 13007 with the model's
// parameters through the layer's own request helper; a join runs once at a time: further presses wait
// for its reply or the helper's time-out. The reply of a successful
// join (flag 1) is a whole login reply, handed to a new login scene; a refusal leaves the player on the
// choice to join again. Main thread only.
#pragma once

#include "engine/Layer.h"
#include "engine/Object.h"

#include <array>

namespace engine {
class Dictionary;
class LabelTTF;
class LayerColor;
class Scene;
class Sprite;
} // namespace engine
class FDPixelSprite;
class RequestDesk;
class XCustomButton;

class CountrySelectPanel : public engine::Layer {
public:
    static constexpr int kCampCount = 3;
    static constexpr int kTapSound = 22;

    static engine::Scene* scene();
    // Null when the layout or the sheet "CountrySelectPanel.plist" cannot be read.
    static CountrySelectPanel* create();
    ~CountrySelectPanel() override;
    bool init() override;

    void SelectCountry(int index);
    // A tap on a camp map; the camp number (1 to 3) in an engine integer.
    void OnBtnClick(engine::Object* camp);
    void JoinCamp();
    void OnLoginBack(engine::Object* reply);
    void callGift();
    // The gift preview's close callback.
    void updateSate();
    // The recommended camp comes with the role-creation reply, so nothing is asked here.
    void GetRecommend() {}
    // Stores a reply's "RC" and "RCKey" in the role-creation model.
    void OnGetRecommendBack(engine::Object* reply);
    // A reply's "BuildingInfo" into the building list and the free workers, its "InteractGids" into
    // the building list, as the login reads its city (LoginLayer::initCitySceneInfo).
    void initCitySceneInfo(engine::Dictionary* reply);
    // A strip of style colour 1005, as wide as the text, under the tip's second half.
    void drawUnderLine();
    engine::LayerColor* getUnderLine() const { return m_pUnderLine; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    int getSelectedCamp() const { return m_selectedCamp; }
    // The selected index as a camp number: 0 gives 1, 1 gives 2, anything else 3.
    int GetCurCamp() const { return m_selectedCamp == 0 ? 1 : m_selectedCamp == 1 ? 2 : 3; }
    bool isJoining() const;
    int getGiftType() const { return m_giftType; }
    bool isGiftOpen() const { return m_bGiftOpen; }
    FDPixelSprite* getCampMap(int index) const { return m_maps[index]; }
    engine::Sprite* getBadge() const { return m_pBadge; }
    engine::Sprite* getBadgeEffect() const { return m_pBadgeEffect; }
    engine::LabelTTF* getTipFirst() const { return m_pTipFirst; }
    engine::LabelTTF* getTipSecond() const { return m_pTipSecond; }
    XCustomButton* getJoinButton() const { return m_pJoinButton; }
    engine::Node* getLayoutRoot() const { return m_pRoot; }

    // The gift preview kind of a camp index (8, 7, 6).
    static int giftTypeOf(int index);

private:
    bool initUI();
    void RecommendEffect();
    void initTipDesc();
    void showOnlyMap(int index);

    int m_selectedCamp = 0;
    std::array<FDPixelSprite*, kCampCount> m_maps{};
    engine::Sprite* m_pBadge = nullptr;
    engine::LabelTTF* m_pTipFirst = nullptr;
    int m_giftType = 0;
    engine::Node* m_pRoot = nullptr;
    engine::LabelTTF* m_pTipSecond = nullptr;
    bool m_bGiftOpen = false;
    engine::Sprite* m_pBadgeEffect = nullptr;
    XCustomButton* m_pJoinButton = nullptr;
    engine::LayerColor* m_pUnderLine = nullptr;
    engine::RefPtr<RequestDesk> m_pDesk; // the join request
};
