// GeneralsRecruited: the recruitment panel (view 102, "GeneralsRecruited.ccbi"): the player's three
// tokens (items 1704, 1703, 1702), the camp's offers two to a column, and the confirmation tip of a
// tapped offer.
//
// Rules:
// - The offers are the camp's entry of "config/city/tb_cfg_build_pub.plist", read fresh per panel;
//   15137 brings the tokens ("ItemInfos") and each position's state ("InviteInfo": 1 open, -1 open but
//   short, 0 locked; missing reads 0). Prices become ceil(base x discount) in integer hundredths.
// - Columns = ceil(offers / 2): an odd last offer shows alone.
// - A refused 15137 shows its message and builds no list.
// - A general that joined closes every panel, presents it and puts the hub's role menu back; a card
//   marks every open offer whose price is above the tokens now held of its own item as -1 and rebuilds
//   the list from its first column.
// - During guide step 1 the list does not scroll and the guide masks and points at the first offer's
//   picture once the list is built.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <map>

class GeneralsRecruitedCell;
class ZZ_TableView;
namespace engine {
class LabelTTF;
}

class GeneralsRecruited : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kInfoType = 15137;
    static constexpr int kListTag = 100;
    static constexpr int kTipTag = 101;

    static GeneralsRecruited* create();
    bool initView();

    // ceil(base x discount), the discount taken in whole hundredths (0.85 -> 85).
    static int priceOf(int base, float discount);

    void getServetData(engine::Object* reply);
    void updateCell();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    void showGenTip(engine::Dictionary* offer);
    void updateItemInfos(engine::Object* result);
    void setSelected(bool selected) { m_selected = selected; }
    // The guide's mask and pointer on the first offer's picture (guide step 1 only).
    void NewindexTask();
    // The content last shown in a row (null before the list showed it).
    GeneralsRecruitedCell* getRowContent(int row) const;

    engine::Dictionary* getOffers() const { return m_pOffers.get(); }
    engine::LabelTTF* getCounter(int i) const { return m_pCounters[i]; }
    ZZ_TableView* getList() const { return m_pList; }
    int rowCount() const;

private:
    void showCounters();

    engine::Node* m_pArea = nullptr;
    engine::Node* m_pTipPlace = nullptr;
    engine::LabelTTF* m_pCounters[3] = {nullptr, nullptr, nullptr};
    engine::RefPtr<engine::Dictionary> m_pOffers;
    engine::RefPtr<engine::Dictionary> m_pItemInfos;
    ZZ_TableView* m_pList = nullptr;
    std::map<int, engine::RefPtr<GeneralsRecruitedCell>> m_rows;
    bool m_selected = false;
};
