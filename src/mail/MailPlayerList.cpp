/*
 * Builds the recipient picker's rows and pages over contact records owned elsewhere. A page makes
 * its table when its tab is shown, creates rows as cells come into view and refills them on reuse.
 * A tick goes into the record and out as an event; the listener adjusts the static counters and
 * has the pages print them again. Confirming sends one more event, without the names, which are
 * read from the marked records.
 */
#include "mail/MailPlayerList.h"

#include "config/FriendConfigList.h"
#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Value.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"
#include "widgets/TopAlignedList.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xCheckBox.h"

#include <cmath>

using namespace engine;

// Static because the friends page and the legion page show one common count. The rows do not
// change it themselves; they send an event and the controller sets it.
int MailPlayerList::s_nSelectedNum = 0;
int MailPlayerList::s_nAllNum = 0;

namespace {
constexpr int kRowsInView = 3;
constexpr const char* kFont = "FZZhunYuan-M02S";

bool loadIconSheet() {
    const char* path = Singleton<PathManager>::instance()->getPListFilePath("icon.plist");
    return path && SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(path);
}
} // namespace

// --- a row -----------------------------------------------------------------------------------------

MailPlayerListItem* MailPlayerListItem::create(int listType) {
    return engine::create<MailPlayerListItem>(&MailPlayerListItem::initialization, listType);
}

bool MailPlayerListItem::initialization(int listType) {
    if (!Layer::init()) return false;
    m_nListType = listType;
    buildLayout(
        this, {"MailPlayerListItem",
               "MailPlayerListItem.ccbi",
               {node(m_pIcon, "2"), label(m_pNameLabel, "3"), label(m_pStateLabel, "4"),
                label(m_pLevelLabel, "6", nullptr, {15, 41}), node(m_pIconPlace, "7"), node(m_pBoxPlace, "8"),
                node(m_pFavorSprite, "10"), label(m_pValueLabel, "12"), label(m_pPowerLabel, "16")}});
    if (m_pBoxPlace) m_pBoxPlace->setVisible(false);
    // The name and the state start at the style's own label size (the state is restyled as shown).
    for (LabelTTF* l : {m_pNameLabel, m_pStateLabel})
        style()->setDefaultFont(l, -1, 28, kFont);
    m_pCheckBox = xCheckBox::create();
    if (m_pCheckBox) {
        addChild(m_pCheckBox);
        m_pCheckBox->setFun(this, callfunc_selector(MailPlayerListItem::clickSelectHandler));
        if (m_pBoxPlace) m_pCheckBox->setPosition(m_pBoxPlace->getPosition());
        m_pCheckBox->setSelected(m_bSelected);
    }
    return true;
}

// Up to 3 days the number itself is shown, beyond that just ">3": 0 gives the one-day text, 3
// gives "3", 4 gives ">3".
std::string MailPlayerListItem::offlineText(long long days) {
    if (days <= 0) return panelText("legionOnLineoneday");
    if (days <= 3) return panelText("legionOffLine", {std::to_string(days)});
    return panelText("legionOffLine", {">3"});
}

void MailPlayerListItem::setData(MailPlayerModel* model) {
    m_pModel = model;
    // The setters called below read m_pModel without testing it, so they depend on this return.
    if (!model) return;
    if (m_pNameLabel) m_pNameLabel->setString(model->getName().c_str());
    m_bSelected = model->isSelect();
    if (m_pCheckBox) m_pCheckBox->setSelected(m_bSelected);
    setIcon();
    setVip();
    setState();
    setLiking();
    if (m_pLevelLabel) m_pLevelLabel->setString(std::to_string(model->getLevel()).c_str());
}

void MailPlayerListItem::setIcon() {
    if (!m_pIcon) return;
    const std::string file = Singleton<PathManager>::instance()->getPlayerIconFile(m_pModel->getUserIconID());
    if (!m_pIcon->initWithFile(file)) return;
    // With the anchor in the corner, the icon's position can be taken straight from the place
    // node; the width is fitted after the image is loaded, since that sets the size.
    m_pIcon->setAnchorPoint(Point(0, 0));
    if (!m_pIconPlace) return;
    m_pIcon->setPosition(m_pIconPlace->getPosition());
    fitWidth(m_pIcon, m_pIconPlace);
}

// Despite its name, the fight power column.
void MailPlayerListItem::setVip() {
    if (m_pPowerLabel) m_pPowerLabel->setString(std::to_string(m_pModel->getFightPow()).c_str());
}

void MailPlayerListItem::setState() {
    if (!m_pStateLabel) return;
    SystemStyle* style = ::style();
    const float size = static_cast<float>(style->getFontSize15());
    // Both branches set the font as well as the text, because a reused row still has the style of
    // the contact shown before.
    if (m_pModel->getState()) {
        style->setDefaultFont(m_pStateLabel, size, 41, kFont);
        m_pStateLabel->setString(panelText("legionOnLine").c_str());
    } else {
        style->setDefaultFont(m_pStateLabel, size, 28, kFont);
        m_pStateLabel->setString(offlineText(m_pModel->getOffLineDay()).c_str());
    }
}

// Type 2, the legion page, shows the liking as a number; the friends page turns it into a grade
// and a picture, so grade 3 shows "favorability_3.png". Both parts are switched on or off each
// time.
void MailPlayerListItem::setLiking() {
    const bool legion = m_nListType == 2;
    if (m_pValueLabel) {
        m_pValueLabel->setVisible(legion);
        if (legion) {
            style()->setDefaultFont(m_pValueLabel, -1, 28, kFont);
            m_pValueLabel->setString(std::to_string(m_pModel->getLiking()).c_str());
        }
    }
    if (!m_pFavorSprite) return;
    m_pFavorSprite->setVisible(!legion);
    if (legion) return;
    const int grade = Singleton<FriendConfigList>::instance()->getFriendGrade(m_pModel->getLiking());
    const std::string frame = "favorability_" + std::to_string(grade) + ".png";
    showFrame(m_pFavorSprite, frame);
}

void MailPlayerListItem::clickSelectHandler() {
    m_bSelected = !m_bSelected;
    if (m_pCheckBox) m_pCheckBox->setSelected(m_bSelected);
    // The record is marked before the event goes out. Its value, 1 for a tick and 0 for an untick,
    // is what the controller's selectedHandler counts up or down by.
    if (m_pModel) m_pModel->setSelect(m_bSelected);
    GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_AELECT_EVENT",
                                                                 Integer::create(m_bSelected ? 1 : 0));
}

// --- a page ----------------------------------------------------------------------------------------

MailPlayerList* MailPlayerList::create(const MailPlayers* models, int listType) {
    return engine::create<MailPlayerList>(&MailPlayerList::initialization, models, listType);
}

bool MailPlayerList::initialization(const MailPlayers* models, int listType) {
    if (!BaseView::init()) return false;
    m_pModels = models;
    m_nListType = listType;
    const LabelLook title{18, 26};
    build(
        {"MailPlayerList",
         "MailPlayerListView.ccbi",
         {label(m_pTitles[0], "1", "youjiantouxiangtile", title),
          label(m_pTitles[1], "2", "youjianmingchen", title),
          label(m_pTitles[2], "3", "fightPowLabel", title), node(m_pListArea, "4"), node(m_pBoxPlace, "5"),
          node(m_pSurePlace, "7"), label(m_pTitles[3], "8", "mailhaoyouyixuanshulian", {15, 26}),
          label(m_pCountLabel, "9", nullptr, {15, 28}), label(m_pTitles[4], "10", "youjianzhuangtai", title),
          label(m_pTitles[5], "11", listType == 2 ? "youjiangognxiangdu" : "youjianhaogandu", title)}});
    if (m_pBoxPlace) m_pBoxPlace->setVisible(false);
    // Without the icon sheet the page still succeeds, but has neither the select-all box nor the
    // confirm button.
    if (!loadIconSheet()) return true;
    // The value is narrowed to 16 signed bits before the subtraction, so 65408 would turn into
    // -128 and give -303.
    const int priority =
        static_cast<int16_t>(global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel)) - 175;
    m_pSelectAllBox = xCheckBox::create(priority);
    if (m_pSelectAllBox) {
        addChild(m_pSelectAllBox);
        m_pSelectAllBox->setFun(this, callfunc_selector(MailPlayerList::clickAllHandler));
        if (m_pBoxPlace) m_pSelectAllBox->setPosition(m_pBoxPlace->getPosition());
        m_pSelectAllBox->setSelected(m_bSelectAll);
    }
    m_pSureBtn = XButton::create(text("rewardbtn"), this, callfunc_selector(MailPlayerList::clickSureHandler),
                                 0, 50, 49, 1, 0);
    if (m_pSureBtn) {
        m_pSureBtn->setButtonPriority(-65535);
        addChild(m_pSureBtn);
        if (m_pSurePlace) m_pSureBtn->setPosition(m_pSurePlace->getPosition());
    }
    return true;
}

void MailPlayerList::refrech(Object*) {
    // From here on close() reports the page as closed; a page whose tab was never opened stays
    // silent.
    m_bNeverShown = false;
    initTabelView();
    updateSelectedNum();
}

// The old table is removed first, or two would lie on top of each other. Its cells are forgotten
// with it, and the new table asks for rows afresh. Null models give an empty list.
void MailPlayerList::initTabelView() {
    if (m_pTableView) m_pTableView->removeFromParentAndCleanup(true);
    m_cells.clear();
    m_pTableView = TopAlignedList::create(
        this, m_pListArea, m_pModels ? static_cast<int>(m_pModels->size()) : 0, kRowsInView, this);
}

void MailPlayerList::updateSelectedNum() {
    if (m_pCountLabel)
        m_pCountLabel->setString((std::to_string(s_nSelectedNum) + "/" + std::to_string(s_nAllNum)).c_str());
}

// Cells are held weakly, so those already destroyed are passed over.
std::vector<MailPlayerListItem*> MailPlayerList::shownRows() const {
    std::vector<MailPlayerListItem*> rows;
    for (const auto& weak : m_cells)
        if (TableViewCell* cell = weak.get())
            if (auto* row = dynamic_cast<MailPlayerListItem*>(cell->getChildByTag(kRowTag)))
                rows.push_back(row);
    return rows;
}

void MailPlayerList::clickAllHandler() {
    engine::log("点击全选");
    m_bSelectAll = !m_bSelectAll;
    if (m_pSelectAllBox) m_pSelectAllBox->setSelected(m_bSelectAll);
    // The offset's sign is dropped so that it can be compared with the cells' positions.
    const float o = m_pTableView ? std::fabs(m_pTableView->getContentOffset().y) : 0;
    const float h = m_pListArea ? m_pListArea->getContentSize().height : 0;
    for (const auto& weak : m_cells) {
        TableViewCell* cell = weak.get();
        auto* row = cell ? dynamic_cast<MailPlayerListItem*>(cell->getChildByTag(kRowTag)) : nullptr;
        if (!row) continue;
        const float y = cell->getPositionY();
        // Only rows that touch the visible part are changed; contacts scrolled out of it keep
        // their marks. With cell height 100, offset 150 and area height 300, cells at 100 to 400
        // take part, while those at 0 and 500 are skipped.
        if (y + m_fCellHeight < o || y >= o + h) continue;
        // clickSelectHandler toggles, so a row already in the wanted state must be left out or it
        // would flip back. Going through it also marks the record and sends the event, which keeps
        // the count in step.
        if (row->isSelected() != m_bSelectAll) row->clickSelectHandler();
    }
}

void MailPlayerList::clickSureHandler() {
    engine::log("确定添加这些");
    // The controller closes the picker in answer to this event, so code placed after it could not
    // count on the page still being there.
    GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_ADD_RECIPIENT_NAMES", nullptr);
}

void MailPlayerList::close() {
    if (m_pTableView) m_pTableView->removeFromParentAndCleanup(true);
    m_pTableView = nullptr;
    m_cells.clear();
    if (!m_bNeverShown)
        GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_CLOSE_PLAYLIST", nullptr);
}

void MailPlayerList::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    // The size is checked at each call, because the controller can empty the vector while a table
    // still asks for rows.
    if (!cell || !m_pModels || index < 0 || index >= static_cast<int>(m_pModels->size())) return;
    bool made = false;
    MailPlayerListItem* row = cellRowMade<MailPlayerListItem>(cell, kRowTag, made, m_nListType);
    if (!row) return;
    // A cell is recorded once, when its row is made; adding it again on reuse would make
    // clickAllHandler visit the same row twice.
    if (made) {
        m_fCellHeight = row->getContentSize().height;
        m_cells.emplace_back(cell);
    }
    // Runs for new and reused rows alike, and takes the mark from the record, so ticks survive
    // scrolling.
    row->setData((*m_pModels)[static_cast<std::size_t>(index)].get());
}
