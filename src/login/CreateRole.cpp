#include "login/CreateRole.h"

#include "city/EffectLayer.h"
#include "core/Global.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "login/CountrySelectPanel.h"
#include "login/CreateRoleModel.h"
#include "login/GameController.h"
#include "net/CitySocket.h"
#include "resources/LanguageManager.h"
#include "ui/LoadingView.h"

namespace {
constexpr int kNamesType = 10003;
constexpr int kCreateType = 10006;
constexpr float kRefusalFade = 5.0f;

CitySocket* city() {
    return Singleton<CitySocket>::instance();
}
engine::Dictionary* bodyOf(engine::Dictionary* reply) {
    return reply ? dynamic_cast<engine::Dictionary*>(reply->objectForKey("body")) : nullptr;
}
int flagOf(engine::Dictionary* reply) {
    return reply ? reply->valueForKey("flag")->intValue() : 0;
}
engine::Dictionary* nameParams() {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(city()->getServerToken()), "pyKey");
    params->setObject(engine::String::create("0"), "sex");
    return params;
}
} // namespace

engine::Scene* CreateRole::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (CreateRole* layer = create()) scene->addChild(layer);
    if (EffectLayer* top = EffectLayer::create()) {
        top->setTouchEnabled(false);
        scene->addChild(top);
        Singleton<Global>::instance()->setTopLayer(top);
    }
    return scene;
}

CreateRole* CreateRole::create() {
    return engine::create<CreateRole>(&CreateRole::init);
}

CreateRole::~CreateRole() {
    if (!m_createKey.empty() && Singleton<CitySocket>::hasInstance()) city()->removeCallBack(m_createKey);
}

bool CreateRole::init() {
    if (!engine::Layer::init()) return false;
    callName();
    return true;
}

void CreateRole::callName() {
    city()->sendWithType(kNamesType, this, callfuncO_selector(CreateRole::SaveName), nameParams(), nullptr);
}

void CreateRole::replaceList(engine::Dictionary* body, const char* key, std::vector<std::string>& list) {
    list.clear();
    auto* names = body ? dynamic_cast<engine::Array*>(body->objectForKey(key)) : nullptr;
    if (!names) return;
    for (engine::Object* item : *names)
        if (auto* name = dynamic_cast<engine::String*>(item)) list.push_back(name->getString());
}

void CreateRole::SaveName(engine::Object* object) {
    auto* reply = dynamic_cast<engine::Dictionary*>(object);
    m_nameFlag = flagOf(reply);
    if (m_nameFlag != 1) {
        auto* messages = reply ? dynamic_cast<engine::Dictionary*>(reply->objectForKey("message")) : nullptr;
        CustomTip::showCentreTip(
            Singleton<LanguageManager>::instance()->getMessageByServerMsg(messages, nullptr, nullptr),
            kRefusalFade);
        return;
    }
    replaceList(bodyOf(reply), "WN", m_femaleNames);
    m_femaleCursor = 0;
    replaceList(bodyOf(reply), "MN", m_maleNames);
    m_maleCursor = 0;
    initShowName();
}

void CreateRole::initShowName() {
    m_name.clear();
    std::vector<std::string>& list = isMaleRole() ? m_maleNames : m_femaleNames;
    std::size_t& cursor = isMaleRole() ? m_maleCursor : m_femaleCursor;
    if (list.empty() || cursor >= list.size()) return;
    m_name = list[cursor];
    ++cursor;
}

void CreateRole::SetCurFornt(int index) {
    if (index < 0 || index >= kRoleCount) return;
    m_roleIndex = index;
    if (isMaleRole() && m_maleShown < m_maleNames.size())
        m_name = m_maleNames[m_maleShown];
    else if (!isMaleRole() && m_femaleShown < m_femaleNames.size())
        m_name = m_femaleNames[m_femaleShown];
}

void CreateRole::OnRandNameBtnClick(engine::Object*) {
    if (m_femaleCursor < m_femaleNames.size() && m_maleCursor < m_maleNames.size()) {
        OnRandNameBack(nullptr);
        return;
    }
    city()->sendWithType(kNamesType, this, callfuncO_selector(CreateRole::OnRandNameBack), nameParams(),
                         nullptr);
}

void CreateRole::OnRandNameBack(engine::Object* object) {
    if (auto* reply = dynamic_cast<engine::Dictionary*>(object)) {
        m_nameFlag = flagOf(reply);
        if (m_nameFlag != 1) return;
        if (isMaleRole()) {
            replaceList(bodyOf(reply), "MN", m_maleNames);
            m_maleCursor = 0;
        } else {
            replaceList(bodyOf(reply), "WN", m_femaleNames);
            m_femaleCursor = 0;
        }
    }
    if (m_nameFlag != 1) return;
    m_name.clear();
    std::vector<std::string>& list = isMaleRole() ? m_maleNames : m_femaleNames;
    std::size_t& cursor = isMaleRole() ? m_maleCursor : m_femaleCursor;
    if (cursor >= list.size()) return;
    m_name = list[cursor];
    (isMaleRole() ? m_maleShown : m_femaleShown) = cursor;
    ++cursor;
}

void CreateRole::OnCreateBtnClick(engine::Object*) {
    if (m_bRequestInFlight) return;
    Singleton<LoadingView>::instance()->showLoading();
    m_bRequestInFlight = true;
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(Singleton<GameController>::instance()->getToken()), "pyKey");
    params->setObject(engine::String::create(m_name), "NickName");
    params->setObject(engine::Integer::create(m_roleIndex + 1), "UserIcon");
    m_createKey = city()->sendWithType(kCreateType, this, callfuncO_selector(CreateRole::onCheckNickName),
                                       params, nullptr);
    if (m_createKey.empty()) {
        // Nothing went out (the connection reported why): the button works again.
        endCreate();
        return;
    }
    scheduleOnce(schedule_selector(CreateRole::onCreateTimeout), kCreateTimeout);
}

void CreateRole::endCreate() {
    unschedule(schedule_selector(CreateRole::onCreateTimeout));
    Singleton<LoadingView>::instance()->closeLoading();
    m_bRequestInFlight = false;
    m_createKey.clear();
}

void CreateRole::onCreateTimeout(float) {
    engine::log("CreateRole: no answer to the create request, the button works again");
    city()->removeCallBack(m_createKey);
    endCreate();
}

void CreateRole::onCheckNickName(engine::Object* object) {
    auto* reply = dynamic_cast<engine::Dictionary*>(object);
    endCreate();
    if (flagOf(reply) != 1) {
        auto* messages = reply ? dynamic_cast<engine::Dictionary*>(reply->objectForKey("message")) : nullptr;
        const std::string text =
            Singleton<LanguageManager>::instance()->getMessageByServerMsg(messages, nullptr, nullptr);
        engine::log("CreateRole: the server refused the role");
        CustomTip::showTip(text.c_str(), Singleton<Global>::instance()->getScreenCenter(), kRefusalFade, 0);
        return;
    }
    if (m_name.empty()) return;
    CreateRoleModel* model = Singleton<CreateRoleModel>::instance();
    model->setToken(city()->getServerToken());
    model->setNickName(m_name);
    model->setUserIcon(m_roleIndex + 1);
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    settings->setIntegerForKey("m_font", m_roleIndex + 1);
    settings->flush();
    model->setOldAccount(Singleton<GameController>::instance()->getOldAccount());
    engine::Dictionary* body = bodyOf(reply);
    if (body && body->objectForKey("RCKey")) model->setRCKey(body->valueForKey("RCKey")->getString());
    model->setRC(body ? body->valueForKey("RC")->intValue() : 0);
    if (engine::Scene* next = CountrySelectPanel::scene())
        engine::Director::sharedDirector()->replaceScene(next);
}
