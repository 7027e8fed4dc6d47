// LegionTrasurePanel: the legion's treasure boxes (view 208, "LegionTrasure.ccbi"): the contribution the
// player may spend, three boxes (legionTrasureItem) opened with it through request 15082 {"BoxType"}, the
// two latest openings (BlessingLogItem, from 15083 {"ListView": 3} and each open reply's "Logs") and the
// button to the full records ("LEGION_SHOW_LUCKY").
//
// Rules:
// - One opening at a time: from the request until the reward starts flying (or the refusal, the
//   time-out, or at once when it could not go).
// - An accepted reply takes "Left" as the contribution (also the controller's), credits the reward once,
//   on the reply (equipment by "EIDS" for class 1 with a type above 0, any other class through the
//   attachment rule), plays the opening at the box and flies the reward in. The box states follow every
//   reply.
// - The effects hold the panel weakly: a panel closed meanwhile is not called.
// Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "ui/BaseView.h"

namespace engine {
class Array;
class LabelTTF;
} // namespace engine
class XCustomButton;
class legionTrasureItem;

class LegionTrasurePanel : public BaseView {
public:
    static constexpr int kOpenType = 15082;
    static constexpr int kLogType = 15083;
    static constexpr int kBoxCount = 3;
    static constexpr float kEffectRise = 22;
    static constexpr int kOpenSound = 76;

    static LegionTrasurePanel* create(int contribution);
    bool initialization(int contribution);

    void clickBoxhandler(engine::Object* box);
    void clickLucky();
    void upDateContribution();
    void checkCon();
    void getLuckList();
    void onGetLuckList(engine::Object* reply);
    void showLogByDic(engine::Array* logs);
    void onInfoBack(engine::Object* reply);
    void onOpenRefused(engine::Object* reply);
    void showGoodsFlyEffect(engine::Object* data);
    void goodsFlyCallBack(engine::Object* data);
    void setLuckyBtnState();

    int getContribution() const { return m_contribution; }
    bool isOpening() const { return m_isOpening; }
    engine::Point getEffectPoint() const { return m_effectPoint; }
    legionTrasureItem* boxAt(int i) const { return i >= 0 && i < kBoxCount ? m_boxes[i] : nullptr; }
    engine::Node* logSlot(int i) const { return i >= 0 && i < 2 ? m_pSlots[i] : nullptr; }
    engine::LabelTTF* getContributionLabel() const { return m_pContributionLabel; }

private:
    engine::LabelTTF* m_pCaption = nullptr;
    engine::LabelTTF* m_pContributionLabel = nullptr;
    engine::Node* m_pLogNode = nullptr;
    engine::Node* m_pSlots[2] = {};
    engine::Node* m_pPlaces[kBoxCount] = {};
    engine::Node* m_pLuckyPlace = nullptr;
    XCustomButton* m_pLuckyButton = nullptr;
    legionTrasureItem* m_boxes[kBoxCount] = {}; // children
    int m_contribution = 0;
    int m_openType = 0;
    engine::Point m_effectPoint;
    bool m_isOpening = false;
    // The effects hold what they hand back weakly: the panel keeps it until the callback.
    engine::RefPtr<engine::Dictionary> m_pEffectData;
    engine::RefPtr<engine::Dictionary> m_pLandingData;
};
