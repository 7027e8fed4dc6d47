// The main interface's feature tip: asked of the server and put on the popup layer under its tag.
#include "city/FunctionTip.h"
#include "city/MainUI.h"

#include "core/Global.h"
#include "engine/Layer.h"
#include "guide/TaskIndexController.h"

void MainUI::callfunctionTips() {
    Global* global = ::global();
    engine::Layer* popup = global->getPopupLayer();
    if (global->getTipsId() <= 0 || !popup) return;
    FunctionTip* tip = FunctionTip::create(this);
    if (!tip) return;
    m_bCanShowFunTip = false;
    tasks()->setFistDlalogue(1);
    tip->callServer();
    tip->showOn(popup);
}
