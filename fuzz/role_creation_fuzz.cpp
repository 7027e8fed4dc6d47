// Arbitrary bytes as the replies of role creation and the camp choice, through the client's own JSON
// reader, into the live screens' own handlers: the picker byte chooses 10003 (the server's names, into
// CreateRole::SaveName), its random-name answer (CreateRole::OnRandNameBack), 10006 (the role made, into
// CreateRole::onCheckNickName, which opens the camp choice) or the recommended camp's answer
// (CountrySelectPanel::OnGetRecommendBack). Whatever the server sends, nothing crashes; a shown name is
// empty when the reply lists none; a role made keeps the name the screen showed.
#include "PanelReplies.h"

#include "core/base/Singleton.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "login/CountrySelectPanel.h"
#include "login/CreateRole.h"
#include "login/CreateRoleModel.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using fuzzpanels::check;

// Held, not borrowed: a role made replaces the scene, which would free the stage and its screens
// before the harness renews them, and a new scene could take the old one's address.
struct Screens {
    engine::RefPtr<engine::Layer> stage;
    engine::RefPtr<CreateRole> role;
    engine::RefPtr<CountrySelectPanel> camp;
    engine::RefPtr<engine::Scene> scene;
};

Screens make() {
    Screens s;
    s.stage = fuzzpanels::newStage();
    s.role = CreateRole::create();
    s.camp = CountrySelectPanel::create();
    fuzzpanels::addAll(s.stage.get(), {s.role.get(), s.camp.get()});
    s.scene = engine::Director::sharedDirector()->getRunningScene();
    return s;
}

// Whether the reply's body lists at least one text under key.
bool lists(engine::Object* reply, const char* key) {
    auto* d = dynamic_cast<engine::Dictionary*>(reply);
    auto* body = d ? dynamic_cast<engine::Dictionary*>(d->objectForKey("body")) : nullptr;
    auto* names = body ? dynamic_cast<engine::Array*>(body->objectForKey(key)) : nullptr;
    if (!names) return false;
    for (engine::Object* item : *names)
        if (dynamic_cast<engine::String*>(item)) return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Screens& screens = *new Screens; // never destroyed: the engine may be gone at exit
    return fuzzpanels::runReply(
        data, size, screens, make,
        [](uint8_t pick, engine::Object* reply) {
            CreateRole* role = screens.role.get();
            switch (pick % 4) {
            case 0:
                // A reply that lists no names leaves the field empty.
                role->SaveName(reply);
                if (!lists(reply, "MN") && !lists(reply, "WN")) check(role->getName().empty());
                break;
            case 1:
                role->OnRandNameBack(reply);
                break;
            case 2: {
                const std::string name = role->getName();
                role->onCheckNickName(reply);
                if (!name.empty()) check(Singleton<CreateRoleModel>::instance()->getNickName() == name);
                break;
            }
            default:
                screens.camp->OnGetRecommendBack(reply);
                break;
            }
        },
        [] { return engine::Director::sharedDirector()->getRunningScene() != screens.scene; });
}
