/*
 * Runs the join page as a paged list beside a detail box, both drawn from m_legions and
 * m_selected. A reply to page 1 empties the state, initDate fills m_legions, and then
 * initTabelView builds the list and setrightBoxInfo the detail, in that order. Showing the last
 * row in a reused cell leads to requestOtherMember, whose outcome, good or bad, passes through
 * pageEnded. A tap on a row moves m_selected and redraws the detail, and the apply button sends
 * the chosen legion's id. The row views point into m_legions, so the list is reloaded after that
 * vector grows.
 */
#include "legion/LegionJoinPanel.h"

#include "config/base/TableFile.h"
#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "legion/LegionItem.h"
#include "legion/LegionViewIds.h"
#include "legion/views/LegionAudienceCell.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <string>

using namespace engine;

namespace {
// Sets the row height as a quarter of the list area and the count above which a newly built list
// scrolls: 4 legions stay still, 5 scroll.
constexpr int kRowsInView = 4;
constexpr int kNodeTag = 1;

bool addSheet(const char* name) {
    const char* path = Singleton<PathManager>::instance()->getPListFilePath(name);
    return path && SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(path);
}

Dictionary* pageParams(int page) {
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(page), "PageNum");
    return params;
}

} // namespace

LegionJoinPanel* LegionJoinPanel::create() {
    return engine::create<LegionJoinPanel>(&LegionJoinPanel::init);
}

LegionJoinPanel::~LegionJoinPanel() {
    global()->setbuildValue1(0);
}

bool LegionJoinPanel::init() {
    if (!BaseView::init()) return false;
    setItemList(Array::create());
    build({"LegionJoinPanel",
           "LegionJoinPanel.ccbi",
           {label(m_pName, "4", nullptr, {20, 1005}), label(m_pLeaderCaption, "5", nullptr, {15, 26}),
            label(m_pMemberCaption, "6", nullptr, {15, 26}), label(m_pLeader, "7", nullptr, {15, 28}),
            label(m_pMembers, "8", nullptr, {15, 28}), node(m_pApplyPlace, "9"), node(m_pBadge, "10"),
            label(m_pLevel, "11", nullptr, {15, 32}),
            label(m_pBuffCaption, "12", "legionjiarujintuanjineng", {15, 26}), node(m_pBuffArea, "13"),
            node(m_pListArea, "14")}});
    m_pApplyBtn = XButton::create(text("legionApplyJoin"), this,
                                  callfunc_selector(LegionJoinPanel::clickApplyHD), 0, 50, 49, 1, 0);
    if (m_pApplyBtn) {
        addChild(m_pApplyBtn);
        if (m_pApplyPlace) m_pApplyBtn->setPosition(m_pApplyPlace->getPosition());
    }
    // Runs once the button exists, since it also hides and disables it until a legion is shown.
    clean();
    TableFile common(Singleton<PathManager>::instance()->getCommonCfgFile());
    // m_pCommon holds the reference that keeps m_pBuffTable, a plain pointer into it, valid;
    // replacing one means looking up the other again.
    m_pCommon = common.load();
    m_pBuffTable = m_pCommon ? dynamic_cast<Dictionary*>(m_pCommon->objectForKey("ClubBuff")) : nullptr;
    addSheet("LegionOverall.plist");
    return true;
}

// Levels are keyed as decimal text, so level 3 reads "GAddPerc" from the entry "3"; a missing
// table, level or value, or one of another type, gives 0.
float LegionJoinPanel::buffOf(Dictionary* buffs, int level) {
    auto* entry = buffs ? dynamic_cast<Dictionary*>(buffs->objectForKey(std::to_string(level))) : nullptr;
    auto* value = entry ? dynamic_cast<String*>(entry->objectForKey("GAddPerc")) : nullptr;
    return value ? value->floatValue() : 0;
}

void LegionJoinPanel::refresh(Object*) {
    // Page 1 comes without the spinner; later pages hold it.
    request(
        kListType, pageParams(1), callfuncO_selector(LegionJoinPanel::onInofBack),
        {.refused = callfuncO_selector(LegionJoinPanel::onInofRefused), .quiet = true, .alongside = true});
}

void LegionJoinPanel::onInofBack(Object* reply) {
    // Everything of the old list goes before initDate, which appends to m_legions and would
    // otherwise add to the old rows.
    m_legions.clear();
    // A fresh array lets getLegionItemByIndex find only rows made for the new list, not those of
    // the table about to be removed.
    setItemList(Array::create());
    m_selected = 0;
    m_page = m_lastPage = 0;
    initDate(reply);
    setLeftBoxInfo();
    setrightBoxInfo();
}

void LegionJoinPanel::onInofRefused(Object*) {
    engine::log("申请同一阵营军团列表失败");
    m_legions.clear();
    setItemList(Array::create());
    m_selected = 0;
    m_page = m_lastPage = 0;
    setLeftBoxInfo();
    setrightBoxInfo();
}

// Takes both page counters from the reply and appends its legions, so callers check the page
// number or clear the list first. Entries that are not dictionaries are skipped.
void LegionJoinPanel::initDate(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    m_page = ReplyNumber::intOf(body, "PageNum");
    m_lastPage = ReplyNumber::intOf(body, "MaxPage");
    auto* clubs = body ? dynamic_cast<Array*>(body->objectForKey("Clubs")) : nullptr;
    if (!clubs) return;
    for (unsigned int i = 0; i < clubs->count(); ++i)
        if (auto* club = dynamic_cast<Dictionary*>(clubs->objectAtIndex(i)))
            m_legions.push_back(tagLEGIONINFO::fromReply(club));
}

// rowSize is the extent along the scroll direction: a height for the legion list, a width for the
// buff table.
ZZ_TableView* LegionJoinPanel::makeTable(Node* area, int tag, bool vertical, float rowSize, int rows,
                                         bool scroll) {
    if (!area) return nullptr;
    const Point offset = panels()->getTargetRelativeViewOffset(getContentSize());
    const Point at = area->getPosition();
    const Size size = area->getContentSize();
    ZZ_TableView* table = ZZ_TableView::createTableView(
        Rect(at.x, at.y, size.width, size.height), Point(at.x + offset.x, at.y + offset.y), tag,
        vertical ? kScrollViewDirectionVertical : kScrollViewDirectionHorizontal, kTableViewFillTopDown);
    if (!table) return nullptr;
    table->setDelegate(this);
    table->setRowNumber(rows);
    table->setIsScroll(scroll);
    table->setRowHight(rowSize);
    // Legion cells shown by this call find m_pList still null, as the caller stores the pointer
    // only afterwards, so tableListCellWithShowed sends no page request from here.
    table->reloadData();
    addChild(table);
    return table;
}

void LegionJoinPanel::initTabelView() {
    if (m_pList) m_pList->removeFromParentAndCleanup(true);
    m_pList = nullptr;
    const int count = static_cast<int>(m_legions.size());
    if (count > 0 && m_pListArea)
        m_pList = makeTable(m_pListArea, kListTag, true, m_pListArea->getContentSize().height / kRowsInView,
                            count, count > kRowsInView);
    // Built once and kept, even with no legions; each of its two cells takes half the area's
    // width, and a new level reaches them through refreshTabelView.
    if (!m_pBuffs && m_pBuffArea)
        m_pBuffs = makeTable(m_pBuffArea, kBuffTag, false, m_pBuffArea->getContentSize().width / 2, 2, true);
}

void LegionJoinPanel::setrightBoxInfo() {
    if (m_legions.empty()) {
        clean();
        return;
    }
    setSelectLegion(m_selected);
    if (m_selected < 0 || m_selected >= static_cast<int>(m_legions.size())) {
        engine::logError("军团信息有错");
        return;
    }
    if (!addSheet("icon.plist")) return;
    const tagLEGIONINFO& legion = m_legions[static_cast<std::size_t>(m_selected)];
    if (m_pBadge) showFrame(m_pBadge, "badge" + std::to_string(legion.logoId) + ".png");
    // Must be set before refreshTabelView, because the buff cells look up their value by m_level.
    m_level = legion.level;
    if (m_pLevel) m_pLevel->setString(std::to_string(legion.level).c_str());
    if (m_pName) m_pName->setString(legion.name.c_str());
    if (m_pLeaderCaption) m_pLeaderCaption->setString(text("legionHeadTile").c_str());
    if (m_pLeader) m_pLeader->setString(legion.leaderName.c_str());
    if (m_pMemberCaption) m_pMemberCaption->setString(text("legionmenberTile").c_str());
    if (m_pMembers)
        m_pMembers->setString(
            (std::to_string(legion.curMember) + "/" + std::to_string(legion.maxMember)).c_str());
    refreshTabelView();
    if (!m_pApplyBtn) return;
    // 30 of 30 members hides the button; 12 of 30 shows it, enabled only while applied is false.
    const bool full = legion.curMember >= legion.maxMember;
    m_pApplyBtn->setVisible(!full);
    m_pApplyBtn->setEnabled(!full && !legion.applied);
}

void LegionJoinPanel::setSelectLegion(int index) {
    if (m_pItemList)
        for (Object* o : *m_pItemList)
            if (auto* item = dynamic_cast<LegionItem*>(o)) item->setSelect(item->getIndex() == index);
}

// Searches the row views, which exist only for rows that have been shown; a reused view carries
// the index of its latest row, so null is a normal result.
LegionItem* LegionJoinPanel::getLegionItemByIndex(int index) const {
    if (m_pItemList)
        for (Object* o : *m_pItemList)
            if (auto* item = dynamic_cast<LegionItem*>(o); item && item->getIndex() == index) return item;
    return nullptr;
}

void LegionJoinPanel::refreshTabelView() {
    if (!m_pBuffs) return;
    m_pBuffs->setIsScroll(false);
    m_pBuffs->setRowNumber(2);
    m_pBuffs->reloadData();
}

// Blanks the values but writes the two captions again, and drops the list while leaving m_legions,
// m_selected and the buff table as they are.
void LegionJoinPanel::clean() {
    for (LabelTTF* l : {m_pName, m_pLevel, m_pLeader, m_pMembers})
        if (l) l->setString("");
    if (m_pLeaderCaption) m_pLeaderCaption->setString(text("legionHeadTile").c_str());
    if (m_pMemberCaption) m_pMemberCaption->setString(text("legionmenberTile").c_str());
    if (m_pList) m_pList->removeFromParentAndCleanup(true);
    m_pList = nullptr;
    if (m_pApplyBtn) {
        m_pApplyBtn->setVisible(false);
        m_pApplyBtn->setEnabled(false);
    }
}

void LegionJoinPanel::tableListCellWithShowed(TableViewCell* cell, int index, bool isNew) {
    if (!cell) return;
    // Both tables report here, and the cell's tag tells them apart.
    if (cell->getTag() == kBuffTag) {
        LegionAudienceCell* buff = cellRowTagged<LegionAudienceCell>(cell, kNodeTag);
        if (!buff) return;
        buff->setRewardInfo(index + 1, buffOf(m_pBuffTable, m_level));
        buff->setScale(0.76f);
        return;
    }
    if (index < 0 || index >= static_cast<int>(m_legions.size())) return;
    bool made = false;
    LegionItem* item = cellRowMade<LegionItem>(cell, kNodeTag, made);
    if (!item) return;
    // cellRowMade reports through made whether it created the row; adding only then keeps each
    // view in the list once.
    if (made && m_pItemList) m_pItemList->addObject(item);
    item->setData(&m_legions[static_cast<std::size_t>(index)]);
    item->setIndex(index);
    // Has to follow setData, which turns the selection off.
    if (index == m_selected) item->setSelect(true);
    // A new cell asks for nothing, so building the list does not fetch page after page; with 20
    // legions loaded, a reused cell showing index 19 does ask, if m_page is below m_lastPage.
    if (isNew || made || m_bPageLoading || m_page >= m_lastPage) return;
    if (index < static_cast<int>(m_legions.size()) - 1 || !m_pList) return;
    requestOtherMember();
}

void LegionJoinPanel::TableListCellWithSelected(TableViewCell* cell, int index) {
    if (!cell || cell->getTag() != kListTag) return;
    m_selected = index;
    setSelectLegion(index);
    setrightBoxInfo();
}

void LegionJoinPanel::requestOtherMember() {
    if (m_page >= m_lastPage) return; // also keeps the next page's number in range
    const int next = m_page + 1;
    // Until the page ends (its reply, a refusal, the time-out, or at once when it cannot go) the list
    // holds still where it stands and asks for nothing more.
    m_place.hold(m_pList);
    m_bPageLoading = true;
    request(kListType, pageParams(next), callfuncO_selector(LegionJoinPanel::onRequestOtherMember),
            {.spinner = true,
             .quiet = true,
             .alongside = true,
             .failed = callfuncO_selector(LegionJoinPanel::onRequestOtherRefused)});
}

void LegionJoinPanel::onRequestOtherMember(Object* reply) {
    // Only the page after the last one loaded is added: a late reply to a page asked for again, or one
    // from before page 1 came again, adds nothing.
    if (ReplyNumber::intOf(NetReply::body(reply), "PageNum") == m_page + 1) initDate(reply);
    pageEnded();
}

void LegionJoinPanel::onRequestOtherRefused(Object*) {
    // A page refused, unanswered or not sent keeps the counter, so the same page is asked for again.
    engine::log("申请同一阵营军团列表失败");
    pageEnded();
}

void LegionJoinPanel::pageEnded() {
    // The rows in view stay in view.
    m_bPageLoading = false;
    // No list is left when clean ran while the page was on its way; the flag is already cleared by
    // then.
    if (!m_pList) return;
    m_pList->setIsScroll(true);
    m_pList->setRowNumber(static_cast<int>(m_legions.size()));
    // m_legions may have grown and moved its entries, so the rows must be given their new
    // addresses by tableListCellWithShowed before they read them again.
    m_pList->reloadData();
    m_place.keepRows(m_pList);
}

void LegionJoinPanel::clickApplyHD() {
    // Covers -1, the value before the first reply, and an empty list, where m_selected is 0.
    if (m_selected < 0 || m_selected >= static_cast<int>(m_legions.size())) return;
    Dictionary* params = Dictionary::create();
    // The server reads the legion id as text.
    params->setObject(
        String::create(std::to_string(m_legions[static_cast<std::size_t>(m_selected)].legionId)), "ClubId");
    request(kApplyType, params, callfuncO_selector(LegionJoinPanel::onApplyBack),
            {.textButton = m_pApplyBtn,
             .failed = callfuncO_selector(LegionJoinPanel::onApplyRefused),
             .stores = true});
}

void LegionJoinPanel::onApplyRefused(Object*) {
    engine::log("申请失败");
    setrightBoxInfo();
}

void LegionJoinPanel::onApplyBack(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    const int passed = ReplyNumber::intOf(body, "Passed");
    const int id = ReplyNumber::intOf(body, "ClubId");
    const char* tip = nullptr;
    switch (passed) {
    case 0:
        for (std::size_t i = 0; i < m_legions.size(); ++i) {
            // The legion is found by the reply's id, not by m_selected; its row view may not
            // exist, in which case setData shows the mark later from applied.
            if (m_legions[i].legionId != id) continue;
            m_legions[i].applied = true;
            if (LegionItem* item = getLegionItemByIndex(static_cast<int>(i))) item->setApply();
            break;
        }
        tip = "joinWaitingTip";
        setrightBoxInfo();
        break;
    case 1:
        toast("joinSuccessTip");
        // No member is touched after the close, and the return skips the toast below, as this case
        // has shown its own.
        panels()->close(ViewIds::kLegionCreateJoin);
        GameEventListener::shareGameEventListener()->dispatcherEvent("LEGION_SHOW_OVERALL", nullptr);
        return;
    case 2:
        tip = "joinRefuseTip";
        setrightBoxInfo();
        break;
    default:
        return;
    }
    toast(tip);
}
