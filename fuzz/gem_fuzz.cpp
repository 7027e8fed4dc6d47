// Arbitrary JSON into the gem replies' readers, as the game server's replies reach the gem panels, and
// what the panels then do with the gem selection registry. The first byte picks the form: 0 a 16012
// reply (the gem slots and cost tables), 1 a 16013 merge reply, 2 a 16013 refining reply, 3 a one-key
// 16013 reply, 4 a 16015 reply (the gem bag), 5 a 16017 reply (refining candidates), 6 a server
// dictionary of a reward preview (every server form of BigTipModel: uniform records, keys without gaps),
// 7 a 13061 reply of the inheritance's bag picker (rows of at most four); 8 to 11 a whole reply into a
// live page's own handlers: 8 synthesis (16013 merge and one-key merge), 9 refining (16013 and 16017),
// 10 my gems (16012 slots and 16014 take-off), 11 the gem bag (16015 list, 16016 sale, 16014 put-on).
// Whatever the input,
// nothing crashes, the chosen keys 1-4 of the registry never hold a preview, every held gem's grade is
// within 0..10 and its stars within 0..9, and the bag's order runs by grade, then stars.
#include "fuzz/FormInput.h"
#include "fuzz/PanelReplies.h"

#include "core/model/NewTreasureModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/Value.h"
#include "gems/Refined.h"
#include "gems/Synthesis.h"
#include "gems/Treasure.h"
#include "gems/TreasureLib.h"
#include "gems/TreasureReplies.h"
#include "gems/TreasureRules.h"
#include "gems/model/BigTipModel.h"
#include "guide/TaskIndexController.h"
#include "smithy/UniversalBackpackModel.h"

#include <cstddef>
#include <cstdint>

namespace {
void check(bool ok) {
    if (!ok) __builtin_trap();
}

TaskIndexController* registry() {
    return tasks();
}

void checkGem(const NewTreasureModel* gem) {
    check(gem->getGemGrade() >= 0 && gem->getGemGrade() <= TreasureRules::kMaxGrade);
    check(gem->getProNum() >= 0 && gem->getProNum() <= 9);
}

// The synthesis and refining pages' rebuild: a preview under 5 or 6 once both of their slots are held.
void previews() {
    TaskIndexController* r = registry();
    NewTreasureModel* first = r->getTreasureModel(1);
    NewTreasureModel* second = r->getTreasureModel(2);
    if (first && first->getGemType() != 0 && second)
        r->updateTreasureDic(TreasureRules::mergePreview(first, second), 5);
    NewTreasureModel* main = r->getTreasureModel(3);
    NewTreasureModel* material = r->getTreasureModel(4);
    if (!main && material) r->updateTreasureDic(nullptr, 4);
    if (main && main->getGemType() != 0 && material)
        r->updateTreasureDic(TreasureRules::refinePreview(main, material), 6);
}

// The bag's choice of each gem for every mode, as its rules allow.
void choose(engine::Array* gems) {
    for (int mode = TreasureRules::kModeFirst; mode <= TreasureRules::kModeMaterial; ++mode) {
        for (engine::Object* o : *gems) {
            auto* gem = static_cast<NewTreasureModel*>(o);
            const int otherKey = mode == 1 ? 2 : mode == 2 ? 1 : mode == 3 ? 4 : 3;
            if (mode == TreasureRules::kModeMain) registry()->updateTreasureDic(nullptr, 4);
            if (TreasureRules::materialMeets(gem, mode, registry()->getTreasureModel(otherKey), nullptr))
                registry()->updateTreasureDic(gem, mode);
            previews();
        }
    }
}

void checkRegistry() {
    for (int key = 1; key <= 6; ++key) {
        NewTreasureModel* gem = registry()->getTreasureModel(key);
        if (!gem) continue;
        checkGem(gem);
        if (key <= 4) check(!gem->isPreview());
    }
    check(registry()->getTreasureCount() <= 6);
}

constexpr int kForms = 12;
constexpr int kFirstPanelForm = 8;

// The live pages whose own reply handlers the forms 8 to 11 call.
struct Pages {
    engine::Layer* stage = nullptr;
    Synthesis* synthesis = nullptr;
    Refined* refined = nullptr;
    Treasure* mine = nullptr;
    TreasureLib* bag = nullptr;
};

Pages makePages() {
    Pages p;
    p.stage = fuzzpanels::newStage();
    p.synthesis = Synthesis::create();
    p.refined = Refined::create(0);
    p.mine = Treasure::create(0);
    p.bag = TreasureLib::create(0, 0, 0);
    fuzzpanels::addAll(p.stage, {p.synthesis, p.refined, p.mine, p.bag});
    return p;
}

void pageReply(Pages& p, int form, engine::Object* reply) {
    switch (form) {
    case 8:
        p.synthesis->synthesisCallBack(reply);
        p.synthesis->onekeySynthesisCallBack(reply);
        break;
    case 9:
        p.refined->synthesisCallBack(reply);
        p.refined->AutoselectCallBack(reply);
        break;
    case 10:
        p.mine->toGetOwnUserGeneralOrbagMess(reply);
        p.mine->dropNewTreasureCallBack(reply);
        break;
    default:
        p.bag->getAwardList(reply);
        p.bag->saleTreasureCallBack(reply);
        p.bag->WeerNewTreasureCallBack(reply);
        break;
    }
    for (int key = 1; key <= 6; ++key)
        if (NewTreasureModel* gem = registry()->getTreasureModel(key)) checkGem(gem);
    check(registry()->getTreasureCount() <= 6);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quietOnSampleAssets();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet; // malformed input logs on every run
    if (size >= 1 && data[0] % kForms >= kFirstPanelForm) {
        static Pages pages;
        const int form = data[0] % kForms;
        return fuzzpanels::runReply(
            data, size, pages, makePages,
            [&](uint8_t, engine::Object* reply) { pageReply(pages, form, reply); }, [] { return false; });
    }
    FormInput input;
    if (!readFormInput(data, size, kForms, input)) return 0;
    engine::Dictionary* reply = engine::Dictionary::create();
    reply->setObject(engine::Integer::create(1), "flag");
    if (input.parsed) reply->setObject(input.parsed, "body");
    registry()->updateTreasureDic(nullptr, 0);
    // Two chosen gems of one kind, as a page leaves them before the reply.
    for (int key = 1; key <= 4; ++key) {
        auto* held = new NewTreasureModel();
        held->autorelease();
        held->setGemId(key);
        held->setGemType(3);
        held->setGemGrade(4);
        held->setGemSort(1);
        registry()->updateTreasureDic(held, key);
    }
    previews();
    switch (input.form) {
    case 0: {
        engine::Array* slots = TreasureReplies::readSlots(reply);
        for (engine::Object* o : *slots) {
            auto* slot = static_cast<NewTreasureModel*>(o);
            checkGem(slot);
            // The my-gems page hands the selected gem to synthesis (below grade 10) or refining.
            if (slot->getGemGrade() != TreasureRules::kMaxGrade) registry()->updateTreasureDic(slot, 1);
            if (slot->getGemGrade() >= 2 || slot->getGemId() < 1) registry()->updateTreasureDic(slot, 3);
            previews();
        }
        // The stored tables, whatever they hold, are read without harm.
        for (int grade = -1; grade <= 11; ++grade) {
            (void)TreasureRules::refineCost(grade);
            (void)TreasureRules::salePrice(grade);
        }
        break;
    }
    case 1:
        if (NewTreasureModel* gem = TreasureReplies::readNewGem(reply)) {
            checkGem(gem);
            registry()->updateTreasureDic(gem, 1);
            registry()->updateTreasureDic(nullptr, 2);
            previews();
        }
        break;
    case 2:
        if (NewTreasureModel* gem = TreasureReplies::readNewGem(reply)) {
            checkGem(gem);
            registry()->updateTreasureDic(gem, 3);
            registry()->updateTreasureDic(nullptr, 4);
            registry()->updateTreasureDic(nullptr, 6);
            previews();
        }
        break;
    case 3: {
        const int merged = TreasureReplies::readAffectNum(reply);
        if (merged >= 1) registry()->removeModelByGemGrade(4);
        previews();
        break;
    }
    case 4: {
        engine::Array* bag = TreasureReplies::readGemBag(reply);
        for (engine::Object* o : *bag)
            checkGem(static_cast<NewTreasureModel*>(o));
        engine::Array* sorted = TreasureRules::sortByJieAndQuality(bag, static_cast<int>(bag->count()));
        check(sorted->count() == bag->count());
        for (unsigned i = 1; i < sorted->count(); ++i) {
            auto* a = static_cast<NewTreasureModel*>(sorted->objectAtIndex(i - 1));
            auto* b = static_cast<NewTreasureModel*>(sorted->objectAtIndex(i));
            check(a->getGemGrade() > b->getGemGrade() ||
                  (a->getGemGrade() == b->getGemGrade() && a->getProNum() >= b->getProNum()));
        }
        choose(sorted);
        break;
    }
    case 6: {
        // The preview reads the dictionary as it stands (type 12 the whole reply).
        for (int type = BigTipServerResult; type <= BigTipServerBodyResult; ++type) {
            engine::RefPtr<BigTipModel> model(new BigTipModel());
            model->release();
            model->setServerData(type == BigTipServerBodyResult ? static_cast<engine::Object*>(reply)
                                                                : input.parsed);
            model->setSelected(1, static_cast<BigTipModelType>(type));
            check(model->getGroupCount() <= 1);
            engine::Dictionary* group = model->getSkyOne();
            check(model->getCount() == (group ? static_cast<int>(group->count()) : 0));
            for (int k = 0; group && k < static_cast<int>(group->count()); ++k) {
                auto* record = dynamic_cast<engine::Dictionary*>(group->objectForKey(std::to_string(k)));
                check(record && record->count() == 3);
            }
        }
        break;
    }
    case 7: {
        UniversalBackpackModel* picker = Singleton<UniversalBackpackModel>::instance();
        picker->getServerInfo(reply);
        picker->setUpdateDate1(1);
        picker->setUpdateDate2(2);
        for (engine::Object* row : *picker->getInheritanceModelData()) {
            auto* pieces = dynamic_cast<engine::Array*>(row);
            check(pieces && pieces->count() >= 1 && pieces->count() <= 4);
        }
        picker->setUpdateDate1(0);
        picker->setUpdateDate2(0);
        break;
    }
    default: {
        engine::Array* candidates = TreasureReplies::readGemList(reply);
        for (engine::Object* o : *candidates) {
            checkGem(static_cast<NewTreasureModel*>(o));
            registry()->updateTreasureDic(o, 4);
            previews();
        }
        break;
    }
    }
    checkRegistry();
    registry()->updateTreasureDic(nullptr, 0);
    engine::AutoreleasePool::current().drain();
    return 0;
}
