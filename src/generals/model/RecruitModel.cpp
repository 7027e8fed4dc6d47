/*
 * Turns a refresh body into three recruiting offers and hands them to the roster. readOffers
 * builds its own offers from the body; storeOffers passes only their types to the roster, then
 * copies the states onto the records the roster returns. Callers of storeOffers therefore work
 * with the roster's records, not with the ones read from the body.
 */
#include "generals/model/RecruitModel.h"

#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "generals/model/GeneralListModel.h"
#include "net/base/ReplyNumber.h"

using namespace engine;

namespace {
// An element as its decimal text: a text as it stands, a number boxed by the reader in decimal.
bool textOf(Object* o, std::string& out) {
    if (auto* s = dynamic_cast<String*>(o)) {
        out = s->getString();
        return true;
    }
    if (auto* i = dynamic_cast<Integer*>(o)) {
        out = std::to_string(i->getValue());
        return true;
    }
    return false;
}
} // namespace

RecruitModel* RecruitModel::create(int generalType) {
    auto* model = engine::create<RecruitModel>(generalType);
    return model;
}

bool RecruitModel::readOffers(Dictionary* body, RecruitModel* out[kPositions]) {
    for (int i = 0; i < kPositions; ++i)
        out[i] = nullptr;
    auto* generals = body ? dynamic_cast<Array*>(body->objectForKey("Generals")) : nullptr;
    if (!generals) return false;
    auto* states = dynamic_cast<Dictionary*>(body->objectForKey("GeneralInfo"));
    for (unsigned int i = 0; i < generals->count() && i < kPositions; ++i) {
        std::string type;
        // An unreadable element leaves its own position null; later offers do not move up.
        if (!textOf(generals->objectAtIndex(i), type)) continue;
        RecruitModel* offer = create(ReplyNumber::intOf(String::create(type)));
        // States are looked up by type text, which a dictionary with integer keys cannot answer;
        // the offer then stays at state 0.
        if (states && states->keyKind() != Dictionary::KeyKind::Int)
            offer->setGeneralState(ReplyNumber::intOf(states, type));
        out[i] = offer;
    }
    return true;
}

bool RecruitModel::storeOffers(Dictionary* body, RecruitModel* stored[kPositions]) {
    RecruitModel* offers[kPositions];
    for (int i = 0; i < kPositions; ++i)
        stored[i] = nullptr;
    if (!readOffers(body, offers)) return false;
    // A missing offer is written as 0 to keep positions aligned: types 12, none, 7 become "12",
    // "0", "7".
    Array* types = Array::create();
    for (RecruitModel* offer : offers)
        types->addObject(String::createWithFormat("%d", offer ? offer->getGeneralType() : 0));
    GeneralListModel* roster = Singleton<GeneralListModel>::instance();
    roster->setStoreGeneral(types);
    for (int i = 0; i < kPositions; ++i) {
        // A position filled with that 0 is reported as null, without asking the roster for it.
        stored[i] = offers[i] ? roster->getStoreGeneral(i) : nullptr;
        if (stored[i]) stored[i]->setGeneralState(offers[i]->getGeneralState());
    }
    return true;
}
