// Fortune: the fortune prayer (view 357). Eight prize cells each show an amount of gold; a prayer costs
// gold, the server picks the won cell, and a lit star runs round the cells, slows once the answer is in
// and stops on the won cell.
//
// Rules:
// - Only a flag-1 reply counts. The panel data (23037) enables the pray button; a prayer (23038) sends
//   nothing while another is under way. The gold is tested against the discounted price before the
//   count: short of gold shows "noenoughgold", no prayers left "noTimes", and nothing is sent.
// - The gold changes only with a flag-1 prayer reply: the price taken and the won cell's amount added at
//   once. A reply whose "Index" is outside 1-8 is logged and counts as a refusal.
// - The star starts at the press: 0.1 s a cell while the answer is out (laps not counted); once it is in,
//   it finishes its lap, runs a lap at 0.2 s and then laps at 0.3 s, and stops on the won cell once the
//   third counted wrap has passed. A refusal, the time-out or a prayer that could not leave ends the run
//   where it is and frees the button; a flag-1 reply after the time-out runs the star again to its cell.
// - The stop blinks the cell (0.3 s), plays the win effect (groups 1 and 2 of "FortuneEffect.plist"),
//   then frees the button, shows "CongratulationsgetGold" and plays sound 76.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"

#include <vector>

namespace engine {
class FiniteTimeAction;
class LabelBMFont;
class LabelTTF;
class Sprite;
} // namespace engine
class XCustomButton;

class Fortune : public BaseView {
public:
    static constexpr int kDataRequest = 23037;
    static constexpr int kPrayRequest = 23038;
    static constexpr int kCells = 8;

    static Fortune* create();
    ~Fortune() override;
    bool init() override;
    // The layout, the star's start and the info request.
    bool initView();
    void close() override;

    // The effect animation of a group (1 to 3) from "FortuneEffect.plist"; null without the sheet.
    static engine::FiniteTimeAction* runEffect(int group, int frames, float delay);
    // The step time after a wrap (counting the lap once the stop cell is known).
    float getResetTime();

    void getPanelData(engine::Object* reply);
    void callFuncBtn();
    void getRewardData(engine::Object* reply);
    // The prayer ended without a success (refused, unanswered or not sent).
    void onPrayFailed(engine::Object* reply);
    void starAction(engine::Object* record);
    void endEffect(engine::Object* cell);
    void playEndEffect();
    void finish();

    // Tests.
    void setStarPos(int pos) { m_starPos = pos; }
    int getStarPos() const { return m_starPos; }
    int getTargetPos() const { return m_targetPos; }
    int getLapCount() const { return m_lapCount; }
    int getRestTimes() const { return m_restTimes; }
    int getCost() const { return m_cost; }
    bool isRunning() const { return m_running; }
    // The cell lit by the step under way (-1 when none runs).
    int getLitCell() const { return m_litCell; }
    const std::vector<int>& getAmounts() const { return m_amounts; }
    XCustomButton* getPrayButton() const { return m_prayBtn; }
    engine::Sprite* getButtonEffect() const { return m_btnEffect; }
    engine::LabelTTF* getDescLabel() const { return m_descLabel; }
    engine::LabelTTF* getAmountLabel(int cell) const {
        return cell >= 0 && cell < kCells ? m_amountLabels[cell] : nullptr;
    }
    engine::Sprite* getCellLight(int cell) const {
        return cell >= 0 && cell < kCells ? m_cellLights[cell] : nullptr;
    }

private:
    void runAction();
    void endAction();
    void stopRun();
    void showRestTimes();
    engine::Dictionary* stepRecord(int pos, float time) const;

    int m_starPos = 0;
    int m_targetPos = -1;
    int m_lapCount = 0;
    int m_litCell = -1;
    XCustomButton* m_prayBtn = nullptr;
    engine::Sprite* m_cellEffects[kCells] = {};
    engine::Sprite* m_cellLights[kCells] = {};
    engine::Node* m_effectHolders[kCells] = {};
    engine::LabelTTF* m_amountLabels[kCells] = {};
    std::vector<int> m_amounts;
    int m_restTimes = 0;
    engine::LabelBMFont* m_timesLabel = nullptr;
    int m_cost = 0;
    engine::LabelTTF* m_descLabel = nullptr;
    engine::LabelTTF* m_canPrayLabel = nullptr;
    engine::LabelTTF* m_unitLabel = nullptr;
    engine::Node* m_btnHolder = nullptr;
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_btnEffect = nullptr;
    bool m_isStopped = false;
    bool m_running = false;
};
