/*
 * Reads the sign-in refill fees and the awards into two dictionaries keyed by decimal text. A fee
 * is found by the number of the refill, worked out from how many remain; an award is found by its
 * id. The award list is rebuilt on each call from an index holding one award per day. The two
 * files load independently, so missing fees do not stop the awards.
 */
#include "config/RegistrationConfigList.h"

#include "config/SigninAwardConfig.h"
#include "config/SigninFeeConfig.h"
#include "config/base/TableFile.h"
#include "config/base/TableRow.h"
#include "engine/Create.h"
#include "engine/Value.h"

RegistrationConfigList::RegistrationConfigList()
    : m_pFees(engine::Dictionary::create()), m_pAwards(engine::Dictionary::create()) {
    m_pFeeFile = TableFile::readRelative("config/city/tb_cfg_act_signin_fee.plist");
    if (m_pFeeFile) {
        for (engine::DictElement* e : *m_pFeeFile) {
            auto* fee = engine::create<SigninFeeConfig>();
            fee->setRefillTimes(TableRow::toInt(e->getStrKey()));
            fee->setFee(TableRow::toInt(engine::boxedValueText(e->getObject())));
            // Filed under the parsed number and not the raw key text, so that getFee can form the
            // same key from its own arithmetic.
            m_pFees->setObject(fee, TableRow::key(fee->getRefillTimes()));
        }
    }
    m_pAwardFile = TableFile::readRelative("config/city/tb_cfg_act_signin_reward.plist");
    if (!m_pAwardFile) return;
    for (engine::DictElement* e : *m_pAwardFile) {
        TableRow r(e->getObject());
        auto* award = engine::create<SigninAwardConfig>();
        award->setAwardId(r.integer("RewardId"));
        award->setDay(r.integer("Day"));
        award->setAwardTypeOne(r.integer("RewardType1"));
        award->setAwardTypeTwo(r.integer("RewardType2"));
        award->setAwardTypeThree(r.integer("RewardType3"));
        award->setGoodsIdOne(r.integer("GoodsId1"));
        award->setGoodsIdTwo(r.integer("GoodsId2"));
        award->setGoodsIdThree(r.integer("GoodsId3"));
        award->setGoodsNumOne(r.integer("GoodsNum1"));
        award->setGoodsNumTwo(r.integer("GoodsNum2"));
        award->setGoodsNumThree(r.integer("GoodsNum3"));
        m_pAwards->setObject(award, TableRow::key(award->getAwardId()));
    }
}

int RegistrationConfigList::getFee(int remaining) {
    // The number of fees stands for the total of refills: with 5 fees, 5 remaining gives refill 1
    // and 2 remaining gives refill 4. With none remaining it gives 6, which has no record when the
    // keys run from 1 to 5, so the fee is 0. The wider type keeps an extreme argument from
    // overflowing.
    const long long number = static_cast<long long>(m_pFees->count()) - remaining + 1;
    auto* fee = dynamic_cast<SigninFeeConfig*>(m_pFees->objectForKey(TableRow::key(number)));
    return fee ? fee->getFee() : 0;
}

SigninAwardConfig* RegistrationConfigList::getSigninAward(int awardId) {
    return dynamic_cast<SigninAwardConfig*>(m_pAwards->objectForKey(TableRow::key(awardId)));
}

std::map<int, SigninAwardConfig*> RegistrationConfigList::firstOfEachDay() const {
    // The map is ordered by day, so getSinginAwardList meets the days in ascending order whatever
    // the order of the rows.
    std::map<int, SigninAwardConfig*> first;
    for (engine::DictElement* e : *m_pAwards) {
        // The unchecked cast relies on the constructor, which puts only SigninAwardConfig objects
        // into m_pAwards.
        auto* award = static_cast<SigninAwardConfig*>(e->getObject());
        first.emplace(award->getDay(), award); // a later row of the same day is not the first
    }
    return first;
}

// Builds the list in three passes: the days from the start up to the last, the final award, then
// the days before the start. If kLastDay is 30 and each day has an award, start day 28 gives 28,
// 29, the final award, then 1 to 27.
engine::Array* RegistrationConfigList::getSinginAwardList(int startDay, int finalAwardId) {
    engine::Array* out = engine::Array::create();
    // Walked by the rows' days, so that any start day costs no more than the rows.
    const std::map<int, SigninAwardConfig*> first = firstOfEachDay();
    // kLastDay is left out of this pass because the award named by finalAwardId takes its place.
    for (const auto& [day, award] : first)
        if (day >= startDay && day < kLastDay) out->addObject(award);
    // An id without an award adds nothing, which leaves the list one entry shorter. A start past
    // kLastDay skips the final award altogether.
    if (startDay <= kLastDay)
        if (SigninAwardConfig* last = getSigninAward(finalAwardId)) out->addObject(last);
    // The days before the start, day 30 among them when the start lies past it.
    for (const auto& [day, award] : first)
        if (day >= 1 && day < startDay) out->addObject(award);
    return out;
}
