#include "academy/AcademyPanels.h"

#include "academy/AcademyController.h"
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
}
