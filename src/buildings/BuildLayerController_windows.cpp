// The hub's windows that it builds itself: the item shop's tabs, the campaign map by view id, the
// general's talk log asked of the server before it shows; the skill books' return road and the
// star-rising answer.
#include "buildings/BuildLayerController.h"

#include "campaign/WorldMapView.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "recruit/RisingStar.h"
#include "resources/LanguageManager.h"
#include "shop/SuperMarket.h"
#include "shop/SuperShop.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

#include <string>
#include <vector>

namespace {
constexpr int kShopViewId = 161;
constexpr int kSealedBookChoiceViewId = 187;
constexpr int kSealedBooksViewId = 183;
} // namespace

void BuildLayerController::openSuperShop(int tab) {
    // The mystery shop is the third page, only while it is open; it is fetched afresh each time.
    const bool mystery = Singleton<Global>::instance()->getIsOpenShop() == 1;
    if (mystery) Singleton<GoodsConfig>::instance()->removeMysterious();
    std::vector<int> kinds = {4, 3};
    std::vector<std::string> labels = {panelText("marketLottery"), panelText("prop")};
    if (mystery) {
        kinds.push_back(5);
        labels.push_back(panelText("secretshop"));
    }
    std::vector<SuperShop*> pages;
    for (int kind : kinds)
        pages.push_back(new SuperShop(kind));
    xTab* window = xTab::create(pages[0]->getContentSize(), 1);
    if (!window) {
        for (SuperShop* page : pages)
            page->release();
        return;
    }
    // The window takes over the pages' references.
    if (mystery) {
        window->initWithLayers(pages[0], pages[1], pages[2], nullptr);
        window->intiLabel(labels[0].c_str(), labels[1].c_str(), labels[2].c_str(), nullptr);
    } else {
        window->initWithLayers(pages[0], pages[1], nullptr);
        window->intiLabel(labels[0].c_str(), labels[1].c_str(), nullptr);
    }
    for (SuperShop* page : pages)
        window->addFun(page, callfuncO_selector(SuperShop::refresh), nullptr);
    const int start = mystery ? clampTab((tab == 0 ? 1 : tab) - 1, static_cast<int>(pages.size())) : 0;
    window->switchTo(start);
    Singleton<PopUpViewManager>::instance()->PopUpView(window, kShopViewId, {.title = ""});
}

void BuildLayerController::viewShop() {
    // The gold shop and VIP tabs, the gold shop shown first without a request.
    SuperMarket::showRechargeWindow();
}

void BuildLayerController::viewCampaignMap(int viewId, int subjectId, engine::Object* object) {
    Singleton<PopUpViewManager>::instance()->removeCloseViewCallBack(WorldMapView::kChapterViewId);
    Singleton<PopUpViewManager>::instance()->open(viewId, PanelArgs{0, subjectId, 0, object});
}

void BuildLayerController::viewTalkLog(int generalId) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(generalId), "GeneralId");
    send(kTalkLogType, this, callfuncO_selector(BuildLayerController::onGetGeneralTalkLog), params,
         engine::String::create(std::to_string(generalId)));
}

void BuildLayerController::onGetGeneralTalkLog(engine::Object* reply) {
    engine::Dictionary* accepted = NetReply::accepted(reply);
    if (!accepted) return;
    const int generalId = accepted->valueForKey("XcustomData")->intValue();
    // The talk log is the visits' panel: opened by its row with the body and the general.
    if (!PanelCatalog::shared().find(kTalkLogViewId)) {
        engine::log("BuildLayerController: no talk log panel for general %d", generalId);
        return;
    }
    Singleton<PopUpViewManager>::instance()->open(kTalkLogViewId,
                                                  PanelArgs{0, generalId, 0, NetReply::body(reply)});
}

void BuildLayerController::toOpenSealedBook() {
    Singleton<Global>::instance()->setSealedBookFlag(1);
    PopUpViewManager* panels = Singleton<PopUpViewManager>::instance();
    panels->removeViewById(kSealedBookChoiceViewId, false, true, true);
    panels->open(kSealedBooksViewId, PanelArgs{0, 0, 0, nullptr});
}

void BuildLayerController::GetOwnUserGeneralMess(engine::Object* reply) {
    RisingStar::openOnEligible(reply);
}
