// Arbitrary JSON into the battle: the first byte picks the road (0 a set-up reply into init, 1 a 98006
// body as the set-up, 2 a 93009 reply after a short sample battle; with its top bit, 3: the sample battle
// on the plunder scene and the JSON as the body of its start reply, 93002, into the scene's own handler,
// bit 0x40 making that reply a refusal), the rest is the JSON text. A battle
// then runs, with every view on, up to 2000 frames at 1/30 s, pressing the button the input's second byte
// names every 97 frames; the result builders run at the end, the reply goes through handResult and
// getBattleResults. Whatever the input: no crash, hang or undefined behaviour, every HP and every "SynA"
// value lies within 0 and its army's starting HP, and each army dies at most once.
#include "battle/rules/ArmyController.h"
#include "battle/rules/ArmyModel.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/BattleResultModel.h"
#include "battle/rules/NetworkManage.h"
#include "battle/scenes/BattlePVCScene.h"
#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/CJsonReader.h"
#include "support/BattleDriver.h"
#include "support/VirtualClock.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

BattleControllerEx* controller() {
    return battleController();
}

const int kButtons[] = {0, 1, 2, 3, 4, 1001, 1002, 1003, 99};

void checkArmies() {
    for (ArmyController* army : controller()->armyList()) {
        const int start = std::max(0, army->getArmyModel()->getInitBloodNum());
        check(army->getCurHP() >= 0 && army->getCurHP() <= start);
        check(army->getDeathCount() <= 1);
        check(army->getIsDead() == (army->getDeathCount() == 1) || army->getCurHP() == 0);
    }
}

void checkSyn(engine::Dictionary* data) {
    auto* syn = data ? dynamic_cast<engine::Dictionary*>(data->objectForKey("SynA")) : nullptr;
    check(syn != nullptr);
    for (ArmyController* army : controller()->armyList()) {
        const std::string key = std::to_string(army->getArmyModel()->getArmyId());
        if (!syn->objectForKey(key)) continue;
        const int hp = syn->valueForKey(key)->intValue();
        check(hp >= 0 && hp <= std::max(0, army->getArmyModel()->getInitBloodNum()));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet; // broken set-ups log what they skip
    static VirtualClock clock;
    static bool ready = false;
    static std::string small;
    if (!ready) {
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        engine::setClock(&clock);
        small = testsupport::BattleDriver::battleData("setup_small.json");
        ready = true;
    }
    if (size < 2) return 0;
    const int road = data[0] & 0x80 ? 3 : data[0] % 3;
    const int button = kButtons[data[1] % (sizeof kButtons / sizeof kButtons[0])];
    const std::string json(reinterpret_cast<const char*>(data) + 2, size - 2);
    engine::RefPtr<engine::Object> parsed(CJsonReader::CJsonToObject(json.c_str(), json.size()));
    auto* dict = dynamic_cast<engine::Dictionary*>(parsed.get());

    testsupport::BattleDriver driver(clock);
    engine::RefPtr<BattlePVCScene> plunder; // road 3's scene, kept until the driver lets it go
    if (road == 0) {
        driver.start(dict ? dict : engine::Dictionary::create(), 1400000000000LL, 1.0f / 30);
    } else if (road == 1) {
        engine::Dictionary* reply = engine::Dictionary::create();
        if (parsed) reply->setObject(parsed.get(), "body");
        driver.start(reply, 1400000000000LL, 1.0f / 30);
    } else if (road == 2) {
        driver.start(small, 1400000000000LL, 1.0f / 30);
    } else {
        plunder = BattlePVCScene::create();
        auto* setup =
            dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(small.c_str(), small.size()));
        check(driver.start(plunder.get(), kBattleServiceScenePVC, setup, 1400000000000LL, 1.0f / 30));
        engine::Dictionary* reply = engine::Dictionary::create();
        reply->setObject(engine::Integer::create(data[0] & 0x40 ? 2 : 1), "flag");
        if (parsed) reply->setObject(parsed.get(), "body");
        plunder->onReceiveStartFight(reply);
    }
    driver.showViews(); // the battle as it is shown: dressed armies, numbers and tips on their layers
    const int frames = road >= 2 ? 300 : 2000;
    for (int i = 0; i < frames && !driver.ended(); ++i) {
        if (i % 97 == 50) driver.press(button);
        driver.step();
        checkArmies();
        if (i % 331 == 0) checkSyn(controller()->getNetworkManage()->getVerificationData(false));
    }
    engine::RefPtr<engine::Dictionary> expend(controller()->getResultExpend());
    engine::RefPtr<engine::Dictionary> asyn(controller()->getAsynResult(expend.get()));
    check(asyn->valueForKey("fightProcess")->getString().find("nan") == std::string::npos);
    engine::RefPtr<engine::Dictionary> built(controller()->getBattleResult(expend.get()));
    if (road == 2 && dict) {
        controller()->handResult(dict);
        BattleResultModel::getBattleResults(dynamic_cast<engine::Dictionary*>(dict->objectForKey("body")));
    }
    BattleResultModel::getBattleResults(dynamic_cast<engine::Dictionary*>(built->objectForKey("body")));
    checkArmies();
    quiet.clear();
    // The headless audio engine keeps every request and every effect id it started; a battle plays
    // dozens, so without this the process would grow until the memory limit stopped the run.
    engine::AudioEngine::sharedEngine()->stopAllEffects();
    engine::AudioEngine::sharedEngine()->clearRequests();
    driver.stop();
    plunder = nullptr;
    // What this input handed to the autorelease pool is freed within it, not in the next input's first
    // frame: the fuzzer's leak check counts each input's allocations against its frees.
    engine::AutoreleasePool::current().drain();
    return 0;
}
