/*
 * Shows a paged list of reward records with the details of one record beside it, and a check box
 * that switches between two list views. requestInfo loads page 1 and replaces m_records; showing
 * one of the top rows later sends requestOtherInfo, whose page is put in front of the records
 * already held. Each page is sorted by time on arrival. readPage takes the page counters from the
 * reply, and m_bPageLoading keeps the rows from asking for another page while one is open. The
 * detail box is filled by the first reply and afterwards by taps.
 */
#include "legion/LegionLucky.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "legion/LegionLuckyItem.h"
#include "legion/LegionViewIds.h"
#include "net/base/NetReply.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/TopAlignedList.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xCheckBox.h"

#include <algorithm>
#include <cstdint>

using namespace engine;
using namespace LegionRead;

namespace {

bool componentSheet() {
    const char* sheet = Singleton<PathManager>::instance()->getPListFilePath("component.plist");
    return sheet && SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet);
}
} // namespace

LegionLucky* LegionLucky::create() {
    return engine::create<LegionLucky>(&LegionLucky::init);
}

bool LegionLucky::init() {
    if (!BaseView::init()) return false;
    const LabelLook look{15, 28};
    build({"LegionLucky",
           "LegionLuck.ccbi",
           {node(m_pRewardFrame, "4"), label(m_pNameLabel, "2", nullptr, look),
            label(m_pRewardLabel, "5", nullptr, look), label(m_pGainLabel, "3", nullptr, look),
            node(m_pListArea, "8"), node(m_pCheckPlace, "6"), node(m_pHeadSprite, "12"),
            node(m_pRewardIcon, "13"), node(m_pHeadSlot, "10"), node(m_pIconSlot, "11")}});
    if (componentSheet()) {
        m_pRecordCheck = xCheckBox::create();
        if (m_pRecordCheck) {
            addChild(m_pRecordCheck);
            m_pRecordCheck->setFun(this, callfunc_selector(LegionLucky::showMyRecord));
            if (m_pCheckPlace) m_pRecordCheck->setPosition(m_pCheckPlace->getPosition());
            m_pRecordCheck->setText(text("legionRecord").c_str());
        }
        if (m_pGainLabel) m_pGainLabel->setString(text("legionGet").c_str());
        initTabelView();
    }
    requestInfo();
    return true;
}

tagPlayerItem LegionLucky::createItemByDic(Dictionary* entry) const {
    tagPlayerItem item = tagPlayerItem::fromReply(entry);
    // giftName is replaced only when both numbers are at least 1 and an award is configured;
    // otherwise it stays as fromReply left it.
    if (item.goodsId >= 1 && item.rewardType >= 1)
        if (AwardConfig* award = goods()->getAwardConfigByClassAndType(item.rewardType, item.goodsId))
            item.giftName = award->getAwardName();
    return item;
}

// Oldest first, with times compared as unsigned 32-bit values: -1 counts as 4294967295 and sorts
// last. Records of equal time keep the order of the reply.
void LegionLucky::sortInfo(std::vector<tagPlayerItem>& records) {
    std::stable_sort(records.begin(), records.end(), [](const tagPlayerItem& a, const tagPlayerItem& b) {
        return static_cast<uint32_t>(a.createTime) < static_cast<uint32_t>(b.createTime);
    });
}

// Class 1 looks up an equipment name and class 2 a prop name by id; classes 3 to 6 ignore goodsId
// and index the currency texts from 0, so 4 gives "giftTypeJCoin". Other classes give an empty
// string.
std::string LegionLucky::giftNameOf(int rewardClass, int goodsId) {
    LanguageManager* language = texts();
    switch (rewardClass) {
    case 1:
        return language->getEquipNameByType(goodsId);
    case 2:
        return language->getPropNameByType(goodsId);
    default:
        break;
    }
    static const char* const currencies[] = {"giftTypeCopper", "giftTypeJCoin", "giftTypeGold",
                                             "giftTypeCon"};
    return rewardClass >= 3 && rewardClass <= 6
               ? language->getLanguageByKey(currencies[rewardClass - 3], nullptr, nullptr)
               : std::string();
}

// First and later pages share this request and differ only in page number and handlers, so
// m_listView applies to both.
void LegionLucky::sendList(int page, SEL_CallFuncO handler, SEL_CallFuncO failed) {
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_listView), "ListView");
    params->setObject(Integer::create(page), "PageNum");
    request(kListType, params, handler, {.spinner = true, .quiet = true, .failed = failed});
}

void LegionLucky::requestInfo() {
    m_bPageLoading = false;
    sendList(1, callfuncO_selector(LegionLucky::onRequestInfo),
             callfuncO_selector(LegionLucky::onRequestRefused));
}

// Overwrites m_page and m_maxPage as well as returning the records, so a check of the reply's page
// number has to come before this call.
std::vector<tagPlayerItem> LegionLucky::readPage(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    m_page = ReplyNumber::intOf(body, "PageNum");
    m_maxPage = ReplyNumber::intOf(body, "MaxPage");
    std::vector<tagPlayerItem> page;
    auto* logs = body ? dynamic_cast<Array*>(body->objectForKey("BoxLogs")) : nullptr;
    for (unsigned int i = 0; logs && i < logs->count(); ++i)
        page.push_back(createItemByDic(dynamic_cast<Dictionary*>(logs->objectAtIndex(i))));
    return page;
}

void LegionLucky::onRequestInfo(Object* reply) {
    std::vector<tagPlayerItem> page = readPage(reply);
    // Only the first reply fills the detail box, so switching the check box keeps the record on
    // show.
    if (m_isFirstReply) {
        tagPlayerItem shown;
        if (!page.empty()) {
            // Taken before the sort below, so this is the first record as the server sent it, not
            // necessarily the oldest.
            shown = page.front();
        } else {
            PlayerInfo* player = ::player();
            shown.userId = player->getID();
            shown.userIcon = player->getHeadID();
            shown.nickName = player->getNickName();
        }
        setRightInfo(shown);
        m_isFirstReply = false;
    }
    m_records = std::move(page);
    sortInfo(m_records);
    initTabelView();
    refrech();
}

void LegionLucky::onRequestRefused(Object*) {
    engine::log("申请失败");
}

void LegionLucky::requestOtherInfo() {
    if (m_page >= m_maxPage) return; // also keeps the next page's number in range
    const int next = m_page + 1;
    // Until the page ends (its reply, a refusal, the time-out, or at once when it cannot go) the list
    // holds still and asks for nothing more.
    m_bPageLoading = true;
    sendList(next, callfuncO_selector(LegionLucky::onRequestOtherInfo),
             callfuncO_selector(LegionLucky::onRequestOtherRefused));
}

void LegionLucky::onRequestOtherInfo(Object* reply) {
    // Only the page after the last one loaded is added: a late reply to a page asked for again adds
    // nothing.
    if (ReplyNumber::intOf(NetReply::body(reply), "PageNum") != m_page + 1) {
        // Handled like a failure, so the list is released again and the counter stays.
        onRequestOtherRefused(reply);
        return;
    }
    std::vector<tagPlayerItem> page = readPage(reply);
    sortInfo(page);
    // The sorted page goes in front as a block: with 20 held and 20 new, the former row 0 becomes
    // row 20. Pages are not merged by time.
    m_records.insert(m_records.begin(), page.begin(), page.end());
    m_bPageLoading = false;
    initTabelView();
    // Must follow initTabelView, which puts the list at offset zero.
    if (m_pTable) m_pTable->setContentOffset(m_place.heldOffset(), false);
    refrech();
}

void LegionLucky::onRequestOtherRefused(Object*) {
    // Refused, unanswered or not sent: the counter stays, and the same page is asked again when a first
    // row shows next.
    engine::log("申请失败");
    m_bPageLoading = false;
    if (m_pTable) m_pTable->setIsScroll(static_cast<int>(m_records.size()) > kRowsInView);
}

void LegionLucky::initTabelView() {
    TopAlignedList::replace(m_pTable, this, m_pListArea, static_cast<int>(m_records.size()), kRowsInView,
                            this);
    if (m_pTable) m_pTable->setContentOffset(Point(0, 0), false);
}

void LegionLucky::tableListCellWithShowed(TableViewCell* cell, int index, bool isNew) {
    if (!cell || index < 0 || index >= static_cast<int>(m_records.size())) return;
    const tagPlayerItem& record = m_records[static_cast<std::size_t>(index)];
    if (LegionLuckyItem* row = cellRowTagged<LegionLuckyItem>(cell, kRowTag)) row->setData(record);
    if (isNew) return;
    // Only reused cells get this far, so new cells send nothing; rows 0, 1 and 2 then ask for the
    // next page while one remains and none is on its way.
    if (m_bPageLoading || m_page >= m_maxPage || index > 2 || !m_pTable) return;
    // Held before the request goes out, because a request that cannot go ends at once, and a hold
    // made after that would leave the list stopped.
    m_place.hold(m_pTable);
    requestOtherInfo();
}

void LegionLucky::TableListCellWithSelected(TableViewCell* cell, int) {
    auto* row = cell ? dynamic_cast<LegionLuckyItem*>(cell->getChildByTag(kRowTag)) : nullptr;
    if (row) setRightInfo(row->getData());
}

void LegionLucky::setRightInfo(const tagPlayerItem& record) {
    if (!componentSheet()) return;
    if (m_pHeadSprite && m_pHeadSprite->initWithFile(ResourcePath::resourcePath(
                             "logo/player/playerLogo_" + std::to_string(record.userIcon) + ".jpg"))) {
        m_pHeadSprite->setAnchorPoint(Point(0, 0));
        const float w = m_pHeadSprite->getContentSize().width;
        if (m_pHeadSlot) {
            m_pHeadSprite->setPosition(m_pHeadSlot->getPosition());
            // Scales by width alone: a 180 wide picture in a 90 wide slot gets 0.5. A width of 0
            // is left unscaled to avoid dividing by zero.
            if (w > 0) m_pHeadSprite->setScale(m_pHeadSlot->getContentSize().width / w);
        }
    }
    if (m_pNameLabel) m_pNameLabel->setString(record.nickName.c_str());
    AwardConfig* award = record.rewardType >= 1 && record.goodsId >= 1
                             ? goods()->getAwardConfigByClassAndType(record.rewardType, record.goodsId)
                             : nullptr;
    // Clears the previous record's icon and text, which would otherwise stay beside the new name.
    if (!award) {
        if (m_pRewardIcon) m_pRewardIcon->init();
        if (m_pRewardLabel) m_pRewardLabel->setString("");
        return;
    }
    if (m_pRewardIcon && m_pRewardIcon->initWithFile(award->getAwardIconPath())) {
        m_pRewardIcon->setAnchorPoint(Point(0, 0));
        const float w = m_pRewardIcon->getContentSize().width;
        if (m_pIconSlot) {
            m_pRewardIcon->setPosition(m_pIconSlot->getPosition());
            if (w > 0) m_pRewardIcon->setScale(m_pIconSlot->getContentSize().width / w);
        }
    }
    if (m_pRewardLabel) {
        style()->setColor(m_pRewardLabel, award->getAwardQualityColor());
        m_pRewardLabel->setString((award->getAwardName() + "X" + std::to_string(record.goodsNum)).c_str());
    }
    if (m_pRewardFrame) {
        // Read before initWithSpriteFrameName, which can change the size, and put back afterwards
        // so that frames of any quality fill the same area.
        const Size kept = m_pRewardFrame->getContentSize();
        // The quality frames are in the icon sheet, which nothing may have loaded yet.
        frameWithSheet(award->getAwardBgFrameName(),
                       Singleton<PathManager>::instance()->getPListFilePath("icon.plist"));
        if (m_pRewardFrame->initWithSpriteFrameName(award->getAwardBgFrameName(), Rect()))
            m_pRewardFrame->setPreferredSize(kept);
    }
}

void LegionLucky::showMyRecord() {
    // 2 when the box is ticked, 1 when it is not or does not exist. It must be stored before
    // requestInfo, which sends it as ListView.
    m_listView = m_pRecordCheck && m_pRecordCheck->isSelected() ? 2 : 1;
    requestInfo();
}

void LegionLucky::returnBlessingPanel() {
    // Closing may drop the last reference to this panel; hold keeps it alive until the event has
    // been sent.
    RefPtr<LegionLucky> hold(this);
    panels()->close(ViewIds::kLegionLucky);
    GameEventListener::shareGameEventListener()->dispatcherEvent("LEGION_SHOW_OPENBOX", nullptr);
}
