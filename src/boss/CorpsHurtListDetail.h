// CorpsHurtListDetail: the boss room's log of hits at the bottom centre ("corps_hurt_list_detail.ccbi"):
// one page per hit, newest first, at most the model's feed length: who hit and how hard
// ("CorpsHurtDetail"), and what the hit earned (the award names, "X" and the count when 1 or more,
// joined by ","). It pages by scrolling. The model is the boss scene's, not held. Main thread only.
#pragma once

#include "engine/Layer.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <string>

namespace engine {
class Array;
class Touch;
} // namespace engine
class CorpsModel;
class ZZ_TableView;

class CorpsHurtListDetail : public engine::Layer, public ZZ_TableViewDelegate {
public:
    static constexpr int kPageTag = 1;
    static constexpr int kHitLineTag = 1;
    static constexpr int kRewardLineTag = 2;

    static CorpsHurtListDetail* create();
    bool init() override;
    void refreshInfo(CorpsModel* model);
    bool isTouchInList(engine::Touch* touch) const;
    engine::Node* createDetailInfo();
    void setDetailInfo(engine::Node* page, const std::string& name, long long hurt,
                       const std::string& rewards);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;

    // The reward line of a hit's HurtRewardInfo list.
    static std::string rewardLine(engine::Array* rewards);

    ZZ_TableView* getTable() const { return m_pTable; }
    engine::Node* getListArea() const { return m_pListArea; }

private:
    ZZ_TableView* m_pTable = nullptr;
    engine::Node* m_pListArea = nullptr;
    engine::WeakPtr<CorpsModel> m_pModel;
};
