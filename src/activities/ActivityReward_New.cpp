/*
 * Builds the reward-gift page from the server's reply and the config tables, and joins the gift
 * list, the contents panel and the claim button. initWithReply binds the layout first, as the
 * later steps pass its nodes on; getServerInfo then copies the gifts and makes contents rows for
 * those of activity 0, and initData gathers the tables and creates the two child views. From then
 * on the list reports its chosen gift through setClickGiftId, and Countdown refreshes that gift's
 * remaining time. A press of the button goes to the list, which switches the button through
 * setButtonEnd.
 */
#include "activities/ActivityReward_New.h"

#include "activities/ActivityRewardType_New.h"
#include "activities/UpdatePacksTime.h"
#include "core/base/StringUtils.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/String.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "widgets/XButton.h"

#include <string>

namespace {
// The reward tables read from files, by activity id.
struct TableFile {
    int activity;
    const char* file;
};
constexpr TableFile kTables[] = {{2, "tb_cfg_act_signin_reward.plist"},
                                 {3, "tb_cfg_act_grow_reward.plist"},
                                 {4, "tb_cfg_act_active_reward.plist"},
                                 {9, "tb_cfg_act_mars_reward.plist"}};
// Not in kTables, because its file holds groups of rows that initData first has to flatten.
constexpr int kInviteActivity = 12;

// Null when the file gives no dictionary. The activity then stays out of m_tables, and its gifts
// find no contents row.
engine::Dictionary* readTable(const char* file) {
    engine::Dictionary* table = engine::PropertyList::dictionaryFromFile(
        Singleton<PathManager>::instance()->getConfigFilePath() + file);
    if (!table) engine::log("ActivityReward_New: no table %s", file);
    return table;
}
} // namespace

ActivityReward_New* ActivityReward_New::create(engine::Dictionary* reply) {
    return engine::create<ActivityReward_New>(&ActivityReward_New::initWithReply, reply);
}

bool ActivityReward_New::initWithReply(engine::Dictionary* reply) {
    if (!BaseView::init()) return false;
    m_pReply = reply;
    if (!initView()) return false;
    getServerInfo(reply);
    return true;
}

bool ActivityReward_New::initView() {
    m_pRoot = build({"ActivityReward_New",
                     "ActivityReward_New.ccbi",
                     {node(m_pListArea, "1"), node(m_pButtonHolder, "3"), node(m_pDescHolder, "4"),
                      label(m_pDescription, "4/1"), label(m_pCountdown, "5", nullptr, {16, 26})}});
    if (!m_pRoot) return false;
    m_pClaim = XButton::create(text("getFirstRecharge"), this,
                               callfunc_selector(ActivityReward_New::callFuncReward), 0, 50, 37, 3, 0);
    if (m_pClaim && m_pButtonHolder) m_pButtonHolder->addChild(m_pClaim);
    return true;
}

void ActivityReward_New::getServerInfo(engine::Dictionary* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    auto* list = body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("GL")) : nullptr;
    m_pGifts = engine::Array::create();
    m_pOwnTable = engine::Dictionary::create();
    const unsigned int count = list ? list->count() : 0;
    int own = 0;
    // "GL" is keyed "1" up to its count, so the gifts are listed in number order; an entry that is
    // not a dictionary is passed over.
    for (unsigned int i = 1; i <= count; ++i) {
        auto* given = dynamic_cast<engine::Dictionary*>(list->objectForKey(std::to_string(i)));
        if (!given) continue;
        // A copy: the reply stays as it was given.
        engine::Dictionary* gift = given->copy();
        m_pGifts->addObject(gift);
        if (ReplyNumber::intOf(gift, "ActivityId") != 0) continue;
        ++own;
        // Gifts of activity 0 get a RewardId of their own, counted among themselves: if entries 1
        // and 3 are such gifts, they become "1" and "2". m_pOwnTable stores their contents under
        // the same keys, so the usual lookup by activity and RewardId works for them as well.
        gift->setObject(engine::String::create(std::to_string(own)), "RewardId");
        engine::Dictionary* contents = engine::Dictionary::create();
        if (auto* items = dynamic_cast<engine::Array*>(gift->objectForKey("GiftContent"))) {
            int k = 0;
            for (engine::Object* o : *items) {
                auto* item = dynamic_cast<engine::Dictionary*>(o);
                if (!item) continue;
                // Advances for usable items only, so the numbers have no gaps: an item, a stray
                // value and another item give GoodsId1 and GoodsId2.
                ++k;
                for (const char* key : {"GoodsId", "GoodsNum", "RewardType"})
                    contents->setObject(engine::String::create(std::to_string(ReplyNumber::intOf(item, key))),
                                        key + std::to_string(k));
            }
        }
        contents->setObject(engine::String::create(std::to_string(ReplyNumber::intOf(gift, "GiftId"))),
                            "GiftId");
        contents->setObject(engine::String::create(std::to_string(own)), "RewardId");
        // ActivityRewardTypeCell_New::titleOf reads Title, and the contents panel reads Desc, from
        // this row and not from the gift.
        contents->setObject(engine::String::create(gift->valueForKey("Title")->getCString()), "Title");
        contents->setObject(engine::String::create(gift->valueForKey("Desc")->getCString()), "Desc");
        m_pOwnTable->setObject(contents, std::to_string(own));
    }
    initData();
}

void ActivityReward_New::initData() {
    m_tables.clear();
    for (const TableFile& file : kTables)
        if (engine::Dictionary* table = readTable(file.file)) m_tables[file.activity] = table;
    // The invitation rows: the arrays of "InviteReward" "1" to its count, numbered on.
    if (engine::Dictionary* invite = readTable("tb_cfg_act_invite_reward.plist")) {
        engine::Dictionary* rows = engine::Dictionary::create();
        auto* groups = dynamic_cast<engine::Dictionary*>(invite->objectForKey("InviteReward"));
        const unsigned int count = groups ? groups->count() : 0;
        int n = 0;
        // With three rows in group "1" and two in group "2", the keys run from "1" to "5", and
        // RewardId 4 is the first row of the second group.
        for (unsigned int i = 1; i <= count; ++i)
            if (auto* group = dynamic_cast<engine::Array*>(groups->objectForKey(std::to_string(i))))
                for (engine::Object* row : *group)
                    rows->setObject(row, std::to_string(++n));
        m_tables[kInviteActivity] = rows;
    }
    // Must be in place before the child views are created, since each copies the map at that
    // point.
    m_tables[0] = m_pOwnTable;
    m_pInfoList = ActivityRewardInfo_New::create(m_pRoot, m_tables, m_pDescription);
    if (m_pInfoList) addChild(m_pInfoList);
    m_pTypeList = ActivityRewardType_New::create(m_pRoot, m_pListArea, m_pInfoList, m_pGifts.get(), m_tables);
    if (!m_pTypeList) return;
    addChild(m_pTypeList);
    // initView reports the first gift to the owner at once, so the owner has to be set by now.
    m_pTypeList->setBasePoint(this);
    m_pTypeList->initView();
}

void ActivityReward_New::setClickGiftId(int giftId) {
    engine::Dictionary* clock = Singleton<UpdatePacksTime>::instance()->getTimeInfo();
    // Cleared before the search, so a gift the clock does not hold shows an empty countdown and
    // not the time of the gift before it.
    m_shownGiftId = -1;
    if (m_pCountdown) m_pCountdown->setString("");
    if (!clock) return;
    for (engine::DictElement* element : *clock) {
        auto* gift = dynamic_cast<engine::Dictionary*>(element->getObject());
        if (gift && ReplyNumber::intOf(gift, "GiftId") == giftId) {
            m_shownGiftId = giftId;
            // Writes the time now instead of leaving the label empty until the next scheduled
            // call.
            Countdown(0);
            return;
        }
    }
}

void ActivityReward_New::setButtonEnd(bool enabled) {
    if (m_pClaim) m_pClaim->setEnabled(enabled);
}

void ActivityReward_New::callFuncReward() {
    if (m_pTypeList) m_pTypeList->callFuncReward();
}

// Scheduling here and unscheduling in onExit ties the countdown to the time the page is on stage.
void ActivityReward_New::onEnter() {
    BaseView::onEnter();
    initTime();
}

void ActivityReward_New::initTime() {
    schedule(schedule_selector(ActivityReward_New::Countdown));
}

void ActivityReward_New::onExit() {
    unschedule(schedule_selector(ActivityReward_New::Countdown));
    BaseView::onExit();
}

void ActivityReward_New::Countdown(float) {
    if (m_shownGiftId < 1 || !m_pCountdown) return;
    const double rest = Singleton<UpdatePacksTime>::instance()->getRestTime(m_shownGiftId);
    // A rest of exactly 0 is still shown as a time; only a negative value means gone. The id then
    // becomes -1, which ends later calls at the first check until another gift is chosen.
    if (rest < 0) {
        // Gone from the clock (expired or claimed): nothing left to count.
        m_pCountdown->setString("");
        m_shownGiftId = -1;
        return;
    }
    m_pCountdown->setString(StringUtils::formatTime(ReplyNumber::toInt(rest)).c_str());
}
