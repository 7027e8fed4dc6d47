// Arbitrary JSON bodies into every push handler of a started city, as the game-server connection
// delivers pushes: {"opt_id": type, "flag": 1, "body": ...} dispatched on the bus under the decimal type.
// The handlers are whatever the started city subscribed (the city scene's and every feature's that
// listens once the game started), found on the bus, so handlers added later are fed too. The first
// byte of an input picks the push, the rest is the body's JSON text (a text that does not parse is sent
// as a push without a body). Whatever the body, nothing crashes, the city stays started and every
// layer stays published.
#include "city/CityContext.h"
#include "city/CityScene.h"
#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Value.h"
#include "net/base/CJsonReader.h"
#include "tests/support/StartedCity.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
void check(bool ok) {
    if (!ok) __builtin_trap();
}

// The connection's push numbers: 99 to 999 and 1100.
bool isPush(const std::string& name) {
    if (name.empty() || name.size() > 4 || name.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int type = std::atoi(name.c_str());
    return (type >= 99 && type <= 999) || type == 1100;
}

struct City {
    CityScene* scene = nullptr;
    std::vector<std::string> pushes;
};

// A new started city on the sample assets and the pushes it listens to.
City startCity() {
    City city;
    city.scene = testsupport::startCity();
    for (const std::string& name : GameEventListener::shareGameEventListener()->subscribedNames())
        if (isPush(name)) city.pushes.push_back(name);
    check(city.scene && city.scene->isStarted() && !city.pushes.empty());
    return city;
}

bool layersPublished() {
    Global* g = global();
    return Singleton<CityContext>::instance()->getCityMapLayer() &&
           Singleton<CityContext>::instance()->getMainUI() && g->getLowerLayer() && g->getBottomMenuLayer() &&
           g->getFriendLayer() && g->getChatEntryLayer() && g->getPopupLayer() && g->getTopLayer() &&
           g->getDialogLayer() && g->getGuideLayer() && g->getUpperLayer();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet; // the handlers log what they skip
    static bool ready = false;
    static City city;
    static int runs = 0;
    if (!ready) {
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        ready = true;
    }
    if (!city.scene) city = startCity();
    if (size == 0) return 0;
    const std::string& name = city.pushes[data[0] % city.pushes.size()];
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);

    engine::Dictionary* message = engine::Dictionary::create();
    message->setObject(engine::Integer::create(std::atoi(name.c_str())), "opt_id");
    message->setObject(engine::Integer::create(1), "flag");
    if (engine::Object* parsed = CJsonReader::CJsonToObject(body.c_str(), body.size()))
        message->setObject(parsed, "body");
    GameEventListener::shareGameEventListener()->dispatcherEvent(name.c_str(), message);
    engine::Director::sharedDirector()->step(1.0f / 60);

    check(Singleton<CityContext>::instance()->getCityScene() == city.scene);
    check(city.scene->isStarted());
    check(layersPublished());
    // Now and then a new city, as after a battle.
    if (++runs % 512 == 0) city = startCity();
    quiet.clear();
    return 0;
}
