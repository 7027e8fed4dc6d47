/*
 * Flattens one activity's dictionary into parallel vectors, in which one index stands for the same
 * reward row. init reads the activity's own texts, then walks the row keys in numeric order and
 * appends to the vectors together. The row getters check their index against the flag vector
 * alone, so a vector that fell behind would be read past its end.
 */
#include "activities/model/ExcitingActivitiesData.h"

#include "engine/Create.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

#include <algorithm>

namespace {
// A null dictionary, a missing key and a value of another type all give null, so lookups can be
// chained without checks between them.
engine::Dictionary* dictIn(engine::Dictionary* d, const std::string& key) {
    return d ? dynamic_cast<engine::Dictionary*>(d->objectForKey(key)) : nullptr;
}
std::string textIn(engine::Dictionary* d, const std::string& key) {
    return d ? d->valueForKey(key)->getCString() : "";
}
int intIn(engine::Dictionary* d, const std::string& key) {
    return ReplyNumber::intOf(d, key);
}
} // namespace

ExcitingActivitiesData* ExcitingActivitiesData::create(engine::Dictionary* activity,
                                                       engine::Dictionary* texts,
                                                       engine::Dictionary* titles) {
    return engine::create<ExcitingActivitiesData>(&ExcitingActivitiesData::init, activity, texts, titles);
}

// Succeeds even without a "RewardList": the record then has no rows and getRewardCellNum gives 0.
bool ExcitingActivitiesData::init(engine::Dictionary* activity, engine::Dictionary* texts,
                                  engine::Dictionary* titles) {
    engine::Dictionary* rows = dictIn(activity, "RewardList");
    std::vector<int> keys;
    if (rows)
        for (engine::DictElement* element : *rows)
            keys.push_back(engine::String(element->getStrKey()).intValue());
    std::sort(keys.begin(), keys.end());
    m_strActivitiesDate = textIn(activity, "ActiveTime");
    const int rank = intIn(activity, "Rank");
    m_strMyRank = rank == 0 ? "" : std::to_string(rank);
    m_strActivitiesName = textIn(texts, "OpenServ_Title");
    m_strActivitiesDesc = textIn(texts, "OpenServ_Desc");
    // A row that is not a dictionary still gets its element in each vector, which keeps the later
    // rows at their own index.
    for (int key : keys) {
        const std::string k = std::to_string(key);
        engine::Dictionary* row = dictIn(rows, k);
        m_vecActivitiesConditions.push_back(textIn(titles, k));
        m_vecFlag.push_back(intIn(row, "Flag"));
        m_vecRLevel.push_back(textIn(row, "RLevel"));
        m_vecRewardId.push_back(textIn(row, "RewardId"));
        m_vecTabIndex.push_back(intIn(row, "TabIndex"));
        m_vecProgress.push_back(std::to_string(intIn(row, "Cur")) + "/" + std::to_string(intIn(row, "Max")));
        m_vecProgressMax.push_back(intIn(row, "Max"));
        engine::Dictionary* given = dictIn(row, "RewardInfo");
        // A copy, padded to the four slots a row shows. Only a missing slot gets the empty filler: a row
        // whose rewards skip a slot ("2" alone) keeps what it was given.
        engine::Dictionary* rewards = given ? given->copy() : engine::Dictionary::create();
        // With only "2" given the count is 1, so slots 1, 3 and 4 are filled; with four rewards or
        // more the loop is skipped.
        if (rewards->count() < static_cast<unsigned int>(kRewardPlaid))
            for (int slot = 1; slot <= kRewardPlaid; ++slot) {
                // The slot's key hides the row's number of the same name inside this loop.
                const std::string key = std::to_string(slot);
                if (rewards->objectForKey(key)) continue;
                // A new filler for each slot, so no two slots share one dictionary.
                engine::Dictionary* empty = engine::Dictionary::create();
                empty->setObject(engine::String::create("0"), "GoodsType");
                rewards->setObject(empty, key);
            }
        m_vecRewardInfo.emplace_back(rewards);
    }
    return true;
}
