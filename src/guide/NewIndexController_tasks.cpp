// The guide's pointers that the task panels place at the main interface.
#include "guide/NewIndexController.h"

#include "core/CityPort.h"
#include "core/Global.h"
#include "engine/Dictionary.h"
#include "engine/Layer.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "guide/NewCityDialog.h"
#include "net/base/NetReply.h"
#include "resources/LanguageManager.h"
#include "ui/RequestDesk.h"

void NewIndexController::pointToTaskIcon1() {
    setNewIndexPos1(taskIconPoint(), nullptr, nullptr, 2, 54, 0, 0);
}

void NewIndexController::PointToZhanyi() {
    if (!cityPort().mainUIUp()) return;
    CreateClipNewindexCell(cityPort().mainUISpot(CityPort::MainUISpot::TaskBottomLeftAR),
                           engine::Size(80, 80), 3, 23, 0);
}

void NewIndexController::removePointerText() {
    engine::Layer* guide = global()->getGuideLayer();
    if (guide && guide->getChildByTag(kGuidePointerTextTag))
        guide->removeChildByTag(kGuidePointerTextTag, true);
}

void NewIndexController::finishdlg2(engine::Object*) {
    NewCityDialog::create(this, callfuncO_selector(NewIndexController::onefinishCallBack), 2, 1, 0);
}

void NewIndexController::onefinishCallBack(engine::Object*) {
    NewCityDialog::create(this, callfuncO_selector(NewIndexController::finishdlgCallBack1), 3, 1, 0);
}

void NewIndexController::chooseAdviser(int adviserId) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(adviserId + 1), "ArmyAdviserId");
    // One choice at a time; a refusal shows the server's message and keeps the old choice. The adviser
    // rides with the choice: after a time-out the player may choose another meanwhile.
    m_pDesk->request(kAdviserRequest, params, callfuncO_selector(NewIndexController::onAdviserChosen),
                     {.data = engine::Integer::create(adviserId)});
}

void NewIndexController::onAdviserChosen(engine::Object* reply) {
    const int adviserId = NetReply::dataInt(reply, -1);
    if (adviserId < 0) return;
    const std::string prefix = texts()->getServerIdAndUserId();
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    settings->setIntegerForKey((prefix + "page_index").c_str(), adviserId + 1);
    settings->setIntegerForKey((prefix + "select_military").c_str(), 1);
    settings->flush();
}
