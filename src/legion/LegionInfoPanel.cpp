/*
 * Shows the player's legion, filled from the server's reply and not at creation. refresh sends the
 * request, and onLegionInfoBack copies the reply into the controller, the player, the legion
 * record and this panel's members before it redraws, since the drawing methods read those and not
 * the reply. The boss strip and the contribution log both use m_pTable, so building one removes
 * the other, and the cell callbacks tell them apart by the cell's tag. Buttons lead on to the
 * contribution panel, to legion management or to leaving.
 */
#include "legion/LegionInfoPanel.h"

#include "boss/BossViewIds.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/model/LegionModel.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "legion/LegionConLogItem.h"
#include "legion/LegionContributionPanel.h"
#include "legion/LegionController.h"
#include "legion/LegionViewIds.h"
#include "net/base/NetReply.h"
#include "resources/PathManager.h"
#include "tower/SnatchGeneralCell.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "ui/base/ResourcePath.h"
#include "widgets/KWProgressBar.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

#include <string>

using namespace engine;
using namespace LegionRead;

LegionInfoPanel* LegionInfoPanel::create(LegionModel* model) {
    return engine::create<LegionInfoPanel>(&LegionInfoPanel::initWithModel, model);
}

// The table goes first, while the panel it has as its delegate still stands. clickOpenCon gives
// the contribution panel a callback to this one, so that panel must not outlive it; it is found by
// its tag and removed.
LegionInfoPanel::~LegionInfoPanel() {
    if (m_pTable) m_pTable->removeFromParentAndCleanup(true);
    if (m_pManageBtn) m_pManageBtn->removeFromParentAndCleanup(true);
    cleanRecordLog();
    removeAllChildrenWithCleanup(true);
    // The contribution panel it opened goes with it.
    if (Layer* popup = global()->getPopupLayer())
        if (Node* contribution = popup->getChildByTag(LegionContributionPanel::kTag))
            contribution->removeFromParentAndCleanup(true);
}

bool LegionInfoPanel::initWithModel(LegionModel* model) {
    if (!BaseView::init()) return false;
    m_pModel = model;
    const LabelLook value{15, 28}, caption{15, 26}, heading{20, 26};
    build({"LegionInfoPanel",
           "LegionInfoPanel.ccbi",
           {label(m_pLevel, "3", nullptr, value), label(m_pNameCaption, "22", nullptr, caption),
            label(m_pName, "4", nullptr, value), label(m_pLeaderCaption, "5", nullptr, caption),
            label(m_pLeader, "7", nullptr, value), label(m_pMembersCaption, "6", nullptr, caption),
            label(m_pMembers, "10", nullptr, value), label(m_pNoticeCaption, "8", nullptr, heading),
            label(m_pNotice, "9", nullptr, value), label(m_pContributionCaption, "14", nullptr, heading),
            node(m_pBadge, "2"), node(m_pManagePlace, "21"), node(m_pBadgePlace, "40"),
            node(m_pContributionPlace, "26"), node(m_pExpFrame, "27"),
            label(m_pExpLabel, "28", nullptr, {15, 41}), label(m_pLogCaption, "24", nullptr, heading),
            node(m_pAddPlace, "23"), node(m_pTableArea, "25")}});
    return true;
}

// Turns the buttons that close switched off back on without waiting for the reply. Before the
// first reply neither exists yet, since its handler makes them.
void LegionInfoPanel::refresh() {
    request(kInfoType, nullptr, callfuncO_selector(LegionInfoPanel::onLegionInfoBack), {.quiet = true});
    if (m_pManageBtn) m_pManageBtn->setEnabled(true);
    if (m_pAddBtn) m_pAddBtn->setEnabled(true);
}

// The buttons are touched after the base's close, so the panel must still be alive then; the
// handlers here that close the view hold a reference meanwhile.
void LegionInfoPanel::close() {
    BaseView::close();
    if (m_pAddBtn) m_pAddBtn->setEnabled(false);
    if (m_pManageBtn) m_pManageBtn->setEnabled(false);
}

void LegionInfoPanel::onLegionInfoBack(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    LegionController* legion = Singleton<LegionController>::instance();
    const bool has = ReplyNumber::intOf(body, "HasClub") == 1;
    legion->setHasLegion(has);
    player()->setHasLegion(has);
    // The flags are stored by now, so a player without a legion is still noted in the controller
    // and the player, while the panel keeps its old contents.
    if (!has || !m_pModel) return;
    Dictionary* mine = dictOf(body, "MyInfo");
    // Two different figures: "DevoteValue" goes to the controller's copper contribution, while
    // "DevoteCurrent" from "MyInfo" is the one setMyContribution shows, by way of the record.
    const int donated = ReplyNumber::intOf(body, "DevoteValue");
    const int usable = ReplyNumber::intOf(mine, "DevoteCurrent");
    // Has to be known before setNotice runs, which picks the leave or the management button by it.
    m_memberType = ReplyNumber::intOf(mine, "MemberType");
    legion->setCurContribution(usable);
    m_pModel->applyInfo(body);
    m_pModel->setCanUseContribution(usable);
    Dictionary* steps = dictOf(body, "DevoteBase");
    m_jcoinStep = decimalOf(steps, "2");
    m_copperStep = decimalOf(steps, "3");
    legion->setCurContributionCopper(donated);
    if (Dictionary* costs = dictOf(body, "BlessingCost")) player()->setBlessingCost(costs);
    // Rebuilt before the table, because a boss's place in this vector is its cell index. Entries
    // that are not dictionaries are skipped and leave no gap.
    m_bosses.clear();
    if (Dictionary* bosses = dictOf(body, "Boss"))
        for (DictElement* entry : *bosses)
            if (auto* boss = dynamic_cast<Dictionary*>(entry->getObject()))
                m_bosses.push_back(RefPtr<LegionBossModel>::adopt(new LegionBossModel(boss)));
    initGeneralTableView();
    setBaseInfo();
    setNotice();
    setMyContribution();
}

void LegionInfoPanel::initGeneralTableView() {
    if (m_pTable) m_pTable->removeFromParentAndCleanup(true);
    m_pTable = nullptr;
    if (!m_pTableArea) return;
    const Size area = m_pTableArea->getContentSize();
    const Rect rect(m_pTableArea->getPositionX(), m_pTableArea->getPositionY(), area.width, area.height);
    const Point at = panels()->getTargetRelativeViewOffset(getContentSize()) + rect.origin;
    ZZ_TableView* table = ZZ_TableView::createTableView(
        rect, at, kBossCellTag, kScrollViewDirectionHorizontal, kTableViewFillTopDown);
    if (!table) return;
    table->setDelegate(this);
    // Three cells whatever the number of bosses: with two, the third stays empty, and a fourth
    // boss gets no cell.
    table->setRowNumber(kStripCells);
    table->setIsScroll(false);
    // The strip runs sideways, so the row height is a cell's width: an area 300 wide gives 100.
    table->setRowHight(area.width / kStripCells);
    addChild(table);
    m_pTable = table;
    table->reloadData();
}

void LegionInfoPanel::setBaseInfo() {
    const char* sheet = Singleton<PathManager>::instance()->getPListFilePath("legionInfo.plist");
    SpriteFrameCache* frames = SpriteFrameCache::sharedSpriteFrameCache();
    // The sheet must be loaded before a frame can be looked up. Without it, or without a record,
    // the method ends here and labels, bar and add button stay as they are.
    if (!sheet || !frames->addSpriteFramesWithFile(sheet) || !m_pModel) return;
    if (m_pBadge) {
        if (SpriteFrame* frame =
                frames->spriteFrameByName("badge" + std::to_string(m_pModel->getLegionFlag()) + ".png")) {
            m_pBadge->setDisplayFrame(frame);
            m_pBadge->setAnchorPoint(Point(0, 0));
            const float w = m_pBadge->getContentSize().width;
            if (m_pBadgePlace && w > 0) {
                // Scales by width alone and keeps the proportions: a place 60 wide and a picture
                // 120 wide give 0.5. The content size does not change with the scale, so a
                // repeated call gives the same result, and the width test keeps a zero out of the
                // division.
                m_pBadge->setScale(m_pBadgePlace->getContentSize().width / w);
                m_pBadge->setPosition(m_pBadgePlace->getPosition());
            }
        }
    }
    if (m_pNameCaption) m_pNameCaption->setString(text("legionjuntunmingzi").c_str());
    if (m_pName) m_pName->setString(m_pModel->getLegionName());
    if (m_pLeaderCaption) m_pLeaderCaption->setString(text("legionHeadTile").c_str());
    if (m_pLeader) m_pLeader->setString(m_pModel->getLeaderName());
    if (m_pMembersCaption) m_pMembersCaption->setString(text("legionmenberTile").c_str());
    if (m_pMembers)
        m_pMembers->setString(
            (std::to_string(m_pModel->getCurMember()) + "/" + std::to_string(m_pModel->getMaxMember()))
                .c_str());
    if (m_pExpBar) m_pExpBar->removeFromParentAndCleanup(true);
    m_pExpBar = nullptr;
    if (m_pExpFrame) {
        m_pExpBar = KWProgressBar::create(static_cast<float>(m_pModel->getCurExp()),
                                          static_cast<float>(m_pModel->getMaxExp()),
                                          m_pExpFrame->getContentSize().width, 2, nullptr);
        if (m_pExpBar) m_pExpFrame->addChild(m_pExpBar);
    }
    if (m_pExpLabel)
        m_pExpLabel->setString(
            (std::to_string(m_pModel->getCurExp()) + "/" + std::to_string(m_pModel->getMaxExp())).c_str());
    if (m_pLevel) m_pLevel->setString(std::to_string(m_pModel->getLegonLevel()).c_str());
    if (m_pContributionCaption) m_pContributionCaption->setString(text("legionWodegongxiang").c_str());
    if (m_pLogCaption) m_pLogCaption->setString(text("legionjuntunrizhi").c_str());
    // Once the button exists, calls end here; anything to be redrawn with each reply belongs above
    // this line.
    if (m_pAddBtn) return;
    m_pAddBtn =
        XCustomButton::create(this, callfunc_selector(LegionInfoPanel::clickOpenCon), "controlAddNormal.png",
                              "controlAddLight.png", "controlAddEnabled.png", "component.plist", -25);
    if (!m_pAddBtn) return;
    addChild(m_pAddBtn);
    if (m_pAddPlace) m_pAddBtn->setPosition(m_pAddPlace->getPosition());
}

void LegionInfoPanel::setNotice() {
    if (!m_pModel) return;
    if (m_pNoticeCaption) m_pNoticeCaption->setString(text("legionannouncementTile").c_str());
    if (m_pNotice) m_pNotice->setString(m_pModel->getNotice().c_str());
    // The caption depends on the member type, which a new reply can change, so the button is made
    // anew. Its pointer is overwritten even when creation fails, so refresh and close do not meet
    // the removed one.
    if (m_pManageBtn) m_pManageBtn->removeFromParentAndCleanup(true);
    m_pManageBtn = XButton::create(text(m_memberType == 3 ? "LegionExit" : "legionmanagement"), this,
                                   callfunc_selector(LegionInfoPanel::clickManageHander), 0, 50, 49, 1, 0);
    if (!m_pManageBtn) return;
    addChild(m_pManageBtn);
    m_pManageBtn->ignoreAnchorPointForPosition(false); // placed by its centre
    m_pManageBtn->setAnchorPoint(Point(0.5f, 0.5f));
    if (m_pManagePlace) m_pManageBtn->setPosition(m_pManagePlace->getPosition());
}

void LegionInfoPanel::setMyContribution() {
    if (m_pContribution) m_pContribution->removeFromParentAndCleanup(true);
    m_pContribution = nullptr;
    if (!m_pModel) return;
    m_pContribution = LabelBMFont::create(std::to_string(m_pModel->getCanUseContribution()),
                                          ResourcePath::getResourcePath("fnt/fntIconEffect.fnt"));
    if (!m_pContribution) return;
    addChild(m_pContribution);
    m_pContribution->setScale(0.65f);
    m_pContribution->setAnchorPoint(Point(0, 0));
    if (m_pContributionPlace) m_pContribution->setPosition(m_pContributionPlace->getPosition());
}

// The tag lets the destructor find the panel again. With refresh as its callback, the contribution
// panel can have the legion information asked for anew, which updates the number shown here.
void LegionInfoPanel::clickOpenCon() {
    auto* panel = panels()->lay<LegionContributionPanel>(ViewIds::kLegionContribution,
                                                         {.tag = LegionContributionPanel::kTag});
    if (!panel) return;
    panel->setBaseUnit(m_jcoinStep, m_copperStep);
    panel->setCallBackFun(this, callfunc_selector(LegionInfoPanel::refresh));
    panel->setContribution(m_pModel);
}

void LegionInfoPanel::clickManageHander() {
    if (m_memberType == 3) {
        Tip::showTip(text("legiontuichujuntuanerchitip"), this,
                     callfunc_selector(LegionInfoPanel::sureExitLegion), nullptr, nullptr, false);
        return;
    }
    // Closing can drop the last reference to the panel while its own handler is still running;
    // hold keeps it alive until the method returns.
    RefPtr<LegionInfoPanel> hold(this);
    panels()->close(ViewIds::kLegionInfo);
    GameEventListener::shareGameEventListener()->dispatcherEvent("LEGION_SHOW_LEGION_MANAGEMENT", nullptr);
}

void LegionInfoPanel::sureExitLegion() {
    request(kQuitType, nullptr, callfuncO_selector(LegionInfoPanel::onExitLegionBack),
            {.refused = callfuncO_selector(LegionInfoPanel::onExitRefused), .quiet = true, .stores = true});
}

void LegionInfoPanel::onExitLegionBack(Object*) {
    // Only a leave the server took counts: a refused one keeps the player in the legion.
    RefPtr<LegionInfoPanel> hold(this);
    Singleton<LegionController>::instance()->leftLegion();
    panels()->removeAllView();
}

void LegionInfoPanel::onExitRefused(Object*) {
    engine::log("退出军团失败");
}

// Ignores the reply it is given and asks for the whole information again; unlike refresh, it
// leaves the buttons' enabled state alone.
void LegionInfoPanel::onContributionInfoBack(Object*) {
    request(kInfoType, nullptr, callfuncO_selector(LegionInfoPanel::onLegionInfoBack), {.quiet = true});
}

// A failed reply keeps the earlier log. A successful one replaces it, but the rows are drawn by
// initTabelView, which is not called from here.
void LegionInfoPanel::showLegionConLog(Object* reply) {
    if (!NetReply::succeeded(reply)) {
        engine::log("军团捐献记录出错");
        return;
    }
    Dictionary* body = NetReply::body(reply);
    cleanRecordLog();
    if (body) {
        // A shallow copy: a new outer dictionary that shares its entries with the reply. m_pLog
        // takes its own reference in setItemList, so the log outlives this local pointer.
        RefPtr<Dictionary> copy(Dictionary::create());
        for (DictElement* entry : *body)
            copy->setObject(entry->getObject(), entry->getStrKey());
        setItemList(copy.get());
    }
    Dictionary* steps = dictOf(body, "DevoteBase");
    m_jcoinStep = decimalOf(steps, "2");
    m_copperStep = decimalOf(steps, "3");
}

void LegionInfoPanel::initTabelView() {
    Dictionary* logs = dictOf(m_pLog.get(), "DevoteLogs");
    if (!m_pLog || !m_pTableArea) return;
    if (m_pTable) m_pTable->removeFromParentAndCleanup(true);
    m_pTable = nullptr;
    const int rows = logs ? static_cast<int>(logs->count()) : 0;
    const Size area = m_pTableArea->getContentSize();
    const float rowHeight = area.height / 4;
    Rect rect(m_pTableArea->getPositionX(), m_pTableArea->getPositionY(), area.width, area.height);
    // Up to three rows shorten the table from below, so that its top edge stays put, with y
    // running upwards. In an area 200 high a row is 50; two rows raise the origin by 100 and leave
    // a height of 100.
    if (rows <= 3) {
        const float shorter = rowHeight * static_cast<float>(4 - rows);
        rect.origin.y += shorter;
        rect.size.height -= shorter;
    }
    const Point at = panels()->getTargetRelativeViewOffset(getContentSize()) + rect.origin;
    ZZ_TableView* table = ZZ_TableView::createTableView(rect, at, kLogCellTag, kScrollViewDirectionVertical,
                                                        kTableViewFillTopDown);
    if (!table) return;
    table->setDelegate(this);
    table->setRowNumber(rows);
    // Four rows fill the area exactly, so scrolling starts with the fifth.
    table->setIsScroll(rows > 4);
    table->setRowHight(rowHeight);
    addChild(table);
    // Set before reloadData, since tableListCellWithShowed takes the row height from m_pTable and
    // falls back to 30 without it.
    m_pTable = table;
    table->reloadData();
}

// Serves both tables. A log row is filled whenever it is shown, since a cell can be reused for
// another entry, while a boss cell is filled when it is new.
void LegionInfoPanel::tableListCellWithShowed(TableViewCell* cell, int index, bool isNew) {
    if (!cell || index < 0) return;
    if (cell->getTag() == kLogCellTag) {
        Dictionary* logs = dictOf(m_pLog.get(), "DevoteLogs");
        // The log's keys are strings that count from 1, so index 0 reads "1"; without such an
        // entry the row gets no data.
        Dictionary* entry = logs ? dictOf(logs, std::to_string(index + 1).c_str()) : nullptr;
        const float height = m_pTable ? static_cast<float>(m_pTable->getRowHeight()) : 30;
        LegionConLogItem* row = cellRowTagged<LegionConLogItem>(
            cell, kCellChildTag, Size(m_pTableArea ? m_pTableArea->getContentSize().width : 0, height));
        if (!row) return;
        if (entry)
            row->setData(ReplyNumber::intOf(entry, "CreateTime"), textOf(entry, "NickName"),
                         ReplyNumber::intOf(entry, "CoinType"), ReplyNumber::intOf(entry, "CoinValue"),
                         ReplyNumber::intOf(entry, "Devote"));
        return;
    }
    // A boss cell is made once; a row without a boss stays empty.
    if (!isNew || index >= static_cast<int>(m_bosses.size())) return;
    const LegionBossModel* boss = m_bosses[static_cast<std::size_t>(index)].get();
    GeneralConfig* general =
        Singleton<GeneralConfigList>::instance()->getGeneralFromType(boss->getBossGeneralType());
    bool made = false;
    SnatchGeneralCell* general_cell = cellRowMade<SnatchGeneralCell>(cell, kCellChildTag, made, index);
    if (!general_cell || !made) return;
    general_cell->setIsOpened(true, general ? general->getQuality() : 0, boss->getBossGeneralType(),
                              boss->getOpened(), 1, 1, 0);
}

void LegionInfoPanel::TableListCellWithSelected(TableViewCell* cell, int index) {
    if (!cell || cell->getTag() != kBossCellTag || index < 0 || index >= static_cast<int>(m_bosses.size()))
        return;
    // The boss is taken out with its own reference, because closing the panel can destroy m_bosses
    // before the boss view is opened with it.
    RefPtr<LegionBossModel> boss = m_bosses[static_cast<std::size_t>(index)];
    RefPtr<LegionInfoPanel> hold(this);
    panels()->close(ViewIds::kLegionInfo);
    panels()->open(ViewIds::kLegionBoss, {.obj = boss.get()});
}
