// NewCityLayer: the city map, a scrollable and zoomable picture of the player's city (or of a friend's
// city during a visit, made with the main-city flag off) on which the buildings stand.
//
// Built from "NewCityLayer.ccbi" ("CCB1024_768/NewCityLayer.ccbi" on a tablet): a background layer,
// anchored at its bottom-left corner (its position is that corner, which the scroll arithmetic assumes),
// "m_pLayerBg" carrying seventeen building slots, ten gift-box positions "m_pNodeGive1".."10", eight
// fountains "pengquan1".."8", five waterfalls "pubu1".."5" and the visit box holder "m_pGiveBX". A
// member the layout lacks is logged and left null (a null or ill-typed one also as an assertion); every use
// of a member checks it, so a broken layout shows less but never crashes.
//
// Touch: a standard (multi-touch) receiver at priority 110. The first finger decides what is hit (own
// city only: buildings by their rectangle and pixels, falling through transparent parts to the next
// slot, then gift boxes by rectangle); one finger drags past a 5-point threshold, two pinch; a lift
// taps or throws the map (inertia). The arithmetic is in city/base/CityMapMath.h.
//
// Decorations (NewCityLayer_decorations.cpp): fountains and waterfalls, the generals on the six
// platforms, gift boxes, the map icons (achievement, good wine, talk, legion boss entry), flowers
// received, the treasure-gathering countdown and a visited city's treasure box.
//
// Bus: subscribes from construction to the pushes "103" (achievement) and "115" (flowers), and to
// "REMOVE_ACHIEVEMENT_ICON" and "OPEN_JUBAO_COUNT_DOWN". Main thread only.
#pragma once

#include "city/base/CityMapMath.h"
#include "core/model/BuildingModel.h"
#include "engine/Array.h"
#include "engine/Layer.h"

#include <string>

namespace engine {
class Dictionary;
class Set;
class Touch;
} // namespace engine
class BuildLayerController;
class DianJiangTai;
class NewBuilding;
class RequestDesk;

class NewCityLayer : public engine::Layer {
public:
    static constexpr int kSlotCount = 17;
    static constexpr int kGiveCount = 10;
    static constexpr int kFountainCount = 8;
    static constexpr int kWaterfallCount = 5;
    static constexpr int kPlatformCount = 6;
    static constexpr BuildType kPlatformType = 18;
    static constexpr int kGiftBoxTypeBase = 500;
    static constexpr int kBuildingTag = 1;
    static constexpr int kTouchPriority = 110;
    static constexpr int kFountainBatchTag = 123;
    static constexpr int kAchieveIconTag = 42;
    static constexpr int kBossEntryTag = 52;
    static constexpr int kTalkButtonTag = 32;
    static constexpr int kBoxPictureTag = 100;
    static constexpr int kBoxButtonTag = 101;
    static constexpr int kBoxOpenTag = 98;
    static constexpr int kBoxLightTag = 99;
    static constexpr int kOpenBoxType = 21002;
    static constexpr float kStartScale = 0.65f;

    struct Slot {
        const char* member;
        BuildType type;
    };
    static const Slot kSlots[kSlotCount];
    static const BuildType kTouchableTypes[8];

    static NewCityLayer* create();
    static NewCityLayer* create(bool mainCity);
    NewCityLayer();
    ~NewCityLayer() override;
    bool initWithFlag(bool mainCity);

    bool isOwnCity() const { return m_bMainCity; }
    static bool chackCanTouch(BuildType type);

    void initCity();
    void initUI() {}
    void setCityScale(float scale);
    void moveToPoint(const engine::Point& p, float duration, const engine::Point& ratio);
    void moveToBuild(BuildType type, float duration, int n, const engine::Point& ratio);
    engine::Point getBuildingPoint(BuildType type, int n) const;
    NewBuilding* getBuildingByType(BuildType type, int n) const;
    engine::Size getBuildSize(BuildType type, int n) const;
    void setBuildOpen(BuildType type, bool open);
    void resetBuildName();
    void stopAutoMove();
    void stopMapTouches();
    engine::Size getBgSize() const { return m_bgSize; }
    void autoMoveSchedule(float dt);

    // Layout members and state, for the map's users and tests.
    engine::Layer* getBackground() const { return m_pLayerBg.get(); }
    engine::Node* getSlotNode(int slot) const;
    engine::Node* getGiveNode(int position) const;
    engine::Node* getBoxHolder() const { return m_pGiveBX.get(); }
    engine::Layer* getMapIconLayer() const { return m_pIconLayer.get(); }
    BuildLayerController* getBuildLayerController() const { return m_pController.get(); }
    float getMinScale() const { return m_minScale; }
    int getTouchedSlot() const { return m_touchedSlot; }
    bool isMoved() const { return m_bMoved; }
    bool isAutoMoving() const { return m_bAutoMoving; }
    const CityMapMath::Inertia& getInertia() const { return m_inertia; }
    NewBuilding* getChosenBuilding() const { return m_pChosen.get(); }

    // --- decorations (NewCityLayer_decorations.cpp) -------------------------------------------------
    void initPengquan();
    void initPubu();
    void initGenerals();
    bool showGeneralLogo(int generalType, int generalId, int position, bool show);
    void setGeneralId(int platform, int generalId);
    int getGeneralId(int platform) const;
    DianJiangTai* getDianJiangTai(int generalId) const;
    DianJiangTai* getPlatform(int platform) const;
    DianJiangTai* getAutoPlacedPlatform() const { return m_pAutoPlaced.get(); }
    void initGive();
    void resetAllGiveBox();
    void addGiveBox(int position, BuildType type, int endTime, const char* nickName, int userId);
    void addGiveBox(engine::Dictionary* info);
    void removeGiveBox(int position);
    void initIconLayer();
    void addGoodWineBtn(int generalId);
    void clickGoodWineBtn(engine::Object* sender);
    void initTalkBtn();
    void showAchieveIcon(engine::Object* obj);
    void removeAchieveIcon(engine::Object* obj);
    void toClickAchieveIcon(engine::Object* sender);
    // Push "115": flowers from a friend (own city only).
    void showFollow(engine::Object* push);
    void showFollowCallBack();
    const std::string& getFollowNickName() const { return m_followNickName; }
    void initBox();
    void updateSchedule(float dt);
    void toOpenBox(engine::Object* sender);
    void onOpenBox(engine::Object* reply);
    void closeBox();
    // Whether the box's request is under way (one at a time).
    bool isOpeningBox() const;
    int getBoxShowTime() const { return m_boxShowTime; }
    void toOpenJubaoCountDown();
    void onOpenJubaoCountDown(engine::Object* obj);
    void jubaoCountDown(engine::Object* obj);
    void onShowClubBossFlag(engine::Object* obj);
    void hideArmyGroupLogo();
    void toClickArmyGroupLogo(engine::Object* sender);

    // engine::Layer
    void onExit() override;
    void registerWithTouchDispatcher() override;
    void ccTouchesBegan(engine::Set* touches, engine::Event* event) override;
    void ccTouchesMoved(engine::Set* touches, engine::Event* event) override;
    void ccTouchesEnded(engine::Set* touches, engine::Event* event) override;
    // A cancelled gesture is dropped (no tap, no throw), so that its touches do not stay tracked.
    void ccTouchesCancelled(engine::Set* touches, engine::Event* event) override;

private:
    engine::Node* readLayout();
    int hitSlot(engine::Touch* touch) const;
    int hitGive(const engine::Point& location) const;
    bool rectHolds(NewBuilding* building, const engine::Point& location) const;
    bool dragLocked() const;
    void dragStep(engine::Touch* touch);
    void pinchStep();
    // Taps: the friend panel closes first.
    void tapBuilding(NewBuilding* building, bool choose);
    void emptyTap();
    // Platforms 1 to 6, and what they show.
    NewBuilding* buildingOfSlot(int slot) const;
    void removeGoodWineBtn(int generalId);
    void placeIcon(engine::Node* icon, engine::Node* slot, const engine::Point& offset);

    bool m_bMainCity = true;
    engine::RefPtr<engine::Layer> m_pLayerBg;
    engine::RefPtr<engine::Node> m_pSlots[kSlotCount];
    engine::RefPtr<engine::Node> m_pGive[kGiveCount];
    engine::RefPtr<engine::Node> m_pFountains[kFountainCount];
    engine::RefPtr<engine::Node> m_pWaterfalls[kWaterfallCount];
    engine::RefPtr<engine::Node> m_pGiveBX;
    engine::Size m_winSize;
    engine::Size m_bgSize;
    float m_minScale = 1;
    engine::RefPtr<BuildLayerController> m_pController;
    engine::RefPtr<engine::Layer> m_pIconLayer;
    int m_platformSlots[kPlatformCount] = {};
    int m_platformGenerals[kPlatformCount] = {};
    engine::WeakPtr<DianJiangTai> m_pAutoPlaced;
    int m_touchedSlot = -1;
    int m_touchedGive = -1;
    engine::WeakPtr<NewBuilding> m_pChosen;
    bool m_bMoved = false;
    engine::Point m_touchStart;
    engine::RefPtr<engine::Array> m_pTouches;
    bool m_bMultiTouch = false;
    double m_lastMoveTime = 0;
    double m_prevMoveTime = 0;
    engine::Point m_lastTouchPoint;
    engine::Point m_prevTouchPoint;
    engine::Point m_inertiaOrigin;
    double m_inertiaElapsed = 0;
    CityMapMath::Inertia m_inertia;
    bool m_bAutoMoving = false;
    bool m_bPinchCentreSet = false;
    engine::Point m_pinchMapPoint;
    engine::Point m_pinchScreenRatio;
    std::string m_followNickName;
    // The map's game-server requests (the visited city's box), forgotten when it goes.
    engine::RefPtr<RequestDesk> m_pDesk;
    int m_boxShowTime = 0;
    bool m_bBoxScheduled = false;
    bool m_bJubaoTimer = false;
};
