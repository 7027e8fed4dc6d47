// RecruitgView: the recruiting hall's panel ("RecruitView.ccbi"): the three offers of the current
// refresh, one RecruitgCell each, the countdown to the free refresh, the paid refresh and the recruit
// button for the selected offer.
//
// - The countdown starts when the hall opens; at 0 it asks 15006 {"BuildingId"}. The paid refresh
//   (gold at least its cost; a famous offer still open asks first) sends 15008. A refresh reply with
//   "RemainedTime" 0 changes only the price; otherwise the offers, the hall record's times and (paid)
//   the gold follow it. A failed refresh (refused, unanswered or not sent) keeps the last content: the
//   free one, which clears the hall while it is out, builds it again from the record.
// - Recruit: a recruited offer says "haveGeneral"; short of gold or JCoin the shortage prompt, whose OK
//   tries again for the offer it was shown for while the hall still offers it (nothing after a refresh
//   brought others); else
//   15007 {"GeneralType"} with the offer as its data; on "flag" 1 the general of that offer joins the
//   roster (GeneralId 0: an item), its price is charged and it is marked recruited, whichever offer is
//   selected by then. The free refresh goes beside a recruit still out.
// - A reply with fewer than three offers leaves the missing cells empty.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "generals/model/RecruitModel.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"
#include "widgets/ZZ_TableViewDelegate.h"

class RecruitgCell;
class XButton;
class ZZ_TableView;
class ZhaoXinGuangModel;
namespace engine {
class LabelTTF;
}

class RecruitgView : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kFreeRefreshType = 15006;
    static constexpr int kRecruitType = 15007;
    static constexpr int kPaidRefreshType = 15008;
    // The new-player guide's recruiting step ("build1" done, "build2" not): the jumping hand over the
    // first offer, then the guide pointer on the recruit button or the close button.
    static constexpr int kJumpingHandTag = 101;
    static constexpr int kRecruitBuildType = 13;

    // The caller holds the one reference.
    explicit RecruitgView(long buildingId);

    // Offers from a refresh body (the hall's own three positions).
    void applyOffers(engine::Dictionary* body);
    RecruitModel* getOffer(int position) const;
    static bool isFamous(const RecruitModel* offer) { return offer && offer->getGeneralType() <= 20; }
    bool getfamousGeneral() const;

    void refrech(engine::Object* sender = nullptr);
    void updateTime(float dt);
    void toRefreshTime();
    void informRefreshGeneral();
    void CanceRefreshButton();
    void onRefreshCallBack(engine::Object* reply);
    void onRefreshObject(engine::Object* reply);
    // A refresh that ended without a success (refused, unanswered or not sent): the paid one gives its
    // button back, the free one the hall's last content.
    void onRefreshRefused(engine::Object* reply);
    void onFreeRefreshFailed(engine::Object* reply);
    void toRecruitGeneral();
    // The recruit of one offer: its checks, then 15007.
    void recruitOffer(RecruitModel* offer);
    void OkCallBack();
    void onRecruitGeneralCallBack(engine::Object* reply);

    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    void select(int position);
    // The selection animation leaves every cell and runs on the cell of the position.
    void GeneralsSelectedEffect(int position);
    // The guide's hand-over when the hall closes, then the pending requests dropped.
    void close() override;
    // Whether the per-account guide settings are at the recruiting step.
    static bool isRecruitStep();

    int getSelected() const { return m_selected; }
    XButton* getRecruitButton() const { return m_pRecruit; }
    XButton* getRefreshButton() const { return m_pRefresh; }
    // The layout's members.
    VELMO_NODE_PROPERTY(engine::Node, recruitLayer, m_pRecruitLayer)
    VELMO_NODE_PROPERTY(engine::LabelTTF, RefreshTLabel, m_pRefreshCaption)
    VELMO_NODE_PROPERTY(engine::LabelTTF, RefreshTime, m_pRefreshTime)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Dianjiangtai, m_pPlatformCaption)
    VELMO_NODE_PROPERTY(engine::LabelTTF, DianRatio, m_pRatio)
    VELMO_NODE_PROPERTY(engine::LabelTTF, RefeshLabel, m_pCostCaption)
    VELMO_NODE_PROPERTY(engine::LabelTTF, RefeshCost, m_pCost)
    VELMO_NODE_PROPERTY(engine::Node, RefreshNode, m_pRefreshPlace)
    VELMO_NODE_PROPERTY(engine::Node, RecruitNode, m_pRecruitPlace)
    engine::LabelTTF* getRatio() const { return m_pRatio; }
    engine::LabelTTF* getCostLabel() const { return m_pCost; }
    RecruitgCell* getCell(int position) const;
    // The position of the offer among the shown ones; -1 when a refresh has replaced it.
    int positionOf(const RecruitModel* offer) const;
    engine::Node* getRoot() const { return m_pRoot; }

private:
    void initView();
    void initTableView();
    ZhaoXinGuangModel* record() const;
    // The price of an offer in its currency: gold discounted, JCoin as configured.
    static int priceOf(int generalType, bool* gold);
    void applyRefresh(engine::Dictionary* body, long completeTime, bool charge);
    void forgetLayout();
    void addJumpingHand();
    void pointAtClose();

    long m_buildingId = 0;
    int m_refreshCost = 5;
    int m_owned = 0;
    int m_platforms = 0;
    int m_selected = 0;
    bool m_pendingEffect = false;
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pRecruitLayer = nullptr;
    engine::LabelTTF* m_pRefreshCaption = nullptr;
    engine::LabelTTF* m_pPlatformCaption = nullptr;
    engine::LabelTTF* m_pCostCaption = nullptr;
    engine::LabelTTF* m_pRefreshTime = nullptr;
    engine::LabelTTF* m_pRatio = nullptr;
    engine::LabelTTF* m_pCost = nullptr;
    engine::Node* m_pRefreshPlace = nullptr;
    engine::Node* m_pRecruitPlace = nullptr;
    XButton* m_pRefresh = nullptr;
    XButton* m_pRecruit = nullptr;
    ZZ_TableView* m_pTable = nullptr;
    engine::RefPtr<RecruitModel> m_offers[RecruitModel::kPositions];
    engine::RefPtr<RecruitModel> m_pShortOffer; // the offer the shortage prompt is up for
    engine::RefPtr<engine::Dictionary> m_pCells;
};
