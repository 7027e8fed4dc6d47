// CdBuilding: a friend's gift box on the city map (building type 500 + the gift's send type).
//
// Made from the map's description of the box: text values "BuildType", "isTiming" (1 while it counts
// down), "EndTime", "NickName" (may be absent), "UserId" and "BuildId" (the box position). It can also be
// made from a building record (nothing in the city does): the record is kept, the end time is its
// upgrade end, and an upgrading record counts down to it while the open-time flag is set.
//
// Rules:
// - A timed box whose end lies ahead counts down once a second on TimerManager ("%02d:%02d:%02d" over
//   "build/UpgradeOrBuildEffect.png"); when the count runs out it takes itself off the map, or, while
//   an opening is out, at the first tick after the opening ends. A box taking itself off in its own
//   tick is held until the tick returns.
// - Tapping offers to open it free or for gold ("useGoldBast" with the VIP-discounted cost). Gold is
//   checked against that discounted cost and lowered only on a flag-1 21009. One opening at a time,
//   through the box's own request helper: a second while one is pending sends nothing, an opening
//   unanswered within the request time-out lets the box be opened again, and the box's going drops
//   its reply.
// - A flag-1 reply with a body: mailed ("Mailed" 1) toasts "Tipbackpack"; otherwise equipment
//   ("RewardType" 1) enters under each id of "Gain", any other reward through the shared reward
//   routine, and the toast "legionGet" + award name + "*" + count; then the box leaves the map. A
//   refusal toasts its "-21009999" text and changes nothing.
// - The upgrade effect (nothing in the city shows it): the 17 frames of "buildUpgradeEffect" looping at
//   0.1 s over the picture (tag 101), at a divisor's share of the picture's width; a divisor below 1
//   shows nothing. With the open-time flag the countdown line comes with it.
// Main thread only.
#pragma once

#include "buildings/NewBuilding.h"

#include <string>

namespace engine {
class Dictionary;
class LabelTTF;
} // namespace engine

class RequestDesk;

class CdBuilding : public NewBuilding {
public:
    static constexpr int kOpenType = 21009;
    // "OpType" of an opening: free, or for gold.
    static constexpr int kFreeOpen = 1;
    static constexpr int kGoldOpen = 2;
    static constexpr int kNameTag = 68;
    static constexpr int kLabelBgTag = 151;
    static constexpr int kUpgradeTag = 101;

    CdBuilding();
    static CdBuilding* create(engine::Dictionary* info, bool open);
    // Null for a null record.
    static CdBuilding* create(BuildingModel* record, bool open);
    ~CdBuilding() override;

    bool isTiming() const { return m_bTiming; }
    int getEndTime() const { return m_endTime; }
    const std::string& getNickName() const { return m_nickName; }
    int getUserId() const { return m_userId; }
    int getGivePosition() const { return m_position; }
    int getRemaining() const { return m_remaining; }
    engine::LabelTTF* getTimeLabel() const { return m_pTimeLabel; }
    bool isOpening() const;
    // The record of the record-made node; null for a box.
    BuildingModel* getBuildingModel() const { return m_pRecord.get(); }

    void setBuildName(const char* name) override;
    void openGiveBox() override;
    void openBoxFree();
    void chackEnoughGoldOpen();
    void openBoxGold();
    void callbackOpenGive(engine::Object* reply);
    void showCdTime(engine::Object* sender);
    void showUpgradeMovie(int divisor);
    void removeUpgradeMovie();
    // The open cost after the VIP discount.
    static int openCost();

private:
    bool initCdBuilding(engine::Dictionary* info, bool open);
    bool initCdBuildingWithModel(BuildingModel* record, bool open);
    // The seconds to m_endTime, counted down once a second on TimerManager.
    void countDown();
    void sendOpen(int opType);
    // The countdown label, then its background.
    void createTimeLabel();
    // The label's background, just under it.
    void createLabelBg();
    void removeLabelAndBg();

    bool m_bTiming = false;
    int m_endTime = 0;
    int m_remaining = 0;
    engine::RefPtr<BuildingModel> m_pRecord;
    std::string m_nickName;
    bool m_bHasNick = false;
    int m_userId = 0;
    int m_position = 0;
    engine::RefPtr<RequestDesk> m_pDesk; // the opening under way
    engine::LabelTTF* m_pTimeLabel = nullptr;
};
