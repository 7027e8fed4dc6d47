/*
 * Turns a reply into records stored by position and finds the first reward to claim. The ids are
 * sorted first, then each record is built from the body and the language texts of its id, and a
 * last pass reads the flags back through getRewardData. Until addData has succeeded once there is
 * no dictionary, and getRewardData gives null.
 */
#include "activities/model/ExcitingActivitiesCfg.h"

#include "activities/model/ExcitingActivitiesData.h"
#include "engine/String.h"
#include "net/base/NetReply.h"
#include "resources/LanguageManager.h"

#include <algorithm>
#include <string>

namespace {
engine::Dictionary* dictIn(engine::Dictionary* d, const std::string& key) {
    return d ? dynamic_cast<engine::Dictionary*>(d->objectForKey(key)) : nullptr;
}
} // namespace

bool ExcitingActivitiesCfg::addData(engine::Dictionary* reply) {
    engine::Dictionary* section = dictIn(texts()->getLanguageDict(), "openserv_cn");
    engine::Dictionary* texts = dictIn(section, "Desc");
    engine::Dictionary* titles = dictIn(section, "Title");
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return false;
    m_iActivitiesCellNum = static_cast<int>(body->count());
    m_pRewardDataDict = engine::Dictionary::create();
    m_vecActivitiesID.clear();
    // The keys are text and become numbers for the sort: "9" and "10" take positions 0 and 1,
    // where text order would put "10" first.
    for (engine::DictElement* element : *body)
        m_vecActivitiesID.push_back(engine::String(element->getStrKey()).intValue());
    std::sort(m_vecActivitiesID.begin(), m_vecActivitiesID.end());
    for (int j = 0; j < m_iActivitiesCellNum; ++j) {
        const std::string id = std::to_string(m_vecActivitiesID[static_cast<std::size_t>(j)]);
        if (ExcitingActivitiesData* record =
                ExcitingActivitiesData::create(dictIn(body, id), dictIn(texts, id), titles))
            m_pRewardDataDict->setObject(record, std::to_string(j));
    }
    // Goes by position, then by row, passing over a position without a record. Flags {2, 0} at
    // position 0 and {2, 1} at position 1 give activity 1, row 1.
    for (int j = 0; j < m_iActivitiesCellNum; ++j) {
        ExcitingActivitiesData* record = getRewardData(j);
        for (int k = 0; record && k < record->getRewardCellNum(); ++k)
            if (record->isFlag(k) == 1) {
                m_iReceiveAwardsIndex = k;
                m_iActivityTypeIndex = j;
                return true;
            }
    }
    return true;
}

ExcitingActivitiesData* ExcitingActivitiesCfg::getRewardData(int position) const {
    if (!m_pRewardDataDict) return nullptr;
    return dynamic_cast<ExcitingActivitiesData*>(m_pRewardDataDict->objectForKey(std::to_string(position)));
}
