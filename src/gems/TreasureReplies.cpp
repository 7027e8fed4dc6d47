/*
 * Turns the bodies of gem replies into records. Each reader gets the body through bodyOf; when
 * that is null it answers with an empty array, null or -1. Lists are walked by eachEntry, and
 * records have their grade and stars clamped by keepInRange. readSlots also has a side effect: it
 * stores the cost tables from which TreasureRules prices refining and sales.
 */
#include "gems/TreasureReplies.h"

#include "config/GoodsConfig.h"
#include "config/base/TableRow.h"
#include "core/model/NewTreasureModel.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "gems/TreasureRules.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"

#include <algorithm>

namespace {
constexpr int kMaxStars = 9;

engine::Dictionary* bodyOf(engine::Object* reply) {
    return NetReply::body(reply);
}

// Visits the values of a list that may be an array or a dictionary, whose keys are ignored. Null
// or any other type visits nothing, so callers need no check for a missing key.
template <class Visit> void eachEntry(engine::Object* list, Visit visit) {
    if (auto* array = dynamic_cast<engine::Array*>(list)) {
        for (engine::Object* o : *array)
            visit(o);
    } else if (auto* dict = dynamic_cast<engine::Dictionary*>(list)) {
        for (engine::DictElement* e : *dict)
            visit(e->getObject());
    }
}

engine::Array* gemsOf(engine::Object* list) {
    engine::Array* out = engine::Array::create();
    bool logged = false;
    eachEntry(list, [&](engine::Object* o) {
        NewTreasureModel* gem = TreasureReplies::gemFrom(o);
        if (!gem) return;
        if (TreasureReplies::keepInRange(gem) && !logged) {
            engine::log("gems: a gem's grade or stars were out of range");
            logged = true;
        }
        out->addObject(gem);
    });
    return out;
}
} // namespace

bool TreasureReplies::keepInRange(NewTreasureModel* gem) {
    if (!gem) return false;
    const int grade = std::clamp(gem->getGemGrade(), 0, TreasureRules::kMaxGrade);
    const int stars = std::clamp(gem->getProNum(), 0, kMaxStars);
    // Compared before the setters run, since they overwrite the old values. Grade 12 with 3 stars
    // is stored as 10 and 3 and returns true; grade 4 with 9 stars stays as it is and returns
    // false.
    const bool changed = grade != gem->getGemGrade() || stars != gem->getProNum();
    gem->setGemGrade(grade);
    gem->setProNum(stars);
    return changed;
}

NewTreasureModel* TreasureReplies::gemFrom(engine::Object* gem) {
    engine::Dictionary* dict = TableRow::asDictionary(gem);
    if (!dict) return nullptr;
    NewTreasureModel* record = engine::create<NewTreasureModel>();
    record->retainData(dict);
    keepInRange(record);
    return record;
}

engine::Array* TreasureReplies::readSlots(engine::Object* reply) {
    engine::Array* out = engine::Array::create();
    engine::Dictionary* body = bodyOf(reply);
    if (!body) return out;
    GoodsConfig* goods = ::goods();
    // A table is replaced only when the reply carries one; otherwise the stored one stays. Both
    // names must match those that TreasureRules::refineCost and salePrice look up.
    if (engine::Dictionary* refined = TableRow::asDictionary(body->objectForKey("RefinedCost")))
        goods->setNewTreasureSaleDic(refined, "RefinedCost");
    if (engine::Dictionary* sale = TableRow::asDictionary(body->objectForKey("SaleCost")))
        goods->setNewTreasureSaleDic(sale, "SaleCost");
    bool logged = false;
    eachEntry(body->objectForKey("GemInfo"), [&](engine::Object* o) {
        engine::Dictionary* entry = TableRow::asDictionary(o);
        if (!entry) return;
        NewTreasureModel* slot = NewTreasureModel::create(entry);
        // keepInRange stands first so that it runs for each slot. With the operands swapped, slots
        // after the first logged one would keep their out-of-range values.
        if (keepInRange(slot) && !logged) {
            engine::log("gems: a slot's grade or stars were out of range");
            logged = true;
        }
        out->addObject(slot);
    });
    return out;
}

NewTreasureModel* TreasureReplies::readNewGem(engine::Object* reply) {
    engine::Dictionary* body = bodyOf(reply);
    return body ? gemFrom(body->objectForKey("newGem")) : nullptr;
}

int TreasureReplies::readAffectNum(engine::Object* reply) {
    engine::Dictionary* body = bodyOf(reply);
    // Tests for the key before reading the number, so that a missing count (-1) is told apart from
    // a real count of 0.
    if (!body || !body->objectForKey("AffectNum")) return -1;
    return ReplyNumber::intOf(body, "AffectNum", ReplyNumber::kCount);
}

engine::Array* TreasureReplies::readGemBag(engine::Object* reply) {
    engine::Dictionary* body = bodyOf(reply);
    // Without a body the list is null, and gemsOf then returns an empty array, not null.
    return gemsOf(body ? body->objectForKey("GemBag") : nullptr);
}

engine::Array* TreasureReplies::readGemList(engine::Object* reply) {
    engine::Dictionary* body = bodyOf(reply);
    return gemsOf(body ? body->objectForKey("GemList") : nullptr);
}
