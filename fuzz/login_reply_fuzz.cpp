// Arbitrary bytes as a game-server login reply into the reader (LoginLayer::saveLoginInfo), through the
// client's own JSON reader, on a running scene. Whatever the server sends, the reader never crashes; it
// fills the state only for a reply that carries a body with BaseInfo, a camp, WarInfo and Scene, and
// a reply without a camp puts the role's name into the role-creation model.
#include "core/base/SingletonRegistry.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "login/CreateRoleModel.h"
#include "login/LoginLayer.h"
#include "net/base/CJsonReader.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
void check(bool ok) {
    if (!ok) __builtin_trap();
}
engine::Dictionary* dictOf(engine::Dictionary* d, const char* key) {
    return d ? dynamic_cast<engine::Dictionary*>(d->objectForKey(key)) : nullptr;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet; // every run logs its reading
    static int runs = 0;
    engine::Director* director = engine::Director::sharedDirector();
    if (!director->getRunningScene()) {
        director->runWithScene(engine::Scene::create());
        director->step(0);
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto* reply = dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(text.c_str(), text.size()));
    if (reply) {
        engine::Dictionary* body = dictOf(reply, "body");
        engine::Dictionary* base = dictOf(body, "BaseInfo");
        const bool noCamp = base && base->valueForKey("UserCamp")->uintValue() == 0;
        const bool complete = base && !noCamp && dictOf(body, "WarInfo") && dictOf(body, "Scene");
        const bool filled = LoginLayer::saveLoginInfo(reply);
        check(filled == complete);
        if (noCamp)
            check(Singleton<CreateRoleModel>::instance()->getNickName() ==
                  base->valueForKey("NickName")->getString());
    }
    director->step(0);
    // Now and then everything goes, as between logins of a long session.
    if (++runs % 256 == 0) SingletonRegistry::releaseAllForTests();
    quiet.clear();
    return 0;
}
