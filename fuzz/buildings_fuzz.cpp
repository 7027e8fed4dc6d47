// Arbitrary JSON into the building records' login fill and the buildings' reply handlers. The first
// byte picks the entry, the second the reply's flag (1 or 2), the rest is the JSON text:
// the login fill (setBuildListInfo with the text as the building array, setInteractGids, setGiveInfo,
// setJubaoTime with the text's number, setInteriorInfo with the text as the bonus lists) and the replies
// 13010 (upgrade), 15004 (gold speed-up), 15902 (item), 13061 (generals before training) and 16000
// (strengthen counts) with the text as the body. Whatever the text: nothing crashes, the busy count
// never exceeds the entries, the list never holds more records than the array had entries, every
// record's type, level and state are what 16 bits hold, and a gift box's id is its friend's plus its
// type's share.
#include "GameHooks.h"
#include "buildings/BuildLayerController.h"
#include "buildings/InteriorBonusController.h"
#include "buildings/UPLevel.h"
#include "buildings/UpGrading.h"
#include "city/CityContext.h"
#include "core/PlayerInfo.h"
#include "core/model/BuildListModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/CJsonReader.h"
#include "ui/PopUpViewManager.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
void check(bool ok) {
    if (!ok) __builtin_trap();
}

void checkRecords(engine::Dictionary* list, bool gifts) {
    for (engine::DictElement* element : *list) {
        auto* record = dynamic_cast<BuildingModel*>(element->getObject());
        check(record != nullptr);
        check(element->getStrKey() == std::to_string(record->getBuildId()));
        check(BuildingModel::isGiftBoxType(record->getBuildType()) == gifts);
        if (gifts)
            check(record->getBuildState() == 4 &&
                  record->getBuildId() ==
                      record->getFriendId() + record->getBuildType() * BuildingModel::kGiftIdFactor);
    }
}

struct Hub {
    engine::RefPtr<BuildLayerController> hub;
    engine::RefPtr<UPLevel> upgrade;
    engine::RefPtr<UpGrading> progress;
};

Hub makeHub() {
    Hub h;
    engine::Scene* scene = engine::Scene::create();
    engine::Director::sharedDirector()->runWithScene(scene);
    engine::Director::sharedDirector()->step(0);
    h.hub = BuildLayerController::create();
    scene->addChild(h.hub.get());
    Singleton<CityContext>::instance()->setBuildLayerController(h.hub.get());
    h.upgrade = UPLevel::create(1);
    h.progress = UpGrading::create(2);
    return h;
}

engine::Dictionary* reply(int flag, engine::Object* body) {
    engine::Dictionary* message = engine::Dictionary::create();
    message->setObject(engine::Integer::create(flag), "flag");
    if (body) message->setObject(body, "body");
    engine::Dictionary* custom = engine::Dictionary::create();
    custom->setObject(engine::String::create("1"), "selectView");
    message->setObject(custom, "XcustomData");
    return message;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet; // the handlers log what they skip
    static bool ready = false;
    static Hub hub;
    if (!ready) {
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        installGameHooks();
        player()->setShugunLevel(1);
        hub = makeHub();
        ready = true;
    }
    if (size < 2) return 0;
    const int entry = data[0] % 10;
    const int flag = data[1] % 2 ? 1 : 2;
    const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
    engine::Object* parsed = CJsonReader::CJsonToObject(text.c_str(), text.size());
    BuildListModel* list = Singleton<BuildListModel>::instance();

    switch (entry) {
    case 0: {
        auto* buildings = dynamic_cast<engine::Array*>(parsed);
        const std::size_t before = list->getBuildCount() + list->getGiveListInfo()->count();
        const int busy = list->setBuildListInfo(buildings);
        const std::size_t entries = buildings ? buildings->count() : 0;
        check(busy >= 0 && static_cast<std::size_t>(busy) <= entries);
        check(static_cast<std::size_t>(busy) <= list->getBuildCount());
        if (entries > 0)
            check(list->getBuildCount() + list->getGiveListInfo()->count() <= entries);
        else
            check(list->getBuildCount() + list->getGiveListInfo()->count() == before);
        checkRecords(list->getBuildListInfo(), false);
        checkRecords(list->getGiveListInfo(), true);
        break;
    }
    case 1:
        list->setInteractGids(dynamic_cast<engine::Array*>(parsed));
        break;
    case 2: {
        auto* gifts = dynamic_cast<engine::Array*>(parsed);
        list->setGiveInfo(gifts);
        check((list->getGiveInfo() != nullptr) == (gifts && gifts->count() > 0));
        break;
    }
    case 3: {
        const long before = list->getJubaoTime();
        const long time = std::strtol(text.c_str(), nullptr, 10);
        list->setJubaoTime(time);
        check(list->getJubaoTime() == ((before == 0 || before >= time) ? time : before));
        break;
    }
    case 4: {
        InteriorBonusController* bonus = Singleton<InteriorBonusController>::instance();
        bonus->setInteriorInfo(dynamic_cast<engine::Dictionary*>(parsed));
        for (int type = 0; type <= 11; ++type) {
            const double value = bonus->getBonusValue(type, 1000.0);
            check(value == value); // never NaN
            if (InteriorBonusController::getBonusEffect(type) == 2) check(value >= 0 && value <= 1000.0);
        }
        break;
    }
    case 5:
        hub.upgrade->upgradingCallBack(reply(flag, parsed));
        break;
    case 6:
        hub.progress->quickenCallBack(reply(flag, parsed));
        break;
    case 7:
        hub.progress->CarCallBack(reply(flag, parsed));
        break;
    case 8:
        hub.hub->toGetOwnUserGeneralMess(reply(flag, parsed));
        break;
    default:
        hub.hub->onCanStrengthenSum(reply(flag, parsed));
        break;
    }
    // Two seconds every 32 inputs: the toasts, fades and time-outs the handlers start run out, so
    // nothing piles up; now and then every panel they opened closes, as a player would.
    static int runs = 0;
    if (++runs % 32 == 0) engine::Director::sharedDirector()->step(2.0f);
    if (runs % 1024 == 0) panels()->removeAllView();
    engine::AutoreleasePool::current().drain();
    quiet.clear();
    return 0;
}
