#include "mail/MailPanels.h"

#include "engine/Dictionary.h"
#include "mail/MailController.h"
#include "mail/MailPlayerListView.h"
#include "mail/MailViewIds.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

namespace {
MailController* mail() {
    return Singleton<MailController>::instance();
}

// args.first 1: on the write page, addressed to args.obj's "Name".
void openMailWindow(const PanelArgs& args) {
    // A window that is shown stays the one the controller speaks to.
    if (panels()->getViewById(ViewIds::kMailWindow)) return;
    const bool forWrite = args.first == 1;
    xTab* window = mail()->buildWindow(forWrite);
    if (!window) return;
    panels()->PopUpView(window, ViewIds::kMailWindow, {.title = "", .showToolBar = !forWrite});
    mail()->windowShown(forWrite, dynamic_cast<engine::Dictionary*>(args.obj));
}

void openPlayerList(const PanelArgs&) {
    if (panels()->getViewById(ViewIds::kMailPlayerList)) return;
    xTab* picker = mail()->buildPicker();
    if (!picker) return;
    panels()->PopUpView(picker, ViewIds::kMailPlayerList, {.title = "", .showToolBar = false});
    mail()->pickerShown();
}
} // namespace

void registerMailPanels(PanelCatalog& catalog) {
    catalog.add({.viewId = ViewIds::kMailWindow, .name = "mail tabs", .open = openMailWindow});
    catalog.add({.viewId = ViewIds::kMailPlayerList, .name = "mail recipient tabs", .open = openPlayerList});
    // The plain contact panel, laid by its name into a layer (args.obj: a reply naming "relatedUsers").
    catalog.add({.name = "MailPlayerListView",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     MailPlayerListView* view = MailPlayerListView::create();
                     if (view && args.obj) view->takeList(args.obj);
                     return view;
                 },
                 .inScene = true});
}
