// LegionLucky: the treasure-box records (view 209, "LegionLuck.ccbi"): the legion's openings (list view 1)
// or the player's own (2, the check box ticked), oldest at the top, page by page through request 15083
// {"ListView", "PageNum"}, and a detail area with one record large (portrait, name, reward icon in its
// quality frame, reward and amount). Closing it leads back to the treasure boxes.
//
// Rules:
// - The records stay until a reply is accepted: a first page replaces them, a further page goes in front
//   of them (each page sorted by time on its own); the list keeps its place.
// - A recycled row 0 to 2 shown while pages remain asks for the next page; the list waits for it until
//   it ends (its reply, a refusal, the time-out, or at once when it cannot go). The page counter follows
//   the accepted replies only, so a failed page is asked again, and a late reply is added only when it
//   is the next page.
// - The first accepted first page fills the detail area (its first record as sent, else the player);
//   later ones leave it; a tapped row always fills it.
// Main thread only.
#pragma once

#include "core/model/LegionModel.h"
#include "ui/BaseView.h"
#include "widgets/TablePlace.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

namespace engine {
class LabelTTF;
class Scale9Sprite;
class Sprite;
} // namespace engine
class xCheckBox;
class ZZ_TableView;

class LegionLucky : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kListType = 15083;
    static constexpr int kRowsInView = 7;
    static constexpr int kRowTag = 1;

    static LegionLucky* create();
    bool init() override;

    void requestInfo();
    void onRequestInfo(engine::Object* reply);
    void onRequestRefused(engine::Object* reply);
    void requestOtherInfo();
    void onRequestOtherInfo(engine::Object* reply);
    void onRequestOtherRefused(engine::Object* reply);
    tagPlayerItem createItemByDic(engine::Dictionary* entry) const;
    // Ascending by the time read as an unsigned number; equal times keep their order.
    static void sortInfo(std::vector<tagPlayerItem>& records);
    void initTabelView();
    void refrech() {}
    void setRightInfo(const tagPlayerItem& record);
    void showMyRecord();
    void returnBlessingPanel();
    // The reward's name by class (1 equipment, 2 props, 3 to 6 the currencies), empty for another.
    static std::string giftNameOf(int rewardClass, int goodsId);
    void setGiftName(tagPlayerItem& record) const {
        record.giftName = giftNameOf(record.rewardType, record.goodsId);
    }

    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;

    const std::vector<tagPlayerItem>& getRecords() const { return m_records; }
    int getListView() const { return m_listView; }
    int getPage() const { return m_page; }
    int getMaxPage() const { return m_maxPage; }
    // A later page asked for and not yet ended.
    bool isPageLoading() const { return m_bPageLoading; }
    bool isFirstReply() const { return m_isFirstReply; }
    ZZ_TableView* getTable() const { return m_pTable; }
    xCheckBox* getRecordCheck() const { return m_pRecordCheck; }
    engine::LabelTTF* getNameLabel() const { return m_pNameLabel; }
    engine::LabelTTF* getRewardLabel() const { return m_pRewardLabel; }
    engine::Sprite* getRewardIcon() const { return m_pRewardIcon; }

private:
    std::vector<tagPlayerItem> readPage(engine::Object* reply);
    void sendList(int page, engine::SEL_CallFuncO handler, engine::SEL_CallFuncO failed);

    engine::Sprite* m_pHeadSprite = nullptr;
    engine::Sprite* m_pRewardIcon = nullptr;
    engine::Node* m_pHeadSlot = nullptr;
    engine::Node* m_pIconSlot = nullptr;
    engine::Scale9Sprite* m_pRewardFrame = nullptr;
    engine::Node* m_pListArea = nullptr;
    engine::LabelTTF* m_pNameLabel = nullptr;
    engine::LabelTTF* m_pRewardLabel = nullptr;
    engine::LabelTTF* m_pGainLabel = nullptr;
    engine::Node* m_pCheckPlace = nullptr;
    xCheckBox* m_pRecordCheck = nullptr;
    ZZ_TableView* m_pTable = nullptr; // a child
    std::vector<tagPlayerItem> m_records;
    int m_listView = 1;
    int m_page = 0;
    int m_maxPage = 0;
    TablePlace m_place;
    bool m_isFirstReply = true;
    bool m_bPageLoading = false;
};
