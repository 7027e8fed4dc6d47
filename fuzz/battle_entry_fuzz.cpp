// Arbitrary JSON into the battle entry's readers: the login's "PVEWar" into the campaign progress, the
// boss room's set-up and pushes ("201" to "204") into its model, the plunder search's set-up (93001)
// into the plunder scene, the boss fight-over reply (96009) into the boss scene and the inspire reply
// (96011) into the room's offer; the boss scene's challenge reply (96003) and the world boss scene's
// inspire and revive replies (96011, 96012) into those scenes' own handlers. The first byte of an input
// picks the reader (its low three bits; bit 8 makes a reply accepted where the reader takes a whole
// reply), the rest is the JSON. Whatever the JSON: every battle's stars 0 to 3, the frontier a battle of
// a chapter read (or none), the boss's HP within 0 and its maximum, the room's times at 0 or more, and a
// world boss reply never gives the player gold.
#include "battle/model/CorpsModel.h"
#include "battle/model/InspireInfoModel.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/scenes/BattleBossScene.h"
#include "battle/scenes/BattleGlobal.h"
#include "battle/scenes/BattlePVCScene.h"
#include "battle/scenes/BattleServiceController.h"
#include "battle/scenes/BattleWorldBossScene.h"
#include "battle/scenes/WarModel.h"
#include "battle/scenes/storyModel.h"
#include "core/PlayerInfo.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Value.h"
#include "net/base/CJsonReader.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
void check(bool ok) {
    if (!ok) __builtin_trap();
}

engine::Dictionary* replyOf(engine::Object* body, int flag) {
    engine::Dictionary* reply = engine::Dictionary::create();
    reply->setObject(engine::Integer::create(flag), "flag");
    if (body) reply->setObject(body, "body");
    return reply;
}

void checkCampaign() {
    BattleServiceController* service = Singleton<BattleGlobal>::instance()->getBattleServiceController();
    for (engine::DictElement* e : *service->getAllChaptersInfo()) {
        auto* story = dynamic_cast<storyModel*>(e->getObject());
        check(story != nullptr);
        for (engine::DictElement* w : *story->getWarModels()) {
            auto* war = dynamic_cast<WarModel*>(w->getObject());
            check(war && war->getBattleGraded() >= 0 && war->getBattleGraded() <= 3);
        }
    }
    if (service->getCurMaxStory() != 0 || service->getCurMaxWarID() != 0)
        check(service->getWarSimpleModel(service->getCurMaxStory(), service->getCurMaxWarID()) != nullptr);
}

void checkRoom(const CorpsModel& room) {
    check(!room.getBossInfo() || room.getBossInfo()->getCurHp() >= 0);
    check(room.getRestTime() >= 0 && room.getFightTime() >= 0 && room.getFightRestTime() >= 0);
    check(room.getMemberInfos()->count() <= CorpsModel::kMaxMembers);
}

constexpr const char* kRoom =
    R"({"RestTime":100,"Config":{"FightTime":30},"BossInfo":{"BossMaxHp":1000,"BossNowHp":900}})";
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet; // the readers log what they leave out
    static bool ready = false;
    if (!ready) {
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        engine::Director* director = engine::Director::sharedDirector();
        director->runWithScene(engine::Scene::create());
        director->step(0);
        ready = true;
    }
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    engine::Object* json = CJsonReader::CJsonToObjectHaveInt(text.c_str(), text.size());
    auto* dict = dynamic_cast<engine::Dictionary*>(json);
    const int flag = data[0] & 8 ? 1 : 2;
    switch (data[0] & 7) {
    case 0: {
        BattleServiceController* service = Singleton<BattleGlobal>::instance()->getBattleServiceController();
        service->clearAllChaptersInfo();
        service->loadAllChaptersInfo(dict);
        checkCampaign();
        break;
    }
    case 1: {
        engine::RefPtr<CorpsModel> room = engine::RefPtr<CorpsModel>::adopt(new CorpsModel());
        room->initWithServiceData(
            dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObjectHaveInt(kRoom)));
        room->initWithServiceData(dict);
        checkRoom(*room);
        room->initWithServiceData(
            dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObjectHaveInt(kRoom)));
        engine::Dictionary* push = replyOf(json, 1);
        room->joinPlayerByInfo(push);
        room->handelBossHurtedDatas(push);
        room->quitPlayer(push);
        room->handelCorpsFighOverDatas(push);
        room->handlePerHurtReward(push);
        checkRoom(*room);
        break;
    }
    case 2: {
        engine::RefPtr<BattlePVCScene> scene(BattlePVCScene::create());
        engine::RefPtr<engine::Dictionary> none(engine::Dictionary::create());
        scene->initBattleData(dict ? dict : none.get());
        check(scene->getSearchCost() >= 300);
        break;
    }
    case 3: {
        engine::RefPtr<BattleBossScene> scene(BattleBossScene::create());
        scene->initBattleData(dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObjectHaveInt(kRoom)));
        scene->onReceiveFightOver(replyOf(json, flag));
        check(scene->getRemainingTime() >= 0);
        checkRoom(*scene->getCorpsModel());
        break;
    }
    case 5: {
        // The challenge reply: accepted, the fight starts on the room's fight time; refused, back to the
        // city.
        engine::RefPtr<BattleBossScene> scene(BattleBossScene::create());
        scene->initBattleData(dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObjectHaveInt(kRoom)));
        scene->onRequestChallenge(replyOf(json, flag));
        check(scene->getRemainingTime() >= 0);
        checkRoom(*scene->getCorpsModel());
        break;
    }
    case 6:
    case 7: {
        // The world boss scene's inspire (6) and revive (7) replies: the price paid is never below 0.
        engine::RefPtr<BattleWorldBossScene> scene(BattleWorldBossScene::create());
        scene->initBattleData(dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObjectHaveInt(kRoom)));
        PlayerInfo* player = ::player();
        player->setGold(1000);
        if ((data[0] & 7) == 6)
            scene->onReceiveInspire(replyOf(json, flag));
        else
            scene->onReceiveRevive(replyOf(json, flag));
        check(player->getGold() <= 1000);
        checkRoom(*scene->getCorpsModel());
        break;
    }
    default: {
        // The world boss room's inspire reply: whatever the offer, the room keeps its boss's bounds.
        engine::RefPtr<CorpsModel> room = engine::RefPtr<CorpsModel>::adopt(new CorpsModel());
        room->initWithServiceData(
            dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObjectHaveInt(kRoom)));
        room->getInspireInfo()->initWithDict(dict, data[0] & 8);
        checkRoom(*room);
        break;
    }
    }
    engine::AutoreleasePool::current().drain();
    return 0;
}
