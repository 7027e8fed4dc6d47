/*
 * Turns the body of a result reply into an array of records for display, and on the way applies
 * what the player won and lost to the bag and the soldier count. Each body entry passes
 * takeFirstApplication once, and its answer gates both changes, so parsing the same dictionary
 * again rebuilds the record without paying out twice. Display data is filled in regardless of that
 * answer.
 */
#include "battle/rules/BattleResultModel.h"

#include "battle/rules/BattleNumber.h"
#include "battle/rules/RewardModel.h"
#include "core/PlayerInfo.h"
#include "core/model/BackPackModelList.h"
#include "engine/Create.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/ReplyNumber.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

using N = BattleNumber;

// Result dictionaries whose inventory and soldier changes were applied (held weakly, by identity).
std::vector<engine::WeakPtr<engine::Dictionary>>& appliedResults() {
    // One list shared by all calls for the whole run of the program. Weak pointers keep it from
    // holding old replies in memory.
    static std::vector<engine::WeakPtr<engine::Dictionary>> applied;
    return applied;
}

// Answers true the first time a dictionary is seen and remembers it. Identity is the object, not
// its content, so another dictionary with equal entries counts as new. Expired pointers are
// dropped first, which keeps the list as short as the number of results still alive.
bool takeFirstApplication(engine::Dictionary* result) {
    auto& applied = appliedResults();
    applied.erase(std::remove_if(applied.begin(), applied.end(), [](const auto& w) { return w.expired(); }),
                  applied.end());
    for (const auto& w : applied)
        if (w.get() == result) return false;
    applied.emplace_back(result);
    return true;
}

// An array element as an integer: texts by their integer value, integer boxes as they are, else 0.
engine::Dictionary* dictOr(engine::Object* object) {
    // Passes a dictionary through and replaces anything else, null included, by a new empty one,
    // so the caller can use count() and iterate without a null check.
    auto* dict = dynamic_cast<engine::Dictionary*>(object);
    return dict ? dict : engine::Dictionary::create();
}

} // namespace

// The four containers exist from the start, so a record that is filled no further still hands out
// empty containers instead of null.
BattleResultModel* BattleResultModel::create() {
    auto* model = engine::create<BattleResultModel>();
    model->m_pGeneralExpend = engine::Dictionary::create();
    model->m_pLostSoldiers = engine::Dictionary::create();
    model->m_pRewards = engine::Array::create();
    model->m_pBReward = engine::Array::create();
    return model;
}

engine::Array* BattleResultModel::getBattleResults(engine::Dictionary* body) {
    engine::Array* results = engine::Array::create();
    if (!body) return results;
    for (const auto* element : *body) {
        auto* r = dynamic_cast<engine::Dictionary*>(element->getObject());
        BattleResultModel* model = create();
        const engine::String key(element->getStrKey());
        model->m_warId = ReplyNumber::intOf(&key);
        // An entry that is no dictionary still yields a record, carrying only its war id, so the
        // array keeps one record per body entry.
        if (!r) {
            results->addObject(model);
            continue;
        }
        // Ask only once per entry: the call itself records the dictionary, and a second call would
        // answer false.
        const bool apply = takeFirstApplication(r);
        if (auto* rewards = dynamic_cast<engine::Array*>(r->objectForKey("bReward"))) {
            for (unsigned int i = 0; i < rewards->count(); ++i) {
                auto* e = dynamic_cast<engine::Dictionary*>(rewards->objectAtIndex(i));
                if (!e) continue;
                model->m_pBReward->addObject(e->copy());
                const int type = N::readInt(e, "RewardType");
                // Each match overwrites the field instead of adding to it: two entries of type 7
                // with 100 and 50 leave 50.
                if (type == 7) model->m_generalExp = N::readInt(e, "GoodsNum");
                if (type == 3 && N::readInt(e, "GoodsId") == 2) model->m_jcoin = N::readInt(e, "GoodsNum");
                if (type == 3 && N::readInt(e, "GoodsId") == 3) model->m_gcoin = N::readInt(e, "GoodsNum");
            }
        }
        model->m_battleResult = N::readInt(r, "Result");
        model->m_star = N::readInt(r, "Star");
        // readDict gives null for a null dictionary, so a missing "RewardResult" simply ends in a
        // null equips.
        engine::Dictionary* equips = N::readDict(N::readDict(r, "RewardResult"), "EquipIds");
        if (equips && apply) {
            for (const auto* equip : *equips) {
                auto* ids = dynamic_cast<engine::Array*>(equip->getObject());
                if (!ids || ids->count() == 0) continue;
                // The key of each entry is the equip type and its value a list of ids, of which
                // the first alone goes into the bag.
                const int id = ReplyNumber::intOf(ids->objectAtIndex(0));
                const engine::String type(equip->getStrKey());
                bag()->insertEquipModelByIdAndType(id, ReplyNumber::intOf(&type));
            }
        }
        model->m_pGeneralExpend = dictOr(r->objectForKey("GeneralExpend"));
        model->m_pLostSoldiers = dictOr(r->objectForKey("Expend"));
        if (apply && model->m_pLostSoldiers->count() > 0) {
            // Summed in 64 bits, because several losses together can pass the int range. The
            // difference is then clamped to that range before it is stored: 1000 soldiers with
            // losses of 300 and 200 leave 500.
            long long sum = 0;
            for (const auto* lost : *model->m_pLostSoldiers)
                sum += ReplyNumber::intOf(model->m_pLostSoldiers.get(), lost->getStrKey());
            PlayerInfo* player = ::player();
            const long long left = static_cast<long long>(player->getSoldierNum()) - sum;
            player->setSoldierNum(left < INT_MIN ? INT_MIN
                                                 : (left > INT_MAX ? INT_MAX : static_cast<int>(left)));
        }
        if (auto* cards = dynamic_cast<engine::Array*>(r->objectForKey("Reward"))) {
            for (unsigned int i = 0; i < cards->count(); ++i) {
                auto* c = dynamic_cast<engine::Dictionary*>(cards->objectAtIndex(i));
                if (!c) continue;
                RewardModel* card = RewardModel::create();
                card->setWillGet(N::readInt(c, "WillGet"));
                card->setGoodesNum(N::readInt(c, "GoodsNum"));
                card->setGoodesType(N::readInt(c, "RewardType"));
                card->setGoodesId(N::readInt(c, "GoodsId"));
                auto* ids = dynamic_cast<engine::Array*>(c->objectForKey("EquipIds"));
                // Equip ids are copied to the card just for goods type 1 that is marked as
                // obtained; other cards keep the list they were created with.
                if (ids && card->getGoodesType() == 1 && card->getWillGet() == 1)
                    card->getEquipIds()->addObjectsFromArray(ids);
                model->m_pRewards->addObject(card);
            }
        }
        results->addObject(model);
    }
    return results;
}

int BattleResultModel::getLostSoldiers(int soldierType) const {
    // Losses are keyed by the soldier type in decimal, so type 3 is looked up under "3".
    return ReplyNumber::intOf(m_pLostSoldiers.get(), std::to_string(soldierType));
}

RewardModel* BattleResultModel::getRewardModelByType(int goodsType) const {
    // The list is checked for null in the loop condition because setRewards can store null. The
    // first card of the type wins, and a type without a card gives null.
    for (unsigned int i = 0; m_pRewards && i < m_pRewards->count(); ++i) {
        auto* card = dynamic_cast<RewardModel*>(m_pRewards->objectAtIndex(i));
        if (card && card->getGoodesType() == goodsType) return card;
    }
    return nullptr;
}
