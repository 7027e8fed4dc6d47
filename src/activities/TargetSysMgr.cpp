/*
 * Joins the target table with the server's reply into one record per day and steers the lists that
 * show them. loadData reads the targets, lays the reported grades and states over them, wraps each
 * target in a day and picks the current day through initData, which refreshes the lists. Taps come
 * back from the delegates, move the current day or target and refresh again. The current day and
 * target point into records the day map owns, so they are valid only until that map is rebuilt.
 */
#include "activities/TargetSysMgr.h"

#include "activities/TargetSysLists.h"
#include "config/base/TableFile.h"
#include "config/base/TableRow.h"
#include "engine/Array.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"

#include <algorithm>

namespace {
// The track icons by track id, under "buildfunction/".
constexpr std::pair<int, const char*> kTrackIcons[] = {
    {1, "func_1003.png"}, {2, "func_41.png"},   {3, "func_1004.png"},  {4, "func_11.png"},
    {5, "func_100.png"},  {6, "func_12.png"},   {7, "func_42.png"},    {8, "func_40.png"},
    {9, "func_1002.png"}, {10, "func_108.png"}, {11, "func_46.png"},   {12, "func_44.png"},
    {13, "func_43.png"},  {14, "func_45.png"},  {15, "func_1001.png"},
};

// A null dictionary or an absent key gives an empty text, so callers need no check of their own.
std::string textOf(engine::Dictionary* dict, const std::string& key) {
    if (!dict) return std::string();
    engine::Object* value = dict->objectForKey(key);
    return value ? dict->valueForKey(key)->getCString() : std::string();
}
} // namespace

TargetSysMgr::TargetSysMgr() {
    m_pTrackNames = TableFile::readRelative(kTrackNames);
    // An unreadable name table is replaced by an empty one: the track buttons then lose their
    // names but keep their icons, which come from kTrackIcons.
    if (!m_pTrackNames) m_pTrackNames = engine::Dictionary::create();
    for (const auto& [id, icon] : kTrackIcons)
        m_icons[id] = icon;
}

void TargetSysMgr::add_DayDelegate(TargetSysDaysListDelegate* delegate) {
    m_pDays = delegate;
    // The delegate hands its manager on to the rows it makes, so it should be added before its
    // table is filled.
    if (delegate) delegate->setMgr(this);
}

void TargetSysMgr::add_TrackDelegate(TargetSysTrackListDelegate* delegate) {
    m_pTracks = delegate;
    if (delegate) delegate->setMgr(this);
}

void TargetSysMgr::add_RewardDelegate(TargetSysRewardsListDelegate* delegate) {
    m_pRewards = delegate;
    if (delegate) delegate->setMgr(this);
}

// Reads the table anew at each call, so the targets start without any progress from an earlier
// reply. An unreadable table gives an empty list.
TargetSysMgr::Targets TargetSysMgr::loadDataByCfgFile(engine::Object*) {
    Targets targets;
    engine::Dictionary* table = TableFile::readRelative(kTargetTable);
    engine::Array* keys = table ? table->allKeys() : nullptr;
    if (!keys) return targets;
    std::vector<std::string> ids;
    for (engine::Object* key : *keys)
        if (auto* text = dynamic_cast<engine::String*>(key)) ids.push_back(text->getCString());
    // Days run in the mission ids' numeric order (the text breaks a tie).
    std::sort(ids.begin(), ids.end(), [](const std::string& a, const std::string& b) {
        // As text "10" would sort before "9". The order counts, because a target's position in
        // this list becomes its day index.
        const int x = TableRow::toInt(a);
        const int y = TableRow::toInt(b);
        return x != y ? x < y : a < b;
    });
    for (const std::string& id : ids) {
        TableRow row(table->objectForKey(id));
        auto target = std::make_unique<TargetInfoModel>();
        target->setTaskId(id);
        target->setTitle(texts()->getMissonNameById(TableRow::toInt(id)));
        target->setAimGrade(row.text("ParamB"));
        for (int k = 0; k < 4; ++k) {
            const std::string step = row.text("Step" + std::to_string(k + 1));
            // Columns count from 1 and buttons from 0, so Step1 belongs to button 0 and Step4 to
            // button 3. The same step text is the track id and the key of its name.
            target->getTrackId_Map()[k] = TableRow::toInt(step);
            target->getTrackName_Map()[k] = textOf(m_pTrackNames.get(), step);
        }
        for (int i = 1; i <= 3; ++i) {
            auto reward = std::make_unique<RewardInfoModel>();
            reward->setGoodsId(row.integer("GoodsId" + std::to_string(i)));
            reward->setGoodsNum(row.integer("GoodsNum" + std::to_string(i)));
            reward->setRewardType(row.integer("RewardType" + std::to_string(i)));
            target->getRewards_Map()[i - 1] = std::move(reward);
        }
        targets.emplace_back(id, std::move(target));
    }
    return targets;
}

// Replaces all days with those of a new reply. A refused reply, or one whose day is below 1,
// returns before the map is touched, so the former days stay.
void TargetSysMgr::loadData(engine::Object* reply) {
    engine::Dictionary* body = NetReply::succeeded(reply) ? NetReply::body(reply) : nullptr;
    if (!body) {
        engine::log("TargetSysMgr: the target data was refused");
        return;
    }
    Targets targets = loadDataByCfgFile(reply);
    // "D" counts days from 1: 3 becomes index 2, and 0 becomes -1, which ends the load.
    const int current = ReplyNumber::subtract(ReplyNumber::intOf(body, "D"), 1);
    if (current < 0) return;
    if (auto* states = dynamic_cast<engine::Array*>(body->objectForKey("MLS")))
        for (engine::Object* item : *states) {
            auto* state = dynamic_cast<engine::Dictionary*>(item);
            if (!state) continue;
            const std::string mission = textOf(state, "MID");
            // Mission ids are matched as text, so the reply must spell them as the table does:
            // "07" would not find "7".
            const auto it = std::find_if(targets.begin(), targets.end(),
                                         [&](const auto& entry) { return entry.first == mission; });
            if (it == targets.end()) {
                engine::logWarn("TargetSysMgr: mission %s is not in the target table", mission.c_str());
                continue;
            }
            it->second->setCurrentGrade(std::to_string(ReplyNumber::intOf(state, "VAL")));
            it->second->setTaskStatus(ReplyNumber::intOf(state, "MST"));
        }
    DayMap& days = getDayInfoModel_Map();
    days.clear();
    // clear() has just destroyed the records these two pointed at, so they are reset before
    // anything can read them.
    m_pCurrentDay = nullptr;
    m_pCurrentTarget = nullptr;
    int c = 0;
    for (auto& entry : targets) {
        auto day = std::make_unique<DayInfoModel>();
        day->setId(c);
        changeDayInfoStatus(day.get(), c, current);
        // Each day gets one target, under key 0; the target moves out of the list, which is not
        // used afterwards.
        day->getTargets_Map()[0] = std::move(entry.second);
        days[c] = std::move(day);
        ++c;
    }
    initData(current);
}

// With current index 2, days 0 and 1 are past, 2 is current and 3 onwards are to come. A negative
// current index makes every day past.
void TargetSysMgr::changeDayInfoStatus(DayInfoModel* day, int index, int currentIndex) {
    if (!day) return;
    if (currentIndex < 0 || index < currentIndex)
        day->setDayStatus(kDayBefore);
    else
        day->setDayStatus(index == currentIndex ? kDayCurrent : kDayAfter);
}

// Makes a day current and redraws the lists. An index without a day clears the current day and
// returns before the refresh, so the rows keep their look.
void TargetSysMgr::initData(int dayIndex) {
    DayMap& days = getDayInfoModel_Map();
    const auto it = days.find(dayIndex);
    if (it == days.end()) {
        m_pCurrentDay = nullptr;
        return;
    }
    m_pCurrentDay = it->second.get();
    m_pCurrentTarget = m_pCurrentDay->target();
    // The day's own target is the default; the first one found with status 3 takes its place.
    for (auto& [key, target] : m_pCurrentDay->getTargets_Map())
        if (target && target->getTaskStatus() == 3) {
            m_pCurrentTarget = target.get();
            break;
        }
    refresh();
}

// Changes only which day is looked at: the statuses set by loadData stay, so the icons still mark
// the reported day.
void TargetSysMgr::day_Click_Event(int dayIndex) {
    initData(dayIndex);
}

void TargetSysMgr::target_Click_Event(int buttonIndex) {
    if (!m_pCurrentDay) return;
    m_pCurrentTarget = m_pCurrentDay->target();
    if (!m_pCurrentTarget) return;
    // click_Track_Event takes no argument, so the pressed button is stored in the target
    // beforehand.
    m_pCurrentTarget->setId(buttonIndex);
    if (m_pTracks) m_pTracks->refresh();
    if (m_pRewards) m_pRewards->refresh();
    // Last: a jump closes every panel, this manager's with it.
    m_pCurrentTarget->click_Track_Event();
}

// Searches every day and gives null when no target has the id. The pointer must not be kept across
// a loadData, which destroys the target.
TargetInfoModel* TargetSysMgr::targetByTaskId(const std::string& taskId) {
    for (auto& [index, day] : getDayInfoModel_Map()) {
        if (!day) continue;
        for (auto& [key, target] : day->getTargets_Map())
            if (target && target->getTaskId() == taskId) return target.get();
    }
    return nullptr;
}

void TargetSysMgr::refresh() {
    if (m_pDays) m_pDays->refresh();
    if (m_pTracks) m_pTracks->refresh();
    // Last, because the rewards' refresh also updates the panel, which should find the other lists
    // redrawn.
    if (m_pRewards) m_pRewards->refresh();
}

// An id outside the table gives an empty path, which the track button takes as a sign to hide its
// picture.
std::string TargetSysMgr::getTrackIconPathById(int trackId) {
    const auto it = m_icons.find(trackId);
    return it == m_icons.end() ? std::string() : it->second;
}
