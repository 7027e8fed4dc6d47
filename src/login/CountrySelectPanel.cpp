#include "login/CountrySelectPanel.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "login/CreateRoleModel.h"
#include "login/LoginLayer.h"
#include "login/QuickSdkController.h"
#include "net/CitySocket.h"
#include "net/base/CJsonPrintObject.h"

namespace {
constexpr int kJoinType = 13007;
}

engine::Scene* CountrySelectPanel::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (CountrySelectPanel* panel = create()) scene->addChild(panel);
    return scene;
}

CountrySelectPanel* CountrySelectPanel::create() {
    return engine::create<CountrySelectPanel>(&CountrySelectPanel::init);
}

bool CountrySelectPanel::init() {
    if (!engine::Layer::init()) return false;
    SelectCountry(Singleton<CreateRoleModel>::instance()->getRC());
    return true;
}

void CountrySelectPanel::SelectCountry(int index) {
    if (index >= 0 && index <= 2) m_selectedCamp = index;
}

void CountrySelectPanel::OnBtnClick(engine::Object* camp) {
    auto* number = dynamic_cast<engine::Integer*>(camp);
    if (number) SelectCountry(number->getValue() - 1);
}

void CountrySelectPanel::JoinCamp() {
    if (m_bJoining) return;
    CreateRoleModel* model = Singleton<CreateRoleModel>::instance();
    model->setUserCamp(GetCurCamp());
    const std::string key = Singleton<CitySocket>::instance()->sendWithType(
        kJoinType, this, callfuncO_selector(CountrySelectPanel::OnLoginBack), model->GetParams(), nullptr);
    m_bJoining = !key.empty();
}

void CountrySelectPanel::OnLoginBack(engine::Object* object) {
    m_bJoining = false;
    auto* reply = dynamic_cast<engine::Dictionary*>(object);
    CJsonPrintObject::Print(reply);
    const int flag = reply ? reply->valueForKey("flag")->intValue() : 0;
    if (flag == 2) {
        engine::log("CountrySelectPanel::OnLoginBack error");
        return;
    }
    if (flag != 1) return;
    engine::RefPtr<engine::Dictionary> hold(reply);
    LoginLayer* login = LoginLayer::scene(false, true);
    if (!login) return;
    engine::Director::sharedDirector()->replaceScene(login);
    login->showProgressBar();
    login->onUserLogin(reply);
    Singleton<QuickSdkController>::instance()->updateRoleInfo(true);
}
