// Arbitrary JSON replies into the reply handlers of the city's information panels (training ground,
// achievements, player card, internal affairs), the gift box, the hub and the city's own boxes (buying
// soldiers and action points, the gift box's opening, the drill ground's check, the pacification icon, the
// treasure chest), as the game and battle connections deliver them: the first byte picks the handler, the
// rest is the whole reply's JSON text (flag, body and message as the input makes them; the talk log shares
// the fight power's byte, told apart by the byte's higher part). Whatever the reply, nothing crashes and
// the city stays started.
#include "buildings/AchievementPanel.h"
#include "buildings/BuildLayerController.h"
#include "buildings/CdBuilding.h"
#include "buildings/InternalAffairsPanel.h"
#include "buildings/PlayerInfoPanel.h"
#include "buildings/TrainingPanel.h"
#include "city/BuyActionPoint.h"
#include "city/BuySoldier.h"
#include "city/CityContext.h"
#include "city/CityScene.h"
#include "city/GetAwardPrompt.h"
#include "city/MainUI.h"
#include "city/NewCityLayer.h"
#include "city/PingLuanIcon.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TableViewCell.h"
#include "friends/GeneralTalkLogPanel.h"
#include "net/base/CJsonReader.h"
#include "net/base/NetReply.h"
#include "tests/support/StartedCity.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
void check(bool ok) {
    if (!ok) __builtin_trap();
}

struct Targets {
    CityScene* scene = nullptr;
    engine::RefPtr<TrainingPanel> training;
    engine::RefPtr<AchievementPanel> achievements;
    engine::RefPtr<CdBuilding> box;
    engine::RefPtr<PlayerInfoPanel> card;
    engine::RefPtr<InternalAffairsPanel> affairs;
    engine::RefPtr<PingLuanIcon> pacification;
};

Targets makeTargets() {
    Targets t;
    player()->setShugunLevel(1);
    player()->setCurrScene(kSceneCity);
    t.scene = testsupport::startCity();
    check(t.scene && t.scene->isStarted());
    t.training = TrainingPanel::create(1, 0);
    t.achievements = AchievementPanel::create();
    t.card = PlayerInfoPanel::create(0);
    t.affairs = InternalAffairsPanel::create(0);
    t.pacification = PingLuanIcon::create();
    NewCityLayer* map = Singleton<CityContext>::instance()->getCityMapLayer();
    check(map != nullptr);
    map->addGiveBox(1, 501, 0, "fuzz", 7);
    engine::Node* holder = map->getGiveNode(1);
    t.box = holder ? dynamic_cast<CdBuilding*>(holder->getChildByTag(NewCityLayer::kBuildingTag)) : nullptr;
    check(t.training && t.achievements && t.box && t.card && t.affairs && t.pacification);
    return t;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet;
    static bool ready = false;
    static Targets t;
    static int runs = 0;
    if (!ready) {
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        ready = true;
    }
    if (!t.scene) t = makeTargets();
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    engine::Object* reply = CJsonReader::CJsonToObjectHaveInt(text.c_str(), text.size());
    BuildLayerController* hub = Singleton<CityContext>::instance()->getBuildLayerController();
    check(hub != nullptr);
    NewCityLayer* map = Singleton<CityContext>::instance()->getCityMapLayer();
    MainUI* hud = Singleton<CityContext>::instance()->getMainUI();
    check(map != nullptr && hud != nullptr);
    constexpr int kReaders = 22;
    switch (data[0] % kReaders) {
    case 0: // 15092 (and the cooldown query 15094)
        t.training->coolingTime(reply);
        break;
    case 1:
        t.training->getPractiseInfo(reply);
        break;
    case 2: // 15093
        t.training->suddenTraining(reply);
        break;
    case 3: // 15090
        t.training->practiseGeneral(reply);
        break;
    case 4: // 15094 with "IsSpeed"
        t.training->speedUpPractise(reply);
        break;
    case 5: // 15111
        t.achievements->getAchievementInfo(reply);
        break;
    case 6: // 15110: the page's rows are shown at once
        t.affairs->getInternalAffairsInfo(reply);
        break;
    case 7: // 15126
        hub->lifanyuanCallBack(reply);
        break;
    case 8: // 92010
        hub->onGetDefenceInfo(reply);
        break;
    case 9: // 9902 refused: an accepted set-up only hands the reply to the match's scene, which leaves the
            // city (the battle targets read it)
        hub->onPvpRefused(reply);
        break;
    case 10: // 21009: the box may leave the map, so a new one stands in.
        t.box->callbackOpenGive(reply);
        if (!t.box->getParent()) t = makeTargets();
        break;
    case 11: // 13003
        t.card->getPlayerInfo(reply);
        break;
    case 13: // 15091
        t.training->cancelTrain(reply);
        break;
    case 14: // 15099
        t.training->getMsgQue(reply);
        break;
    case 15: { // 15146: the box closes itself on the reply, so each reply has a box of its own
        engine::RefPtr<BuySoldier> box(BuySoldier::create());
        check(box != nullptr);
        box->onDonationBack(reply);
        break;
    }
    case 16: { // 91004
        engine::RefPtr<BuyActionPoint> box(BuyActionPoint::create());
        check(box != nullptr);
        box->onInfoBack(reply);
        break;
    }
    case 17: // 22003
        hub->onGetTaskAwardCallBack(reply);
        break;
    case 18: // 21002
        map->onOpenBox(reply);
        break;
    case 19: // 24004
        GetAwardPrompt::shareGetAwardPrompt()->callbackYWCAward(reply);
        break;
    case 20: // 91017
        t.pacification->onRequestInfo(reply);
        break;
    case 21: // 23001
        hud->callTreasureChest(reply);
        break;
    default:
        if (data[0] / kReaders % 2 == 0) { // 13014
            hub->onUpdateFightCallBack(reply);
            break;
        }
        // 21005: the talk log built from the body as the hub opens it, its first rows shown.
        if (GeneralTalkLogPanel* log = GeneralTalkLogPanel::create()) {
            engine::RefPtr<GeneralTalkLogPanel> hold(log);
            log->initPanel(NetReply::body(reply), data[0]);
            for (int row = 0; row < 6; ++row) {
                engine::RefPtr<engine::TableViewCell> cell(engine::TableViewCell::create());
                log->tableListCellWithShowed(cell.get(), row, true);
                log->tableListCellWithShowed(cell.get(), row, false);
            }
        }
        break;
    }
    engine::Director::sharedDirector()->step(1.0f / 60);
    check(Singleton<CityContext>::instance()->getCityScene() == t.scene);
    check(t.scene->isStarted());
    if (++runs % 512 == 0) t = makeTargets();
    quiet.clear();
    return 0;
}
