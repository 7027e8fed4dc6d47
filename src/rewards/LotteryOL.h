// LotteryOL: the online-time lottery (view 336). The day's online time is cut into the stages of the
// online-limit table; each finished stage earns one draw. The panel asks for the day's state (23010),
// counts down the stage in progress, and a draw (23011) spins three reels (RollLotteryObj) to the
// server's result and then shows the award the server gave.
//
// Rules:
// - Only a flag-1 reply counts. An info reply whose "LotteryInfo" is not a reel result (fewer than five
//   characters, or not a digit 1-9 at positions 0, 2 and 4) is logged and the panel stays unbuilt; a draw
//   reply of that form is logged and ignored: no spin, no award, no balance change.
// - Stages (stagesOf): an online time at or above the table's total is all done; otherwise the stages done
//   are those whose sums the time passes (ending exactly on a stage's end counts it as not yet done, with
//   a countdown of 0), the countdown is what the stage in progress still needs, the draws left are the
//   stages done less the draws used.
// - One draw at a time: the draw button is off from the press to the reply (the request helper) and while
//   the reels spin; it is on again on a refusal, the time-out or the reels' rest, and a press then
//   draws again.
// - A won currency's new total ("TotalNum") is the player's balance at once (kinds 1 gold, 2 JCoin,
//   3 copper, 4 Mcoin, 8 Scoin; others change nothing). Closing writes no balance back.
// - The award after a draw is the drawn one: its frame, picture, name and count.
// - Closing takes the layout (tag 101) off the panel, stops the tick and the poll and drops the pending
//   replies.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"

#include <string>
#include <vector>

namespace engine {
class LabelBMFont;
class LabelTTF;
class Sprite;
} // namespace engine
class RollLotteryObj;
class XCustomButton;

class LotteryOL : public BaseView {
public:
    static constexpr int kInfoRequest = 23010;
    static constexpr int kDrawRequest = 23011;
    static constexpr int kRootTag = 101;
    static constexpr int kReelsTag = 1000;
    static constexpr int kTipButtonTag = 102;

    struct Stages {
        bool allDone = false;
        int stageCount = 0;
        int total = 0;
        int stagesDone = 0;
        int countdown = 0;
        int drawsLeft = 0;
    };
    // The stages of the online-limit table ("1".."n", each "NeedTime") for an online time and the draws used.
    static Stages stagesOf(engine::Dictionary* table, int onlineSeconds, int used);
    // The three 0-based reel stops of a "LotteryInfo"; false when it is not of the reel result's form.
    static bool readStops(const std::string& info, std::vector<int>& stops);
    // The equal pairs among three stops: 0, 1 or 3.
    static int equalPairs(const std::vector<int>& stops);

    static LotteryOL* create();
    ~LotteryOL() override;
    bool init() override;
    // The layout and its labels.
    bool initView();
    // The day's state (23010), behind the spinner.
    void callServer();
    void close() override;

    void getServerInfo(engine::Object* reply);
    // The stages of the day's online time (stagesOf) into the panel's state.
    void RemainingTime();
    void callLotteryBut();
    void getLotteryInfo(engine::Object* reply);
    void onDrawRefused(engine::Object* reply);
    // The draw ended without a success (refused, unanswered or not sent).
    void onDrawEnded(engine::Object* reply);
    void updateTime(float dt);
    void Completed(float dt);
    void callShowTipInfo(engine::Object* sender);

    // Tests.
    XCustomButton* getDrawButton() const { return m_drawBtn; }
    RollLotteryObj* getReels() const;
    engine::LabelTTF* getTimeLabel() const { return m_timeLabel; }
    engine::LabelTTF* getHintLabel() const { return m_hintLabel; }
    engine::LabelTTF* getAwardNameLabel() const { return m_awardNameLabel; }
    engine::LabelTTF* getAwardCountLabel() const { return m_awardCountLabel; }
    engine::LabelBMFont* getDrawsLabel() const { return m_drawsLabel; }
    engine::Sprite* getQualityFrame() const { return m_qualityFrame; }
    const Stages& getStages() const { return m_stages; }
    const std::vector<int>& getReelStops() const { return m_reelStops; }
    bool isBuilt() const { return m_drawBtn != nullptr; }
    bool isDrawing() const { return m_isDrawing; }
    bool isTicking() const { return m_ticking; }
    std::string getShownFrame() const { return m_shownFrame; }
    std::string getShownPicture() const { return m_shownPicture; }

private:
    void drawLotteryOL();
    void showLotteryOLInfo();
    void showInfo();
    void showDrawsLeft(int count);
    void showAllDone(int size);
    void setFrame(const std::string& frame);
    void setPicture(const std::string& path);
    void showTipButton(int type, int goodsId);
    void showCount(int type, int count);
    // A prop (award type 2) or a piece of equipment (any other): its quality frame, picture, count and
    // name.
    void showItem(int goodsId, int count);
    void stopTimers();

    engine::Node* m_drawBtnHolder = nullptr;
    XCustomButton* m_drawBtn = nullptr;
    engine::Node* m_rootNode = nullptr;
    engine::LabelTTF* m_btnLabel = nullptr;
    engine::Node* m_iconBox = nullptr;
    engine::LabelTTF* m_drawsTitleLabel = nullptr;
    engine::LabelTTF* m_timeLabel = nullptr;
    engine::Sprite* m_awardIcon = nullptr;
    engine::Node* m_countAnchor = nullptr;
    engine::LabelTTF* m_awardNameLabel = nullptr;
    engine::LabelBMFont* m_drawsLabel = nullptr;
    engine::LabelTTF* m_unitLabel = nullptr;
    engine::LabelTTF* m_hintLabel = nullptr;
    engine::Sprite* m_qualityFrame = nullptr;
    engine::Node* m_reelSlots[3] = {};
    engine::WeakPtr<RollLotteryObj> m_openReels; // made at open; a draw's reels replace them
    engine::LabelTTF* m_awardCountLabel = nullptr;

    int m_lotteryCount = 0;
    int m_dayOnlineTime = 0;
    int m_awardType = 0;
    int m_goodsId = 0;
    int m_goodsNum = 0;
    std::string m_lotteryInfo;
    int m_drawGoodsNum = 0;
    int m_drawGoodsId = 0;
    std::vector<int> m_reelStops;
    Stages m_stages;
    engine::RefPtr<engine::Dictionary> m_onlineCfg;
    int m_totalNum = 0;
    bool m_isDrawing = false;
    bool m_ticking = false;
    bool m_polling = false;
    std::string m_shownFrame;
    std::string m_shownPicture;
};
