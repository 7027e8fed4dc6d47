// LuckNotice: an altar's lucky-record list (view 108, "lucknotice.ccbi"): everyone's wins (mode 1) or
// the player's own (mode 2), page by page, with a header showing one record large.
//
// - 15022 {"Flag": mode, "AltarType", "Page"} ("TotalPage", "Page", "Rank"). The page counter moves only
//   on success; a failed first page shows its message. The next page is asked when the last row shows,
//   the list holding still until it comes; one refused, unanswered or not sent leaves the rows and the
//   offset as they are and lets the list scroll again.
// - The shade put up over everyone's first page goes with its answer, its refusal, its time-out or the
//   list's close, so a lost answer never leaves the screen swallowing every touch.
// - The list's building and altar are kept as "LNBuildId" and "LNType" for the player cards' return;
//   read back, a type other than 1 or 2 or a negative building is refused (the caller returns to the city).
// - The frame's return goes back to the altar of its type.
// - Each first page that comes selects its first record and shows it in the header (the player's own
//   name and head, without an award, when the page is empty).
// - A touch on the header's head keeps the pair and opens the winner's card (the player's own while the
//   list is empty) in place of the list, its close coming back here; one on the award icon is only
//   claimed; any other touch passes.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"
#include "widgets/TablePlace.h"
#include "widgets/ZZ_TableViewDelegate.h"

class RankModel;
class XCustomButton;
class ZZ_TableView;

class LuckNotice : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kRowsInView = 7;

    // The caller holds the one reference.
    LuckNotice(int buildingId, int altarType);
    // Opens the list for an altar by its view id, 108, with its return.
    static void show(int buildingId, int altarType);
    // The catalog's panel: the list of the altar given (buildingId above 0), else of the stored pair
    // when it names one.
    static BaseView* make(int buildingId, int altarType);
    // Reopens the list from the stored pair, or closes every panel when it is bad.
    static void reopenFromStore();

    void NoMyRecord();
    void MyRecord();
    void onGetLuckNoticeCallBack(engine::Object* reply);
    void onMyLuckNoticeCallBack(engine::Object* reply);
    void requestOtherMember(int flag);
    void requestMember(engine::Object* reply);
    void updateAwardName(int index);
    // The return button: back to the altar the list belongs to.
    void backToAltar();
    void backtoSkyAltar();
    void backtoGroundAltar();

    // Targeted and swallowing at the panel grade (PanelTouch::follow in init).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void close() override;
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;

    int getMode() const { return m_mode; }
    int getPage() const { return m_page; }
    int getTotalPage() const { return m_totalPage; }
    engine::Array* getRecords() const { return m_records.get(); }
    // The list's nodes, each held by the list (MyRecord and the two images are never filled).
    VELMO_NODE_PROPERTY(engine::Node, Altarlayer, m_pArea)
    VELMO_NODE_PROPERTY(engine::Menu, MyRecord, m_pMyRecord)
    VELMO_NODE_PROPERTY(engine::MenuItemImage, NomyrecordImage, m_pNoMyRecordImage)
    VELMO_NODE_PROPERTY(engine::MenuItemImage, MyrecordImage, m_pMyRecordImage)
    VELMO_NODE_PROPERTY(engine::LabelTTF, recordLabel, m_pRecordLabel)
    VELMO_NODE_PROPERTY(engine::Sprite, usericonbg, m_pHeadFrame)
    VELMO_NODE_PROPERTY(engine::Sprite, usericon, m_pHead)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Username, m_pName)
    VELMO_NODE_PROPERTY(engine::LabelTTF, getLabel, m_pGainLabel)
    VELMO_NODE_PROPERTY(engine::Scale9Sprite, awardbg, m_pAwardFrame)
    VELMO_NODE_PROPERTY(engine::Sprite, awardicon, m_pAwardIcon)
    VELMO_NODE_PROPERTY(engine::LabelTTF, awardname, m_pAwardName)
    VELMO_NODE_PROPERTY(engine::Node, playerIconNode, m_pHeadRef)
    VELMO_NODE_PROPERTY(engine::Node, awardiconNode, m_pAwardRef)
    ZZ_TableView* getTable() const { return m_pTable; }

private:
    // A later ask replaces the wait for an earlier one; a next page that does not come shows nothing and
    // unlocks the list (onNextPageFailed).
    void ask(int flag, int page, engine::SEL_CallFuncO handler, bool firstPage);
    void firstPage(engine::Object* reply);
    void onFirstPageRefused(engine::Object* reply);
    void onNextPageFailed(engine::Object* reply);
    void onFirstPageTimeout(float dt);
    void takeShadeDown();
    void initTabelView();
    void storePair() const;
    // The header's head: the player picture of an icon id, scaled to the reference width.
    void showHead(int icon);
    // The header of an empty first page: the player's own name and head, no award.
    void showOwnHeader();
    void openWinnersCard();

    int m_buildingId;
    int m_altarType;
    int m_mode = 1;
    int m_selected = 0;
    int m_totalPage = 0;
    int m_page = 0;
    bool m_shadeUp = false; // the shade this list put up over its first page
    engine::RefPtr<engine::Array> m_records;
    ZZ_TableView* m_pTable = nullptr;
    // While a next page loads: the list's offset and content height, so its rows stay put after it.
    TablePlace m_place;
    engine::RefPtr<engine::Node> m_pArea;
    engine::RefPtr<engine::Menu> m_pMyRecord;
    engine::RefPtr<engine::MenuItemImage> m_pNoMyRecordImage;
    engine::RefPtr<engine::MenuItemImage> m_pMyRecordImage;
    engine::RefPtr<engine::LabelTTF> m_pRecordLabel;
    engine::RefPtr<engine::Sprite> m_pHeadFrame;
    engine::RefPtr<engine::Sprite> m_pHead;
    engine::RefPtr<engine::Node> m_pHeadRef;
    engine::RefPtr<engine::LabelTTF> m_pName;
    engine::RefPtr<engine::LabelTTF> m_pGainLabel;
    engine::RefPtr<engine::Scale9Sprite> m_pAwardFrame;
    engine::Size m_awardFrameSize; // the award frame's layout size
    engine::RefPtr<engine::Sprite> m_pAwardIcon;
    engine::RefPtr<engine::Node> m_pAwardRef;
    engine::RefPtr<engine::LabelTTF> m_pAwardName;
    XCustomButton* m_pEmptyBox = nullptr;
    XCustomButton* m_pTickedBox = nullptr;
};
