// The panels the city's award prompt opens, in the panel-open test: each opened by the prompt's own
// road (its button for the growth and target panels, an accepted drill-ground claim for its tabs).
#include "city/GetAwardPrompt.h"
#include "core/Global.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "support/PanelRegistry.h"

namespace testsupport {

namespace {

// The shared prompt, showing what its state makes of it.
GetAwardPrompt* promptShowing() {
    GetAwardPrompt* prompt = GetAwardPrompt::shareGetAwardPrompt();
    if (prompt) prompt->chackCanGet();
    return prompt;
}

engine::Dictionary* oneEntry(const char* key, const char* value) {
    engine::Dictionary* d = engine::Dictionary::create();
    d->setObject(engine::String::create(value), key);
    return d;
}

} // namespace

void registerCityMenusPromptsPanels(PanelRegistry::Table& table) {
    PanelEntry growth;
    growth.name = "growth awards from the award prompt";
    growth.frameStyle = 0;
    growth.sendsRequest = false;
    growth.open = [](int) {
        Global* global = Singleton<Global>::instance();
        global->setTodyTarget(nullptr);
        global->setYWCAward(0);
        global->setGrowUpAward(oneEntry("10", "1"));
        if (GetAwardPrompt* prompt = promptShowing()) prompt->callbackBtn();
    };
    PanelRegistry::add(table, 334, std::move(growth));

    PanelEntry target;
    target.name = "target system from the award prompt";
    target.frameStyle = 0;
    target.sendsRequest = false;
    target.open = [](int) {
        Singleton<Global>::instance()->setTodyTarget(oneEntry("146", "0"));
        if (GetAwardPrompt* prompt = promptShowing()) prompt->callbackBtn();
    };
    PanelRegistry::add(table, 355, std::move(target));

    PanelEntry drill;
    drill.name = "drill-ground tabs from an accepted claim";
    drill.frameStyle = 5;
    drill.sendsRequest = false;
    drill.open = [](int) {
        engine::Dictionary* reply = engine::Dictionary::create();
        reply->setObject(engine::String::create("1"), "flag");
        reply->setObject(engine::Dictionary::create(), "body");
        if (GetAwardPrompt* prompt = GetAwardPrompt::shareGetAwardPrompt()) prompt->openYanWuChang(reply);
    };
    PanelRegistry::add(table, 401, std::move(drill));
}

} // namespace testsupport
