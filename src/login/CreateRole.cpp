/*
 * Runs the role-creation screen, from its layout to the hand-over to the camp choice. Building it
 * sends a name request, and the reply fills one name list per sex, which the random button then
 * uses up and refills. Arrows, swipes and replies meet in a few shared fields: the role index
 * picks the list, a cursor per list marks the next unused name and a shown index remembers the
 * name to bring back. The create request carries a copy of the name and role, and its success
 * handler fills the role-creation model from that copy before it replaces the scene.
 */
#include "login/CreateRole.h"
#include "net/base/NetReply.h"

#include "city/EffectLayer.h"
#include "core/Global.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ScaleTo.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "login/CountrySelectPanel.h"
#include "login/CreateRoleModel.h"
#include "login/GameController.h"
#include "login/RoleRotation.h"
#include "net/CitySocket.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/RequestDesk.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "ui/xTextField.h"
#include "widgets/XCustomButton.h"

namespace {
constexpr int kNamesType = 10003;
constexpr int kCreateType = 10006;
constexpr float kRefusalFade = 5.0f;
constexpr int kNameColour = 28;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseTime = 0.2f;

CitySocket* city() {
    return Singleton<CitySocket>::instance();
}
// Null for a null reply, a missing body or one that is not a dictionary; replaceList takes that
// null as a reply without names.
engine::Dictionary* bodyOf(engine::Dictionary* reply) {
    return reply ? dynamic_cast<engine::Dictionary*>(reply->objectForKey("body")) : nullptr;
}
int flagOf(engine::Dictionary* reply) {
    return NetReply::flagOf(reply);
}
// "sex" is 0 whatever role is shown; the handlers pick the names out of the reply by the keys "MN"
// and "WN" instead.
engine::Dictionary* nameParams() {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(city()->getServerToken()), "pyKey");
    params->setObject(engine::String::create("0"), "sex");
    return params;
}
// A node's bounding box is in its parent's coordinates, so the touch is converted to the parent's
// space, not the node's own. A null or detached node counts as not hit, which lets the arrows and
// the free area be absent from the layout.
bool touchInside(engine::Node* node, engine::Touch* touch) {
    return node && node->getParent() &&
           node->boundingBox().containsPoint(node->getParent()->convertTouchToNodeSpace(touch));
}
} // namespace

// When the layer cannot be created the scene is still returned, without it. The top layer is added
// second, so it is drawn above the role layer, and its touch is switched off.
engine::Scene* CreateRole::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (CreateRole* layer = create()) scene->addChild(layer);
    if (EffectLayer* top = EffectLayer::create()) {
        top->setTouchEnabled(false);
        scene->addChild(top);
        global()->setTopLayer(top);
    }
    return scene;
}

CreateRole* CreateRole::create() {
    return engine::create<CreateRole>(&CreateRole::init);
}

CreateRole::~CreateRole() {
    if (m_pDesk) m_pDesk->forget();
    if (m_pRotation) m_pRotation->release();
    // The top layer was this scene's; a scene that runs now keeps its own.
    if (Singleton<Global>::hasInstance()) {
        // The leading :: is needed because the local variable hides the function of the same name.
        // The test above keeps teardown from creating a new Global.
        Global* global = ::global();
        engine::Layer* top = global->getTopLayer();
        if (top && top->getParent() != engine::Director::sharedDirector()->getRunningScene())
            global->setTopLayer(nullptr);
    }
}

// The order matters: initUI already sends the name request through the desk, and initRole needs
// the layout root that initUI loads. A false from either makes the whole creation fail.
bool CreateRole::init() {
    if (!engine::Layer::init()) return false;
    m_pDesk = engine::RefPtr<RequestDesk>::adopt(new RequestDesk(this));
    PanelTouch::follow(this);
    if (!initUI()) return false;
    return initRole();
}

bool CreateRole::initUI() {
    setTouchEnabled(true);
    // 0 the portraits with their arrows (6 next, 7 previous), 1 the panel (its places 1 and 2 the
    // buttons', 3 the name frame), 3 the free area that lets touches through.
    m_pRoot = buildLayout(this, {"CreateRole",
                                 "CreateRole.ccbi",
                                 {
                                     node(m_pPanel, "1"),
                                     node(m_pCreatePlace, "1/1"),
                                     node(m_pRandPlace, "1/2"),
                                     node(m_pNameFrame, "1/3"),
                                     node(m_pNextArrow, "0/6"),
                                     node(m_pPreviousArrow, "0/7"),
                                     node(m_pFreeArea, "3"),
                                 },
                                 PanelLayout::Load::Plain,
                                 PanelLayout::Attach::None});
    if (!m_pRoot) return false;
    const engine::Size window = engine::Director::sharedDirector()->getWinSize();
    const engine::Size root = m_pRoot->getContentSize();
    // Half the difference in size on each axis: a 960 by 640 window with an 800 by 600 layout
    // gives (80, 20).
    m_pRoot->setPosition(
        engine::Point(window.width / 2 - root.width / 2, window.height / 2 - root.height / 2));
    addChild(m_pRoot);
    // Only these two are required here, since the field and the buttons become their children. The
    // button places, arrows and free area may be null and are tested where they are used.
    if (!m_pPanel || !m_pNameFrame) {
        engine::log("CreateRole: the layout lacks the panel or the name frame");
        return false;
    }

    SystemStyle* style = ::style();
    const std::string placeholder = texts()->getLanguageByKey("enterRoleName", nullptr, nullptr);
    m_pNameField =
        xTextField::create(placeholder.c_str(), m_pNameFrame->getContentSize(), engine::kTextAlignmentCenter,
                           style->getDefaultFont(), static_cast<float>(style->getFontSize21()), false);
    if (!m_pNameField) return false;
    m_pNameField->getTextInput()->setKeyboardType(xTextInput::kKeyBoardNumberAndPunctuation);
    m_pNameField->setInputType(kInputTypeUserName);
    m_pNameField->setMaxChar(kMaxNameChars);
    style->setDefaultFont(m_pNameField->getTextInput(), static_cast<float>(style->getFontSize21()),
                          kNameColour, style->getDefFontName().c_str());
    m_pNameField->setTextColor(engine::Color3B(255, 245, 102));
    m_pNameField->enableStroke(engine::Color3B(44, 20, 0), 4);
    m_pNameFrame->addChild(m_pNameField);

    // Must come after the field exists: SaveName writes into it without a null test.
    callName();
    initButton();
    return true;
}

void CreateRole::initButton() {
    // The places are children of the panel, so their positions hold unchanged for a button added
    // to the panel. Without a place the button is still added, at its default position.
    auto place = [this](XCustomButton* button, engine::Node* spot) {
        if (!button) return;
        if (spot) button->setPosition(spot->getPosition());
        m_pPanel->addChild(button);
    };
    const std::string rand = ResourcePath::resourcePath("login/rand.png");
    m_pRandBtn = XCustomButton::createWithFilePath(this, callfuncO_selector(CreateRole::OnRandNameBtnClick),
                                                   rand, rand, "", kButtonPriority);
    place(m_pRandBtn, m_pRandPlace);
    const std::string make = ResourcePath::resourcePath("login/create.png");
    m_pCreateBtn = XCustomButton::createWithFilePath(this, callfuncO_selector(CreateRole::OnCreateBtnClick),
                                                     make, make, "", kButtonPriority);
    place(m_pCreateBtn, m_pCreatePlace);
}

bool CreateRole::initRole() {
    RoleRotation* rotation = RoleRotation::create(m_pRoot, this);
    if (!rotation) {
        engine::log("CreateRole: the layout lacks the carousel's portraits");
        return false;
    }
    addChild(rotation);
    m_pRotation = rotation;
    // The extra reference keeps the pointer valid even if the child is removed from the layer; the
    // destructor releases it.
    m_pRotation->retain();
    // Starts on role 0, the value m_roleIndex already has, so the carousel and the index agree
    // from the start.
    m_pRotation->ChangTo(0, true);
    return true;
}

void CreateRole::setName(const std::string& name) {
    if (m_pNameField) m_pNameField->setContentText(name.c_str());
}

std::string CreateRole::getName() const {
    return m_pNameField ? m_pNameField->getContentText() : std::string();
}

bool CreateRole::isRequestInFlight() const {
    return m_pDesk && m_pDesk->isPending();
}

void CreateRole::callName() {
    // A refusal shows the server's message; the lists stay empty.
    m_pDesk->request(kNamesType, nameParams(), callfuncO_selector(CreateRole::SaveName),
                     {.refused = callfuncO_selector(CreateRole::onNamesRefused), .alongside = true});
}

// OnRandNameBack shows a name only while this flag is 1, so a refusal has to be recorded too.
void CreateRole::onNamesRefused(engine::Object* reply) {
    m_nameFlag = flagOf(dynamic_cast<engine::Dictionary*>(reply));
}

// The list is emptied before the lookup, so a missing or mistyped array leaves no old names
// behind. Items that are not strings are skipped: two strings and a number give two names. Callers
// reset the list's cursor themselves.
void CreateRole::replaceList(engine::Dictionary* body, const char* key, std::vector<std::string>& list) {
    list.clear();
    auto* names = body ? dynamic_cast<engine::Array*>(body->objectForKey(key)) : nullptr;
    if (!names) return;
    for (engine::Object* item : *names)
        if (auto* name = dynamic_cast<engine::String*>(item)) list.push_back(name->getString());
}

// Both lists are renewed from the one reply, so both cursors restart. For a male role the field
// then gets male name 0, the male cursor becomes 1 and the female one stays 0.
void CreateRole::SaveName(engine::Object* object) {
    auto* reply = dynamic_cast<engine::Dictionary*>(object);
    m_nameFlag = flagOf(reply);
    replaceList(bodyOf(reply), "WN", m_femaleNames);
    m_femaleCursor = 0;
    replaceList(bodyOf(reply), "MN", m_maleNames);
    m_maleCursor = 0;
    initShowName();
}

// The field is cleared first, so it stays empty when the current list has no unused name. The
// cursor is taken by reference, so the step at the end moves the member itself.
void CreateRole::initShowName() {
    m_pNameField->cleanContent();
    std::vector<std::string>& list = isMaleRole() ? m_maleNames : m_femaleNames;
    std::size_t& cursor = isMaleRole() ? m_maleCursor : m_femaleCursor;
    if (cursor >= list.size()) return;
    m_pNameField->setContentText(list[cursor].c_str());
    ++cursor;
}

// An index outside 0 to 4 is ignored. The role is stored first because isMaleRole below reads it.
// The name shown last replaces whatever the field holds, typed text included; if the list has no
// such entry, the field is left alone.
void CreateRole::SetCurFornt(int index) {
    if (index < 0 || index >= kRoleCount) return;
    m_roleIndex = index;
    // Touch comes back when the carousel's turn ends.
    setTouchEnabled(false);
    m_pRotation->ChangTo(index, false);
    if (isMaleRole() && m_maleShown < m_maleNames.size())
        m_pNameField->setContentText(m_maleNames[m_maleShown].c_str());
    else if (!isMaleRole() && m_femaleShown < m_femaleNames.size())
        m_pNameField->setContentText(m_femaleNames[m_femaleShown].c_str());
}

// The pulse lasts 0.4 s, and a missing arrow skips only the pulse, not the turn.
void CreateRole::stepRole(int step) {
    if (engine::Node* arrow = step < 0 ? m_pPreviousArrow : m_pNextArrow)
        arrow->runAction(engine::Sequence::create(engine::ScaleTo::create(kPulseTime, kPulseScale),
                                                  engine::ScaleTo::create(kPulseTime, 1.0f), nullptr));
    // Adding the count keeps the remainder from going negative: role 0 with step -1 gives 4 % 5 =
    // 4, and role 4 with step 1 gives 10 % 5 = 0.
    SetCurFornt((m_roleIndex + step + kRoleCount) % kRoleCount);
}

void CreateRole::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

// Returning false leaves the touch unclaimed, so no end event follows. The arrows act on the press
// and return false for that reason: otherwise a finger sliding off an arrow would also count as a
// swipe and turn the carousel twice. The free area is tested first, so it wins where it overlaps
// an arrow.
bool CreateRole::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (touchInside(m_pFreeArea, touch)) return false;
    if (touchInside(m_pPreviousArrow, touch)) {
        stepRole(-1);
        return false;
    }
    if (touchInside(m_pNextArrow, touch)) {
        stepRole(1);
        return false;
    }
    m_touchStart = touch->getLocation();
    return true;
}

void CreateRole::ccTouchMoved(engine::Touch*, engine::Event*) {}

void CreateRole::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    m_touchEnd = touch->getLocation();
    DirectionIdentification(touch);
}

// Only the horizontal positions count. Equal ones are a tap and do nothing, while any difference
// is a swipe, with no minimum length: from x 400 to 250 the step is -1, which takes role 0 to role
// 4. Unlike stepRole, this pulses no arrow.
void CreateRole::DirectionIdentification(engine::Touch*) {
    if (m_touchEnd.x == m_touchStart.x) return;
    // A swipe to the left brings the previous role, one to the right the next.
    const int step = m_touchEnd.x < m_touchStart.x ? -1 : 1;
    SetCurFornt((m_roleIndex + step + kRoleCount) % kRoleCount);
}

void CreateRole::OnRandNameBtnClick(engine::Object*) {
    // Names are served locally only while both lists have unused ones; when either runs out, the
    // next click asks the server, whichever sex is shown. The null argument tells OnRandNameBack
    // that there is no reply to read.
    if (m_femaleCursor < m_femaleNames.size() && m_maleCursor < m_maleNames.size()) {
        OnRandNameBack(nullptr);
        return;
    }
    // The role asked for travels with the request: the carousel may turn before the answer. A refusal
    // changes nothing on the screen.
    m_pDesk->request(kNamesType, nameParams(), callfuncO_selector(CreateRole::OnRandNameBack),
                     {.refused = callfuncO_selector(CreateRole::onNamesRefused),
                      .quiet = true,
                      .data = engine::Integer::create(m_roleIndex),
                      .alongside = true});
}

// Serves two callers: with a reply it first refills a list, and with null it goes straight to the
// next stored name, relying on the flag of the last name reply.
void CreateRole::OnRandNameBack(engine::Object* object) {
    bool male = isMaleRole();
    if (auto* reply = dynamic_cast<engine::Dictionary*>(object)) {
        m_nameFlag = flagOf(reply);
        // The list refilled is that of the role the names were asked for.
        male = NetReply::dataInt(reply, m_roleIndex) < 2;
        // Only one list and its cursor change. If role 1 asked and role 3 is shown when the reply
        // comes, the male list is renewed but the field is not touched.
        if (male) {
            replaceList(bodyOf(reply), "MN", m_maleNames);
            m_maleCursor = 0;
        } else {
            replaceList(bodyOf(reply), "WN", m_femaleNames);
            m_femaleCursor = 0;
        }
    }
    // A role of the other sex shown meanwhile keeps its name.
    if (m_nameFlag != 1 || male != isMaleRole()) return;
    // Cleared before the cursor is tested, so a successful reply without usable names leaves the
    // field empty.
    m_pNameField->cleanContent();
    std::vector<std::string>& list = male ? m_maleNames : m_femaleNames;
    std::size_t& cursor = male ? m_maleCursor : m_femaleCursor;
    if (cursor >= list.size()) return;
    m_pNameField->setContentText(list[cursor].c_str());
    (male ? m_maleShown : m_femaleShown) = cursor;
    // The shown index was stored before this step: with the cursor at 3, name 3 is shown,
    // SetCurFornt will bring back 3, and the next click takes 4.
    ++cursor;
}

void CreateRole::OnCreateBtnClick(engine::Object*) {
    // One at a time: a click while the create request is under way does nothing.
    if (isRequestInFlight()) return;
    m_pNameField->closeIME();
    const std::string name = getName();
    engine::Dictionary* params = engine::Dictionary::create();
    // This token comes from GameController, while the name requests and the model use the
    // CitySocket's server token.
    params->setObject(engine::String::create(Singleton<GameController>::instance()->getToken()), "pyKey");
    params->setObject(engine::String::create(name), "NickName");
    // The server counts portraits from 1, so role index 2 is sent as 3; the copy kept below holds
    // the plain index.
    params->setObject(engine::Integer::create(m_roleIndex + 1), "UserIcon");
    // The name and the role the server checks travel with the request: the field and the carousel
    // may change before the answer.
    engine::Dictionary* asked = engine::Dictionary::create();
    asked->setObject(engine::String::create(name), "NickName");
    asked->setObject(engine::Integer::create(m_roleIndex), "role");
    // The spinner stays up until the reply; a refusal shows the server's message for 5 s and the player
    // may try again.
    m_pDesk->request(kCreateType, params, callfuncO_selector(CreateRole::onCheckNickName),
                     {.refused = callfuncO_selector(CreateRole::onCreateRefused),
                      .spinner = true,
                      .data = asked,
                      .refusalFade = kRefusalFade});
}

void CreateRole::onCreateRefused(engine::Object*) {
    engine::log("CreateRole: the server refused the role");
}

// Refusals go to onCreateRefused, so no flag is tested here. Without the copied name and role, or
// with a role outside 0 to 4, nothing is stored and the scene stays.
void CreateRole::onCheckNickName(engine::Object* object) {
    auto* reply = dynamic_cast<engine::Dictionary*>(object);
    engine::Dictionary* asked = NetReply::dataAs<engine::Dictionary>(reply);
    if (!asked) return;
    const std::string name = asked->valueForKey("NickName")->getString();
    const int role = ReplyNumber::intOf(asked, "role");
    if (name.empty() || role < 0 || role >= kRoleCount) return;
    CreateRoleModel* model = Singleton<CreateRoleModel>::instance();
    // The model has to be complete before the next scene is built, because the camp choice takes
    // its recommendation and request parameters from it.
    model->setToken(city()->getServerToken());
    model->setNickName(name);
    model->setUserIcon(role + 1);
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    // Stored from 1 like the portrait: role index 2 is saved as 3.
    settings->setIntegerForKey("m_font", role + 1);
    settings->flush();
    model->setOldAccount(Singleton<GameController>::instance()->getOldAccount());
    engine::Dictionary* body = bodyOf(reply);
    // A reply without the key leaves the model's earlier value in place, whereas RC is overwritten
    // each time.
    if (body && body->objectForKey("RCKey")) model->setRCKey(body->valueForKey("RCKey")->getString());
    model->setRC(ReplyNumber::intOf(body, "RC"));
    if (engine::Scene* next = CountrySelectPanel::scene())
        engine::Director::sharedDirector()->replaceScene(next);
}
