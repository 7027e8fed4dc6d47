// The server switch panel (230) in the panel-open test: opened under its title as the login
// controller opens it, then filled from a server list reply of three servers.
#include "engine/Dictionary.h"
#include "login/SelectServerView.h"
#include "net/base/CJsonReader.h"
#include "resources/LanguageManager.h"
#include "support/PanelRegistry.h"
#include "ui/PopUpViewManager.h"

namespace testsupport {

void registerServerPanels(PanelRegistry::Table& table) {
    PanelEntry entry;
    entry.name = "server switch";
    entry.frameStyle = 0;
    entry.sendsRequest = false;
    entry.open = [](int viewId) {
        SelectServerView* view = SelectServerView::create();
        if (!view) return;
        const std::string title = Singleton<LanguageManager>::instance()->getLanguageByKey(
            "loginSelectServerTile", nullptr, nullptr);
        Singleton<PopUpViewManager>::instance()->PopUpView(view, static_cast<unsigned int>(viewId),
                                                           {.title = title});
        engine::RefPtr<engine::Object> reply = CJsonReader::CJsonToObject(
            R"({"flag":1,"body":{"ServerList":[{"ServerId":"1","ServerName":"One","ServerState":"1"},)"
            R"({"ServerId":"2","ServerName":"Two","ServerState":"2"},{"ServerId":"3","ServerName":"Three",)"
            R"("ServerState":"1"}],"isBing":"1","UserName":"player","LoginServer":"1"}})");
        view->setInfo(dynamic_cast<engine::Dictionary*>(reply.get()));
    };
    PanelRegistry::add(table, SelectServerView::kViewId, std::move(entry));
}

} // namespace testsupport
