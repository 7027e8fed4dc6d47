// Arbitrary JSON replies into the activities' readers, as the game connection delivers them: the first
// byte picks the reader (the hub's 23001, the activeness 23012, the timed gifts' page of 23001, the
// server-opening activities 25001, the combat packs 20010, the battle entry's foe list 91021, the vassal
// window's defeated players 15124, and push "109" into the gift clock; a first byte of 0xf0 or more: the
// own vassals 15123), the rest is the whole reply's JSON text. Whatever the reply, nothing crashes, the
// reply the hub was given keeps its entries, the hub's count is even and its table has at least four
// columns, the clock never counts the unclaimed gifts below 0, the three lists hold no more rows than the
// reply gave and every record stays within itself.
#include "activities/ActivitiesEntrance_New.h"
#include "activities/ActivityPacks.h"
#include "activities/ActivityPacksLeft.h"
#include "activities/ActivityReward_New.h"
#include "activities/CombatPackage.h"
#include "activities/UpdatePacksTime.h"
#include "activities/model/ExcitingActivitiesCfg.h"
#include "activities/model/ExcitingActivitiesData.h"
#include "arena/DefeatedGeneral.h"
#include "arena/MyVassal.h"
#include "arena/Revenge.h"
#include "core/Global.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "net/base/CJsonReader.h"
#include "widgets/ZZ_TableView.h"

#include <cstddef>
#include <cstdint>
#include <string>

// A macro, so that each failed check traps on its own line.
#define check(ok) ((ok) ? (void)0 : __builtin_trap())

namespace {

unsigned int entriesOf(engine::Object* reply) {
    auto* d = dynamic_cast<engine::Dictionary*>(reply);
    auto* body = d ? dynamic_cast<engine::Dictionary*>(d->objectForKey("body")) : nullptr;
    auto* info = body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("ActivityInfo")) : nullptr;
    return info ? info->count() : 0;
}

unsigned int rowsOf(engine::Dictionary* reply, const char* key) {
    auto* body = reply ? dynamic_cast<engine::Dictionary*>(reply->objectForKey("body")) : nullptr;
    auto* list = body ? dynamic_cast<engine::Array*>(body->objectForKey(key)) : nullptr;
    return list ? list->count() : 0;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet;
    static bool ready = false;
    if (!ready) {
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        engine::Director::sharedDirector()->runWithScene(engine::Scene::create());
        ready = true;
    }
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    engine::RefPtr<engine::Object> reply(CJsonReader::CJsonToObjectHaveInt(text.c_str(), text.size()));
    auto* dict = dynamic_cast<engine::Dictionary*>(reply.get());
    if (data[0] >= 0xf0) {
        engine::RefPtr<MyVassal> vassals(new MyVassal(data[0] & 0x0f));
        vassals->release();
        vassals->getVassalCellNm(reply.get());
        check(vassals->getRows() && vassals->getRows()->count() <= rowsOf(dict, "Holds"));
        check(vassals->rowAt(static_cast<int>(vassals->getRows()->count())) == nullptr);
        engine::AutoreleasePool::current().drain();
        return 0;
    }
    switch (data[0] % 9) {
    case 0: {
        const unsigned int before = entriesOf(reply.get());
        engine::RefPtr<ActivitiesEntrance_New> hub(ActivitiesEntrance_New::create(false, dict));
        check(entriesOf(reply.get()) == before);
        if (hub) {
            check(hub->getCount() % 2 == 0);
            if (hub->getTable())
                check(hub->getTable()->getRowNumber() >= ActivitiesEntrance_New::kColumnsInView);
            hub->FindIconByID(data[0] >> 3);
        }
        break;
    }
    case 1: {
        engine::RefPtr<ActivityPacks> packs(ActivityPacks::create());
        if (packs) {
            packs->getServerInfo(reply.get());
            if (ActivityPacksLeft* left = packs->getLeft())
                for (const auto& row : left->getOrdered())
                    check(row.dayTimes >= 0 && row.dayTimes <= row.timesLimit);
        }
        break;
    }
    case 2: {
        engine::RefPtr<ActivityReward_New> gifts(ActivityReward_New::create(dict));
        break;
    }
    case 3: {
        ExcitingActivitiesCfg* cfg = Singleton<ExcitingActivitiesCfg>::instance();
        if (cfg->addData(dict)) {
            check(cfg->getRewardData(cfg->getActivitiesCellNum()) == nullptr);
            for (int j = 0; j < cfg->getActivitiesCellNum(); ++j) {
                ExcitingActivitiesData* record = cfg->getRewardData(j);
                if (!record) continue;
                for (int k = 0; k < record->getRewardCellNum(); ++k)
                    check(record->getRewardInfo(k) && record->getRewardInfo(k)->count() >= 4);
            }
            if (ExcitingActivitiesData* start = cfg->getRewardData(cfg->getActivityTypeIndex()))
                check(cfg->getReceiveAwardsIndex() == 0 ||
                      cfg->getReceiveAwardsIndex() < start->getRewardCellNum());
        }
        Singleton<ExcitingActivitiesCfg>::releaseInstance();
        break;
    }
    case 4: {
        engine::RefPtr<CombatPackage> packs(CombatPackage::create());
        if (packs) packs->getServer(reply.get());
        break;
    }
    case 5: {
        engine::RefPtr<Revenge> foes(new Revenge());
        foes->release();
        foes->onRevengeModelCallBack(reply.get());
        check(foes->getFoes() && foes->getFoes()->count() <= rowsOf(dict, "FoeList"));
        check(foes->getSelectedRow() >= 0);
        for (int i = 0; i < 3; ++i)
            foes->updateTime(1.0f);
        break;
    }
    case 6: {
        engine::RefPtr<DefeatedGeneral> page(new DefeatedGeneral(data[0] >> 4));
        page->release();
        page->getdefeatedGeneral(reply.get());
        check(page->getRows() && page->getRows()->count() <= rowsOf(dict, "Defeaters"));
        check(page->rowAt(static_cast<int>(page->getRows()->count())) == nullptr);
        break;
    }
    default: {
        // Push "109": the count and the gifts, then a few ticks.
        auto* body = dict ? dynamic_cast<engine::Dictionary*>(dict->objectForKey("body")) : nullptr;
        Global* global = ::global();
        global->setUnGetGiftNum(body ? body->valueForKey("GiftNum")->intValue() : 0);
        if (global->getUngetGiftNum() < 0) global->setUnGetGiftNum(0);
        UpdatePacksTime* clock = Singleton<UpdatePacksTime>::instance();
        clock->AddData(body ? dynamic_cast<engine::Array*>(body->objectForKey("GiftInfo")) : nullptr,
                       data[0] & 0x80);
        for (int i = 0; i < 3; ++i)
            clock->updateTime(static_cast<float>(data[0] & 0x3f));
        check(global->getUngetGiftNum() >= 0);
        if (clock->getPackCount() > 64) Singleton<UpdatePacksTime>::releaseInstance();
        break;
    }
    }
    engine::AutoreleasePool::current().drain();
    return 0;
}
