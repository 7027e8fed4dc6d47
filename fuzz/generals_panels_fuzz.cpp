// Arbitrary JSON replies into the generals' and the recruitment's panels through their own handlers, on
// live panels: the first byte picks the reader (the book choice's sale 13072 and change 13071, after the
// book list 13070 into the book panel; the recruit detail's 15007; the recruiting hall's 15007; the
// star rising's list 15097 and rise 15096; the advancement's candidates 15097 and advance 15098; the
// offer tip's 15136, the tip built from the reply's body as its offer; the exclusive skill's slot reply
// 17003 and its re-roll 17001 on a chosen slot), the rest is the whole reply's JSON text. Whatever the
// reply, nothing crashes, no balance the handlers charge falls below what the reply can take, the
// tokens a tip holds never go below 0 and the chosen slot stays one of the five.
#include "config/GoodsConfig.h"
#include "core/PlayerInfo.h"
#include "core/model/GeneralModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "fuzz/PanelReplies.h"
#include "generals/GeneralExclusiveSkill.h"
#include "generals/GeneralForward.h"
#include "generals/RecruitgMessage.h"
#include "generals/model/GeneralListModel.h"
#include "net/base/NetReply.h"
#include "recruit/GeneralsRecruitedTip.h"
#include "recruit/RecruitgView.h"
#include "recruit/RisingStar.h"
#include "recruit/sealedNewBook.h"
#include "recruit/sealedNewBookSelect.h"

namespace {
using fuzzpanels::check;

struct Targets {
    engine::RefPtr<engine::Layer> stage;
    engine::RefPtr<sealedNewBook> books;
    engine::RefPtr<sealedNewBookSelect> choice;
    engine::RefPtr<RecruitgMessage> detail;
    engine::RefPtr<RecruitgView> hall;
    engine::RefPtr<RisingStar> stars;
    engine::RefPtr<GeneralForward> advance;
    engine::RefPtr<GeneralExclusiveSkill> skills;
};

// Two generals of the sample tables with open and locked slots, and an offer in slot 0.
void fillRoster() {
    GeneralListModel* roster = Singleton<GeneralListModel>::instance();
    roster->updateGeneralListInfo(nullptr);
    for (int id : {1, 2}) {
        GeneralModel* g = GeneralModel::create();
        g->setGeneralId(id);
        g->setGeneralType(100 + id);
        g->setGeneralLevel(10);
        g->setSkillC(0, 1101);
        g->setSkillC(1, id == 1 ? 1203 : 0);
        roster->insertGeneralInfo(g);
    }
    engine::Array* offers = engine::Array::create();
    offers->addObject(engine::String::create("101"));
    roster->setStoreGeneral(offers);
}

Targets makeTargets() {
    player()->setLevel(40);
    fillRoster();
    Targets t;
    t.stage = fuzzpanels::newStage();
    t.books = engine::RefPtr<sealedNewBook>::adopt(new sealedNewBook());
    t.choice = engine::RefPtr<sealedNewBookSelect>::adopt(new sealedNewBookSelect(1));
    t.detail = RecruitgMessage::create(1, 0);
    t.hall = engine::RefPtr<RecruitgView>::adopt(new RecruitgView(1));
    t.stars = RisingStar::create();
    t.advance = GeneralForward::create();
    t.skills = engine::RefPtr<GeneralExclusiveSkill>::adopt(new GeneralExclusiveSkill());
    fuzzpanels::addAll(t.stage.get(), {t.books.get(), t.choice.get(), t.detail.get(), t.hall.get(),
                                       t.stars.get(), t.advance.get(), t.skills.get()});
    t.skills->showGenerals(Singleton<GeneralListModel>::instance()->getAllGeneralInfoByState(false), 3);
    return t;
}

void pick(Targets& t, uint8_t first, engine::Object* reply) {
    PlayerInfo* player = ::player();
    player->setScoin(first * 1000);
    player->setGold(first * 1000);
    player->setJCoin(first * 1000);
    switch (first % 10) {
    case 0: // 13070 into the book panel, then the choice's kept list anew
        t.books->getMsgBook(reply);
        t.choice->refresh();
        break;
    case 1: // 13072
        t.choice->getSellSealedBook(reply);
        check(player->getScoin() >= first * 1000);
        break;
    case 2: // 13071
        t.choice->getChangeSealedBook(reply);
        break;
    case 3: // 15007, the detail
        t.detail->onRecruitGeneralCallBack(reply);
        break;
    case 4: // 15007, the hall
        t.hall->onRecruitGeneralCallBack(reply);
        break;
    case 5: // 15097 then 15096
        t.stars->GetOwnUserGeneralMess(reply);
        t.stars->RisingStarCallBack(reply);
        break;
    case 6: // 15097 then 15098
        t.advance->getGeneralInfoCallBack(reply);
        t.advance->GeneralAdvanceCallBack(reply);
        break;
    case 7: { // 15136 on a tip whose offer is the reply's body
        engine::Dictionary* body = NetReply::body(reply);
        engine::RefPtr<GeneralsRecruitedTip> tip = engine::RefPtr<GeneralsRecruitedTip>::adopt(
            new GeneralsRecruitedTip(nullptr, body ? body : engine::Dictionary::create()));
        t.stage->addChild(tip.get());
        tip->getRecruitmentData(reply);
        check(tip->getHeld() >= 0);
        tip->removeFromParentAndCleanup(true);
        break;
    }
    case 8: // 17003 on the touched slot
        t.skills->touchSlot(1 + (first / 10) % GeneralExclusiveSkill::kSlots);
        t.skills->getOpenSkillInfo(reply);
        check(t.skills->getSelectedSlot() >= 0 &&
              t.skills->getSelectedSlot() <= GeneralExclusiveSkill::kSlots);
        break;
    default: // 17001, the general chosen anew
        t.skills->updateSkillInfo((first / 10) % 2);
        t.skills->getSuccinctInfo(reply);
        break;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Targets t;
    // A recruitment closes its detail: new panels then.
    return fuzzpanels::runReply(
        data, size, t, makeTargets, [](uint8_t first, engine::Object* reply) { pick(t, first, reply); },
        [] { return !t.detail->getParent() || !t.choice->getParent(); });
}
