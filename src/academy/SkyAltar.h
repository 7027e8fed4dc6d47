// SkyAltar: the heaven altar (view 159, "skyaltar.ccbi"), the ring lottery of 8 slots.
//
// - Opening asks 15023 {"AltarType": 1}: the latest awards and the costs of one and ten draws ("NextCost",
//   "TenCost"). Pray waits for those costs; then the Mcoin must cover the chosen mode's cost ("McoinLack"
//   otherwise). The mode (1 or 10) is kept per account under "AltarNum".
// - A draw is 15021 {"BuildingId", "AltarType": 1, "Grade"} answered through the altar hub (AltarDraws),
//   which charges it whether the panel is open or not. One draw flies its award into the list; ten show
//   the reward tip and, when it closes, the list holds exactly those results: the draw the reply answers
//   (its grade rides with it), whatever mode the player has chosen since.
// Main thread only.
#pragma once

#include "academy/AcademyViewIds.h"
#include "academy/AltarLottery.h"
#include "net/base/ReplyNumber.h"

class XCustomButton;
namespace engine {
class ActionInterval;
}

class SkyAltar : public AltarLottery {
public:
    static constexpr int kAltarType = 1;

    // The caller holds the one reference.
    explicit SkyAltar(int buildingId);

    static int getSelectNum();
    static void setSelectNum(int n);
    void gotoPray();
    void tenClick();
    void oneClick();
    void refreshGold(int cost);
    void refreshBtnTouch();
    void onGetTenAward(engine::Object* reply);
    void onGetOneGoldCallBack(engine::Object* reply);
    void onGetAwardCallBack(engine::Object* reply) override;
    void updateTenAward();

    bool hasCosts() const { return m_hasCosts; }
    int getOneCost() const { return m_oneCost; }
    int getTenCost() const { return m_tenCost; }
    int getModeCost() const { return m_modeCost; }
    engine::Array* getResults() const { return m_results.get(); }
    // The one-draw and ten-draw choice boxes.
    XCustomButton* getOneBox() const { return m_pOneBox; }
    XCustomButton* getTenBox() const { return m_pTenBox; }
    VELMO_NODE_PROPERTY(engine::Node, praynode, m_pPrayNode)
    engine::Sprite* getEffect() const { return m_pEffect; }
    // The frames "FortuneEffect_<row>_1.png" .. "_<frames>.png" of "FortuneEffect.plist", delay seconds
    // each, for ever; null when the sheet does not load.
    static engine::ActionInterval* runEffect(int row, int frames, float delay);

protected:
    void endOfSpin() override;
    // The one and ten boxes stay off while a late reply's spin runs, and come back when a draw fails.
    void startLateSpin() override;
    void afterDrawRefused() override;
    void afterFlight() override;
    std::string initSpriteIcon(int type, int awardId, int gainId) override;
    int countDownCost() const override { return m_modeCost; }
    int shownDuringCountDown() const override { return ReplyNumber::add(m_shownMcoin, m_modeCost); }
    void endCountDown() override;
    int luckyReturnViewId() const override { return ViewIds::kSkyAltar; }
    // 10 points of the design, whatever the content scale.
    float cellSpacing() const override;

private:
    void initView();

    int m_oneCost = 0;
    int m_tenCost = 0;
    int m_modeCost = 0;
    int m_drawGrade = 1; // the draw whose spin runs: 1 or 10
    bool m_hasCosts = false;
    engine::RefPtr<engine::Array> m_results;
    engine::Node* m_pPrayNode = nullptr;
    engine::Sprite* m_pEffect = nullptr;
    XCustomButton* m_pTenBox = nullptr;
    XCustomButton* m_pOneBox = nullptr;
    XCustomButton* m_pPray = nullptr;
};
