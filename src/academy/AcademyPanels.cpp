#include "academy/AcademyPanels.h"

#include "academy/AcademyController.h"
#include "academy/AcademyPanel.h"
#include "academy/AcademyStudentPanel.h"
#include "academy/AcademyTechInfoPanel.h"
#include "academy/AcademyViewIds.h"
#include "academy/AltarTipPanel.h"
#include "academy/Ditan.h"
#include "academy/GroundAltar.h"
#include "academy/LuckNotice.h"
#include "academy/SkyAltar.h"
#include "core/model/AcademyItemModel.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Value.h"
#include "ui/PanelCatalog.h"
#include "widgets/xTab.h"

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
    // The ten draws' results (obj: the results) centred over the altar, replacing the tip under the
    // opener's tag; closing it runs the opener's call (target, call).
    catalog.add({.viewId = ViewIds::kAltarTip,
                 .name = "AltarTipPanel",
                 .layer = [](const PanelArgs& args) -> engine::Node* {
                     auto* tip = engine::create<AltarTipPanel>(args.target, args.call,
                                                               dynamic_cast<engine::Array*>(args.obj));
                     if (!tip) return nullptr;
                     // A layer stands by its corner unless told to count its anchor.
                     tip->ignoreAnchorPointForPosition(false);
                     tip->setAnchorPoint(engine::Point(0.5f, 0.5f));
                     const engine::Size win = engine::Director::sharedDirector()->getWinSize();
                     tip->setPosition(
                         engine::Point(static_cast<int>(win.width / 2), static_cast<int>(win.height / 2)));
                     return tip;
                 },
                 .under = LayerUnder::Replaced});
    // The academy window's first page: the running study (obj), which the academy then holds as its
    // study view, or the interior technologies (obj: the items) at the academy's level (first).
    catalog.add({.viewId = ViewIds::kAcademyStudyPage,
                 .name = "AcademyStudentPanel page",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     auto* study =
                         engine::create<AcademyStudentPanel>(dynamic_cast<AcademyItemModel*>(args.obj));
                     Singleton<AcademyController>::instance()->setStudentView(study);
                     return study;
                 },
                 .page = true});
    catalog.add({.viewId = ViewIds::kAcademyInteriorPage,
                 .name = "AcademyPanel page",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     return engine::create<AcademyPanel>(dynamic_cast<engine::Dictionary*>(args.obj),
                                                         args.first);
                 },
                 .page = true});
    // The lists open on the page the opener names (second 3: the machines), or the running study.
    catalog.add({.viewId = ViewIds::kAcademy,
                 .name = "AcademyPanel",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     return Singleton<AcademyController>::instance()->makeLists(args.first);
                 },
                 .open =
                     [](const PanelArgs& args) {
                         engine::Dictionary* params = engine::Dictionary::create();
                         params->setObject(engine::Integer::create(args.second == 3 ? 3 : 1), "viewindex");
                         Singleton<AcademyController>::instance()->showListView(params);
                     }});
    // The study of a technology (obj); opened by id alone, the running one or the first soldier
    // technology.
    catalog.add({.viewId = ViewIds::kAcademyStudent,
                 .name = "AcademyStudentPanel",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     auto* item = dynamic_cast<AcademyItemModel*>(args.obj);
                     return item ? engine::create<AcademyStudentPanel>(item) : nullptr;
                 },
                 .open =
                     [](const PanelArgs& args) {
                         AcademyController* academy = Singleton<AcademyController>::instance();
                         engine::Object* item =
                             args.obj ? args.obj : academy->getAcademyModel()->getStudentModel();
                         academy->showStudentView(item ? item : firstItem(1));
                     },
                 .titleKey = "academyStudentViewTile"});
    // A technology's details (obj) at the academy's building level (first).
    catalog.add({.viewId = ViewIds::kAcademyTechInfo,
                 .name = "AcademyTechInfoPanel",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     auto* item = dynamic_cast<AcademyItemModel*>(args.obj);
                     return item ? engine::create<AcademyTechInfoPanel>(item, args.first) : nullptr;
                 },
                 .open =
                     [](const PanelArgs& args) {
                         Singleton<AcademyController>::instance()->showSoldierInfoView(
                             args.obj ? args.obj : firstItem(1));
                     },
                 .titleKey = "academySoldierTechInfoTile",
                 .back = callfunc_selector(AcademyTechInfoPanel::callBackFun)});
    // The altars: the opener's first argument is the building id.
    catalog.add({.viewId = ViewIds::kSkyAltar,
                 .name = "SkyAltar",
                 .make = [](const PanelArgs& args) { return newPanel<SkyAltar>(args.first); },
                 .titleKey = "skyaltar"});
    // 160 is the blessing altar; the earth altar's lottery (its own operation) is reached only back from
    // its lucky records.
    catalog.add({.viewId = ViewIds::kDitan,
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
    catalog.add({.viewId = ViewIds::kLuckNotice,
                 .name = "LuckNotice",
                 .make = [](const PanelArgs& args) { return LuckNotice::make(args.first, args.second); },
                 .titleKey = "legionLucky",
                 .back = callfunc_selector(LuckNotice::backToAltar)});
}
