/*
 * Lets the player type a gift code, sends it and shows what it brought. initView builds the layout
 * first, because the button and the field are created in code and placed on nodes that the layout
 * supplies. A click runs callFuncReward, which sends the request; the reply comes back through
 * getReward to updatePlayInfo, which hands over the awards and then opens the pop-up. The panel
 * keeps no state about a claim beyond the text in the field.
 */
#include "activities/ActivationPacks.h"

#include "core/views/updateRewardPlayInfo.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "gems/BigTipPanel.h"
#include "gems/GemsViewIds.h"
#include "net/base/NetReply.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "ui/xTextField.h"
#include "widgets/XButton.h"

#include <cmath>
#include <string>

namespace {
constexpr int kTouchOffset = -100;
} // namespace

ActivationPacks* ActivationPacks::create() {
    return engine::create<ActivationPacks>(&ActivationPacks::initView);
}

bool ActivationPacks::initView() {
    if (!BaseView::init()) return false;
    // Registered ahead of the panel's controls, it declines every touch: they reach the field, the
    // button and the panels below as if it were not there.
    PanelTouch::follow(this, kTouchOffset);
    setTouchEnabled(true);
    if (!build({"ActivationPacks",
                "ActivationPacks.ccbi",
                {
                    node(m_pInputFrame, "1"),
                    label(m_pHintLabel, "2", "InputActivationPacksPlese", {20, 26}),
                    node(m_pButtonAnchor, "3"),
                    label(m_pDescLabel1, "4", "ActivationPacksDesc1", {16, 1005}),
                    label(m_pCardTypeLabel, "5", "GiftCardType1", {16, 1002}),
                    label(m_pCardDescLabel, "6", "GiftCardDesc1", {16, 1002}),
                    label(m_pDescLabel2, "7", "ActivationPacksDesc2", {16, 1005}),
                }}))
        return false;
    m_pClaim = XButton::create(text("getFirstRecharge"), this,
                               callfunc_selector(ActivationPacks::callFuncReward), 0, 50, 37, 3, 0);
    if (m_pClaim) {
        // The anchor node only marks the place: the button becomes a child of the panel itself, as
        // the code field does below.
        if (m_pButtonAnchor) m_pClaim->setPosition(m_pButtonAnchor->getPosition());
        addChild(m_pClaim);
    }
    SystemStyle* style = ::style();
    const engine::Point scale = style->getGlobalScaleSize();
    // 200 by 30 is used when the layout gives no input frame. The field's size is then multiplied
    // by the global scale on each axis: at a scale of 1.5 those defaults become 300 by 45.
    const engine::Size place = m_pInputFrame ? m_pInputFrame->getContentSize() : engine::Size(200, 30);
    const float fontSize =
        engine::Application::getTargetPlatform() == 3 ? static_cast<float>(style->getFontSize14()) : 18.0f;
    m_pCodeField = xTextField::create("", engine::Size(place.width * scale.x, place.height * scale.y),
                                      engine::kTextAlignmentLeft, style->getDefaultFont(), fontSize, false);
    if (m_pCodeField) {
        // The inner input is checked apart from the field, so the type, length limit and colour
        // below are still set when there is none.
        if (m_pCodeField->getInput()) m_pCodeField->getInput()->setKeyboardType(2);
        m_pCodeField->setInputType(2);
        m_pCodeField->setMaxChar(kMaxChars);
        m_pCodeField->setTextColor(style->getColorValue(26));
        if (m_pInputFrame) m_pCodeField->setPosition(m_pInputFrame->getPosition());
        addChild(m_pCodeField);
    }
    for (engine::Node* description :
         {static_cast<engine::Node*>(m_pDescLabel1), static_cast<engine::Node*>(m_pCardTypeLabel),
          static_cast<engine::Node*>(m_pCardDescLabel), static_cast<engine::Node*>(m_pDescLabel2)})
        if (description) description->setVisible(false);
    return true;
}

void ActivationPacks::callFuncReward() {
    // A missing field, a null text and an empty text all end the same way: a toast that repeats
    // the hint's text, and no request.
    const char* code = m_pCodeField ? m_pCodeField->getContentText() : nullptr;
    if (!code || !*code) {
        toastText(text("InputActivationPacksPlese"), 2.0f);
        return;
    }
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(code), "code");
    // The reply is delivered to getReward, whose signature must stay the one callfuncO_selector
    // expects: a single Object pointer.
    request(kCodeType, params, callfuncO_selector(ActivationPacks::getReward),
            {.textButton = m_pClaim, .stores = true});
}

void ActivationPacks::getReward(engine::Object* reply) {
    // A reply that is not a dictionary becomes null here; updatePlayInfo goes no further when
    // NetReply::body yields null.
    updatePlayInfo(dynamic_cast<engine::Dictionary*>(reply));
}

void ActivationPacks::updatePlayInfo(engine::Dictionary* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return;
    // Awards are handed over before the pop-up is made, so the player still gets them if lay
    // returns null below. A body without an "Awards" array skips this step and still shows the
    // pop-up.
    if (auto* awards = dynamic_cast<engine::Array*>(body->objectForKey("Awards")))
        updateRewardPlayInfo::create()->setUpdateRewardPlayInfo(awards, true);
    auto* tip = panels()->lay<BigTipPanel>(
        ViewIds::kBigTip,
        {.operation = BigTipServerAwards, .obj = body, .tag = kPopupTag, .under = LayerUnder::Replaced});
    if (!tip) return;
    tip->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // The pop-up is placed at half the space left over, cut to whole units. A window 960 wide and
    // a panel 415 wide leave 545, half of which is 272.5, so x is 272. The size has to be read
    // from the pop-up after it is laid.
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    const engine::Size size = tip->getCurPanelContentSize();
    tip->setPosition(
        engine::Point(std::trunc((win.width - size.width) / 2), std::trunc((win.height - size.height) / 2)));
    const char* sheet = Singleton<PathManager>::instance()->getPListFilePath("ActivitiesEntrance.plist");
    // The sheet goes into the frame cache first because the icon is then asked for by its frame
    // name.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet);
    tip->setIconByCacah("Activities_11.png", 0.65f);
    tip->setDesc(text("Successful"));
    tip->setTitle(text("ActivationPacksTipTitle"), 44);
}

void ActivationPacks::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}
