// MailPlayerList: one page of the recipient picker ("MailPlayerListView.ccbi"): the friends (type 1) or
// the legion members (type 2) of the contact reply, as MailPlayerListItem rows with tick boxes, the
// select-all box (rows in view only) and the confirm button ("MAIL_ADD_RECIPIENT_NAMES"). The ticked
// count and the total are shared by every page; the mail controller moves them.
// MailPlayerListItem ("MailPlayerListItem.ccbi"): one contact: picture, name, level, fight power, online
// state, and the favour grade (friends) or the contribution (members); ticking dispatches
// "MAIL_AELECT_EVENT" with 1 or 0. Ticks live in the records. Main thread only.
#pragma once

#include "engine/Layer.h"
#include "engine/TableViewCell.h"
#include "mail/model/MailPlayerModel.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <string>
#include <vector>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class XButton;
class ZZ_TableView;
class xCheckBox;

using MailPlayers = std::vector<engine::RefPtr<MailPlayerModel>>;

class MailPlayerListItem : public engine::Layer {
public:
    static MailPlayerListItem* create(int listType);
    bool initialization(int listType);

    void setData(MailPlayerModel* model);
    void clickSelectHandler();
    bool isSelected() const { return m_pModel && m_pModel->isSelect(); }
    std::string getName() const { return m_pModel ? m_pModel->getName() : std::string(); }
    // The state text of an offline value: 1 to 3 days, more, or under a day.
    static std::string offlineText(long long days);

    engine::LabelTTF* getStateLabel() const { return m_pStateLabel; }
    engine::LabelTTF* getValueLabel() const { return m_pValueLabel; }

private:
    void setIcon();
    void setVip();
    void setState();
    void setLiking();

    engine::RefPtr<MailPlayerModel> m_pModel;
    xCheckBox* m_pCheckBox = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    engine::LabelTTF* m_pLevelLabel = nullptr;
    engine::LabelTTF* m_pNameLabel = nullptr;
    engine::LabelTTF* m_pStateLabel = nullptr;
    engine::Sprite* m_pFavorSprite = nullptr;
    engine::LabelTTF* m_pValueLabel = nullptr;
    engine::Node* m_pIconPlace = nullptr;
    engine::Node* m_pBoxPlace = nullptr;
    engine::LabelTTF* m_pPowerLabel = nullptr;
    bool m_bSelected = false;
    int m_nListType = 1;
};

class MailPlayerList : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kRowTag = 1;

    // models: the controller's list, which outlives the page.
    static MailPlayerList* create(const MailPlayers* models, int listType);
    bool initialization(const MailPlayers* models, int listType);

    void refrech(engine::Object* = nullptr);
    void initTabelView();
    void updateSelectedNum();
    static void setSelectedNum(int n) { s_nSelectedNum = n; }
    static int getSelectedNum() { return s_nSelectedNum; }
    static void setAllNum(int n) { s_nAllNum = n; }
    void clickAllHandler();
    void clickSureHandler();
    // Leaving the tab.
    void close() override;

    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;

    ZZ_TableView* getTable() const { return m_pTableView; }
    engine::LabelTTF* getCountLabel() const { return m_pCountLabel; }
    std::vector<MailPlayerListItem*> shownRows() const;

private:
    const MailPlayers* m_pModels = nullptr;
    XButton* m_pSureBtn = nullptr;
    ZZ_TableView* m_pTableView = nullptr;
    engine::Node* m_pListArea = nullptr;
    engine::Node* m_pBoxPlace = nullptr;
    engine::Node* m_pSurePlace = nullptr;
    engine::LabelTTF* m_pTitles[6] = {};
    engine::LabelTTF* m_pCountLabel = nullptr;
    xCheckBox* m_pSelectAllBox = nullptr;
    std::vector<engine::WeakPtr<engine::TableViewCell>> m_cells;
    int m_nListType = 1;
    bool m_bSelectAll = false;
    float m_fCellHeight = 0;
    bool m_bNeverShown = true;

    static int s_nSelectedNum;
    static int s_nAllNum;
};
