// The panels the main interface's entries open, in the panel-open test: each opened by its entry on a
// fresh main interface, the guide finished where the entry asks for it. The currency tabs share view
// 161 with the resource purchase tabs, which the prompts register.
#include "city/MainUI.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "resources/LanguageManager.h"
#include "support/PanelRegistry.h"

namespace testsupport {

namespace {

void withInterface(void (*press)(MainUI& ui)) {
    const std::string key = Singleton<LanguageManager>::instance()->getServerIdAndUserId() + "isCompleted";
    engine::UserDefault::sharedUserDefault()->setIntegerForKey(key.c_str(), 1);
    engine::RefPtr<MainUI> ui(MainUI::create());
    if (!ui) return;
    engine::Director::sharedDirector()->getRunningScene()->addChild(ui.get());
    press(*ui);
    ui->removeFromParentAndCleanup(true);
}

} // namespace

void registerMainUIPanels(PanelRegistry::Table& table) {
    struct Row {
        unsigned int viewId;
        const char* name;
        void (*press)(MainUI& ui);
        bool sendsRequest;
    };
    const Row rows[] = {
        {MainUI::kBattleEntryViewId, "battle entry tabs", [](MainUI& ui) { ui.clickAttackHD(nullptr); },
         false},
        {MainUI::kVipViewId, "vip", [](MainUI& ui) { ui.clickVipHD(nullptr); }, true},
    };
    for (const Row& row : rows) {
        PanelEntry entry;
        entry.name = row.name;
        entry.frameStyle = 0;
        entry.sendsRequest = row.sendsRequest;
        entry.open = [press = row.press](int) { withInterface(press); };
        PanelRegistry::add(table, static_cast<int>(row.viewId), std::move(entry));
    }
}

} // namespace testsupport
