// The city map's panels in the panel-open test: the battle report (400), opened as the city opens it
// from an accepted 92009 reply.
#include "city/CityScene.h"
#include "engine/Dictionary.h"
#include "net/base/CJsonReader.h"
#include "support/PanelRegistry.h"

namespace testsupport {

void registerCityMapPanels(PanelRegistry::Table& table) {
    PanelEntry entry;
    entry.name = "battle report";
    entry.frameStyle = 0;
    entry.sendsRequest = false;
    entry.open = [](int) {
        engine::RefPtr<CityScene> city(CityScene::create());
        engine::RefPtr<engine::Object> reply =
            CJsonReader::CJsonToObject(R"({"flag":1,"body":[{"Id":1},{"Id":2}],"message":{}})");
        if (city) city->onGetBRinfo(reply.get());
    };
    PanelRegistry::add(table, CityScene::kBattleReportViewId, std::move(entry));
}

} // namespace testsupport
