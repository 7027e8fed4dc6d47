// WorldBossTranscript: how a boss event ended ("WorldBossTranscript.ccbi"): the final blow (name,
// level, hurt, its rewards on an award strip of three), the player's own rank and total, and the full
// ranking (CorpsBossKilledCell rows). Filled from an event-over message through a boss-room model of
// its own (showTranscriptByData), or from the last event's transcript (91023, toRequstServerInfo).
//
// Rules:
// - Only a flag-1 91023 reply refills the page; a refusal shows the server's message and the page
//   stays as it was. A later message replaces the earlier one's rows and rewards completely.
// - Level 0 shows no "LV", a final hurt of 0 an empty hurt, rank 0 "--".
// - The back-to-city button is hidden in the city; elsewhere it tells "CHANGE_SCENE_EX" once.
// Main thread only.
#pragma once

#include "battle/model/CorpsModel.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <string>

namespace engine {
class LabelTTF;
}
class GeneralAwardLayer;
class XButton;
class ZZ_TableView;

class WorldBossTranscript : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kTranscriptRequest = 91023;
    static constexpr int kCellTag = 1;

    static WorldBossTranscript* create();
    bool initView();

    void toRequstServerInfo(engine::Object* sender);
    void onRequstServerInfo(engine::Object* reply);
    void showTranscriptByData(engine::Dictionary* data);
    void updataView();
    void setFinalHurtName(const std::string& name, int level);
    void setFinalHurt(long long hurt);
    void setRanking(int rank);
    void setTotalHurt(long long hurt);
    void onBtnBackToCity();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;

    CorpsModel* getModel() const { return m_pModel.get(); }
    ZZ_TableView* getTable() const { return m_pTable; }
    GeneralAwardLayer* getAwards() const { return m_pAwards; }
    XButton* getBackButton() const { return m_pBack; }
    engine::LabelTTF* getLabel(const std::string& member) const;

private:
    struct Bound {
        const char* name;
        engine::LabelTTF* label;
    };
    static constexpr int kLabels = 14;

    bool m_backPressed = false;
    engine::Node* m_pBackPlace = nullptr;
    engine::Node* m_pListArea = nullptr;
    engine::Node* m_pRewardArea = nullptr;
    Bound m_labels[kLabels] = {{"labelStaticName", nullptr},
                               {"labelName", nullptr},
                               {"labelLV", nullptr},
                               {"labelStaticHurt", nullptr},
                               {"labelHurt", nullptr},
                               {"labelStaticReward", nullptr},
                               {"labelStaticMyRanking", nullptr},
                               {"labelMyRanking", nullptr},
                               {"labelStaticTotalHurt", nullptr},
                               {"labelTotalHurt", nullptr},
                               {"labelStaticTitleRanking", nullptr},
                               {"labelStaticTitleName", nullptr},
                               {"labelStaticTitleLevel", nullptr},
                               {"labelStaticTitleHurt", nullptr}};
    ZZ_TableView* m_pTable = nullptr;
    engine::RefPtr<CorpsModel> m_pModel;
    GeneralAwardLayer* m_pAwards = nullptr;
    XButton* m_pBack = nullptr;
};
