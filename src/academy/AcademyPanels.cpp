#include "academy/AcademyPanels.h"

#include "academy/AcademyController.h"
#include "academy/Ditan.h"
#include "academy/GroundAltar.h"
#include "academy/LuckNotice.h"
#include "academy/SkyAltar.h"
#include "core/base/GameEventListener.h"
#include "engine/Dictionary.h"
#include "engine/Value.h"
#include "ui/PanelCatalog.h"

namespace {
AcademyItemModel* firstItem(int tree) {
    AcademyModel* model = Singleton<AcademyController>::instance()->getAcademyModel();
    engine::RefPtr<engine::Dictionary> items = model->getModelListByType(tree);
    for (const auto& e : *items)
        return dynamic_cast<AcademyItemModel*>(e->getObject());
    return nullptr;
}
} // namespace

void registerAcademyPanels(PanelCatalog& catalog) {
    catalog.add(
        {.viewId = AcademyController::kListViewId, .name = "AcademyPanel", .open = [](const PanelArgs& args) {
             engine::Dictionary* params = engine::Dictionary::create();
             params->setObject(engine::Integer::create(args.second == 3 ? 3 : 1), "viewindex");
             Singleton<AcademyController>::instance()->showListView(params);
         }});
    // The study of the first soldier technology when none runs.
    catalog.add({.viewId = AcademyController::kStudyViewId,
                 .name = "AcademyStudentPanel",
                 .open = [](const PanelArgs& args) {
                     AcademyController* academy = Singleton<AcademyController>::instance();
                     engine::Object* item =
                         args.obj ? args.obj : academy->getAcademyModel()->getStudentModel();
                     academy->showStudentView(item ? item : firstItem(1));
                 }});
    catalog.add({.viewId = AcademyController::kDetailViewId,
                 .name = "AcademyTechInfoPanel",
                 .open = [](const PanelArgs& args) {
                     Singleton<AcademyController>::instance()->showSoldierInfoView(args.obj ? args.obj
                                                                                            : firstItem(1));
                 }});
    // The altars: the opener's first argument is the building id.
    catalog.add({.viewId = SkyAltar::kViewId,
                 .name = "SkyAltar",
                 .make = [](const PanelArgs& args) { return newPanel<SkyAltar>(args.first); },
                 .titleKey = "skyaltar"});
    // 160 is the blessing altar; the earth altar's lottery (its own operation) is reached only back from
    // its lucky records.
    catalog.add({.viewId = Ditan::kViewId,
                 .name = "Ditan",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     if (args.operation == GroundAltar::kLotteryOperation)
                         return newPanel<GroundAltar>(args.first);
                     auto* altar = static_cast<Ditan*>(newPanel<Ditan>(args.first));
                     altar->refresh();
                     return altar;
                 },
                 .titleKey = "groundaltar"});
    // The second argument is the altar type (the heaven altar's list by default); without a building
    // the list of the stored pair.
    catalog.add({.viewId = LuckNotice::kViewId,
                 .name = "LuckNotice",
                 .make = [](const PanelArgs& args) { return LuckNotice::make(args.first, args.second); },
                 .titleKey = "legionLucky",
                 .back = callfunc_selector(LuckNotice::backToAltar)});
}
