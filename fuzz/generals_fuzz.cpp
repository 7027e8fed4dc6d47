// Arbitrary JSON into the general records, the roster and the soldier hub, as the game server's replies
// reach them. The first byte picks the form: 0 a full-form record, 1 the base form, 2 the army form,
// 3 the advancement form, 4 a 15013 reply into the roster, 5 a 15097 body (advancement candidates),
// 6 a 15010 body (training changes applied to a general), 7 a 17001 body (a skill slot's new id),
// 8 a 15055 body (a science tree merged into a held one), 9 a 15101 body (the formation reply into the
// roster and the hub). Whatever the input, nothing crashes and the roster keeps one record per id,
// each under its own id, and every grouped list holds each record once.
#include "fuzz/FormInput.h"

#include "barracks/BarracksController.h"
#include "barracks/BarracksNewScience.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "generals/GeneralExclusiveSkill.h"
#include "generals/GeneralTrain.h"
#include "generals/model/GeneralListModel.h"
#include "net/base/CJsonReader.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

namespace {
void check(bool ok) {
    if (!ok) __builtin_trap();
}

engine::Dictionary* dictOf(engine::Object* object) {
    return dynamic_cast<engine::Dictionary*>(object);
}

void checkRoster(GeneralListModel* roster) {
    std::set<intptr_t> keys;
    for (engine::DictElement* e : *roster->getGeneralListInfo()) {
        auto* general = dynamic_cast<GeneralModel*>(e->getObject());
        check(general != nullptr);
        check(general->getGeneralId() == e->getIntKey());
        check(keys.insert(e->getIntKey()).second);
    }
    for (bool qualityOnly : {false, true}) {
        engine::Array* all = roster->getAllGeneralInfoByState(qualityOnly);
        check(all->count() == keys.size());
        std::set<const engine::Object*> seen;
        for (engine::Object* item : *all)
            seen.insert(item);
        check(seen.size() == keys.size());
    }
    check(roster->getGeneralInfoByUntState()->count() <= keys.size());
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quietOnSampleAssets();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet; // malformed input logs on every run
    FormInput input;
    if (!readFormInput(data, size, 10, input)) return 0;
    const int form = input.form;
    engine::Object* parsed = input.parsed;
    engine::Dictionary* dict = dictOf(parsed);
    GeneralListModel* roster = Singleton<GeneralListModel>::instance();
    BarracksController* hub = Singleton<BarracksController>::instance();
    switch (form) {
    case 0:
        roster->insertGeneralInfo(GeneralModel::create(dict));
        break;
    case 1: {
        GeneralModel* g = GeneralModel::create();
        g->setBaseDic(dict);
        check(g->getpoIndex() <= 6);
        roster->insertGeneralInfo(g);
        break;
    }
    case 2: {
        GeneralModel* g = GeneralModel::create();
        g->setEmbattleDic(dict);
        roster->insertGeneralInfo(g);
        break;
    }
    case 3: {
        GeneralModel* g = GeneralModel::create();
        g->setAdvaceDic(dict);
        roster->insertGeneralInfo(g);
        break;
    }
    case 4: {
        const int before = roster->getGeneralSum();
        const bool replaced = roster->onGeneralListFromServeBack(parsed);
        if (!replaced) check(roster->getGeneralSum() == before);
        break;
    }
    case 5: {
        engine::Array* infos =
            dict ? dynamic_cast<engine::Array*>(dict->objectForKey("GeneralInfos")) : nullptr;
        roster->setAdvanceGeneralInfo(infos, (size - 1) % 2);
        check(roster->getAdvanceGeneralByStare()->count() == roster->getAdvanceGeneralInfo()->count());
        break;
    }
    case 6: {
        if (!dict) break;
        for (const char* key : {"TrainForce", "TrainWit", "TrainLeader", "TrainSpeed"}) {
            const int change = dict->valueForKey(key)->intValue();
            const int limit = dict->valueForKey("CostValue")->intValue();
            const auto [trained, value] = GeneralTrain::applyChange(50, 60, change, limit);
            check(trained >= 0);
            if (limit >= 0) check(trained <= limit || trained == 0);
            (void)value;
        }
        break;
    }
    case 7: {
        if (!dict) break;
        GeneralModel* g = GeneralModel::create();
        const int slot = dict->valueForKey("SkillPos")->intValue();
        g->setSkillC(slot - 1, dict->valueForKey("SkillId")->intValue());
        check(GeneralExclusiveSkill::firstLockedSlot(g) >= 0 &&
              GeneralExclusiveSkill::firstLockedSlot(g) <= 5);
        (void)GeneralExclusiveSkill::outcomeOf(g->getSkillC(0), dict->valueForKey("SkillId")->intValue());
        break;
    }
    case 8: {
        engine::Dictionary* held = engine::Dictionary::create();
        engine::Dictionary* tree = dict ? dictOf(dict->objectForKey("TechTree")) : nullptr;
        BarracksNewScience::upDataPdic(held, tree ? dictOf(tree->objectForKey("PosInfo")) : nullptr);
        break;
    }
    case 9: {
        roster->saveEmbattleGeneralInfo(dict);
        if (dict) {
            hub->setAllSoldierNum(dict->valueForKey("Soldier0")->intValue());
            hub->setSoldierLevelDic(dictOf(dict->objectForKey("SoldierLevel")));
            hub->setSoldierNewPro(dictOf(dict->objectForKey("SoldierNewPro")));
            for (int part : {1, 2})
                check(hub->getSoldierPartNum(part) ==
                      static_cast<int>(hub->GetAllSoldierPart(part)->count()));
            hub->updateSoldierLevelThroughAcademy(dictOf(dict->objectForKey("SoldierLevel")));
        }
        break;
    }
    default:
        break;
    }
    checkRoster(roster);
    // Bound the roster so a long run measures the readers, not the sort of a huge list.
    if (roster->getGeneralSum() > 64) roster->updateGeneralListInfo(nullptr);
    engine::AutoreleasePool::current().drain();
    quiet.clear();
    return 0;
}
