// RechargeGifts: the first-recharge gifts (under view 161, for a player who has never recharged): the
// first recharge's rewards that the login stored (Global's "FirstReward"), five across (more scroll),
// a sprite turning a degree each frame behind them, a title and a recharge-now button, which closes
// every panel and opens the recharge window.
//
// Rules:
// - No request of its own; without a stored list the list is empty.
// - Touching a reward shows its tip with its lower right corner at the touch.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class ZZ_TableView;

class RechargeGifts : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kCellTag = 1;

    static RechargeGifts* create();
    ~RechargeGifts() override;
    bool init() override;

    void NowRecharge();
    void Rotation(float dt);
    void getServerData(engine::Dictionary* firstRecharge);
    void updateCell();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;

    // Tests.
    ZZ_TableView* getList() const { return m_pList; }
    engine::Sprite* getTurningSprite() const { return m_pTurning; }
    float getAngle() const { return m_angle; }
    engine::LabelTTF* getTitle() const { return m_pTitle; }

private:
    engine::Sprite* m_pBackground = nullptr;
    engine::Sprite* m_pTurning = nullptr;
    engine::Node* m_pListArea = nullptr;
    engine::Node* m_pBtnHolder = nullptr;
    engine::Node* m_pNode4 = nullptr;
    engine::Node* m_pNode5 = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
    ZZ_TableView* m_pList = nullptr;
    engine::RefPtr<engine::Array> m_pRewards;
    float m_angle = 0;
};
