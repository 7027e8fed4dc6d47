/*
 * Lets a new player pick one of the camps on a map and joins it with the server. initUI() starts
 * from the recommendation held in the shared CreateRoleModel, and a tap on a territory then moves
 * the selection, the visible map and the gift type together. A touch on the second tip opens a
 * gift panel, which locks the maps until its callback frees them. JoinCamp() sends the choice
 * through the request desk, and an accepted reply replaces this scene with the login layer, which
 * carries the login on.
 */
#include "login/CountrySelectPanel.h"
#include "net/base/NetReply.h"

#include "core/Global.h"
#include "core/MusicController.h"
#include "core/base/StringUtils.h"
#include "core/views/CommonFunc.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/ScaleTo.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "gems/BigTipPanel.h"
#include "login/CreateRoleModel.h"
#include "login/LoginLayer.h"
#include "login/QuickSdkController.h"
#include "net/base/CJsonPrintObject.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/RequestDesk.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/FDPixelSprite.h"
#include "widgets/XCustomButton.h"

#include <cmath>

namespace {
constexpr int kJoinType = 13007;
constexpr int kMapPriorityOffset = -24;
constexpr int kLayerPriorityOffset = -100;
constexpr int kJoinPriority = -25;
constexpr int kTitleColour = 1026;
constexpr int kTipFirstColour = 28;
constexpr int kTipSecondColour = 41;
constexpr int kGiftTitleColour = 45;
constexpr int kUnderLineColour = 1005;
constexpr float kJoinScale = 0.8f;
constexpr float kPulseScale = 1.05f;
constexpr float kPulseTime = 0.15f;
const char* const kSheet = "CountrySelectPanel.plist";

// Frames enter the shared cache, where sprites are later found by frame name; false means the
// sheet could not be added.
bool loadSheet(const char* name) {
    return engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath(name));
}
// A missing spot is tolerated: the child is still added, at its default position.
void placeAt(engine::Node* parent, engine::Node* child, engine::Node* spot) {
    if (spot) child->setPosition(spot->getPosition());
    parent->addChild(child);
}
} // namespace

engine::Scene* CountrySelectPanel::scene() {
    engine::Scene* scene = engine::Scene::create();
    // A panel that fails to build leaves the scene empty; the caller still receives a scene.
    if (CountrySelectPanel* panel = create()) scene->addChild(panel);
    return scene;
}

CountrySelectPanel* CountrySelectPanel::create() {
    return engine::create<CountrySelectPanel>(&CountrySelectPanel::init);
}

CountrySelectPanel::~CountrySelectPanel() {
    // A map that was never made is logged as 0, which also guards against a panel whose init()
    // stopped halfway.
    for (int i = 0; i < kCampCount; ++i)
        engine::log("m_pContry[%d] == %d", i, m_maps[i] ? static_cast<int>(m_maps[i]->retainCount()) : 0);
}

bool CountrySelectPanel::init() {
    if (!engine::Layer::init()) return false;
    // Adopting takes over the reference that new created, without adding a second one.
    m_pDesk = engine::RefPtr<RequestDesk>::adopt(new RequestDesk(this));
    PanelTouch::follow(this, kLayerPriorityOffset);
    return initUI();
}

// Takes the zero-based index: 0 and 1 give the first two types, and everything else the third.
int CountrySelectPanel::giftTypeOf(int index) {
    return index == 0 ? BigTipCampOne : index == 1 ? BigTipCampTwo : BigTipCampThree;
}

bool CountrySelectPanel::initUI() {
    m_bGiftOpen = false;
    setTouchEnabled(true);
    // Read once, here, so OnGetRecommendBack() must have stored the recommendation before the
    // panel is created. The value is used as a zero-based index: 1 means the second map.
    const int recommended = Singleton<CreateRoleModel>::instance()->getRC();
    SelectCountry(recommended);

    // The map's places: 1-3 the camps' maps, 5-7 their badges, 9 the line.
    engine::Node* map = nullptr;
    engine::Node* mapPlaces[kCampCount] = {};
    engine::Node* badgePlaces[kCampCount] = {};
    engine::Node* linePlace = nullptr;
    engine::LabelTTF* title = nullptr;
    engine::Node* joinHolder = nullptr;
    m_pRoot = buildLayout(this, {"CountrySelectPanel",
                                 "CountrySelectPanel.ccbi",
                                 {
                                     node(map, "0"),
                                     nodes(mapPlaces, "0/", 1),
                                     nodes(badgePlaces, "0/", 5),
                                     node(linePlace, "0/9"),
                                     node(title, "8/1"),
                                     node(joinHolder, "7"),
                                     node(m_pTipFirst, "5"),
                                     node(m_pTipSecond, "6"),
                                 },
                                 PanelLayout::Load::Plain,
                                 PanelLayout::Attach::Add});
    // The map node is the one required part of the layout, as the territories are its children.
    // The title, tips and place nodes are tested where they are used.
    if (!map) {
        engine::log("CountrySelectPanel: the layout or its map node is missing");
        return false;
    }
    SystemStyle* style = ::style();
    if (title) {
        style->setDefaultFont(title, static_cast<float>(style->getFontSize28()), kTitleColour,
                              style->getDefFontName().c_str());
        title->setString(panelText("SelectCamp").c_str());
    }
    // Has to precede the badge, the line and the join button, which are made from frame names.
    if (!loadSheet(kSheet)) {
        engine::log("CountrySelectPanel: the sheet %s does not load", kSheet);
        return false;
    }

    const int priority = global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) + kMapPriorityOffset;
    for (int i = 0; i < kCampCount; ++i) {
        const std::string picture =
            ResourcePath::resourcePath("CountrySelectPanel/ForcesMap_" + std::to_string(i + 1) + ".png");
        // The tag is one-based like the picture names: index 1 loads ForcesMap_2.png and reports 2
        // to OnBtnClick().
        m_maps[i] = FDPixelSprite::createWithFilePath(picture, this,
                                                      callfuncO_selector(CountrySelectPanel::OnBtnClick),
                                                      engine::Integer::create(i + 1), priority);
        // A camp without its map could not be tapped, so the whole panel fails; a missing badge or
        // line is merely left out.
        if (!m_maps[i]) {
            engine::log("CountrySelectPanel: the map of camp %d does not load", i + 1);
            return false;
        }
        // Each territory takes taps whether its map is shown or hidden.
        m_maps[i]->setHiddenHitArea(true);
        placeAt(map, m_maps[i], mapPlaces[i]);
        // The rest of the loop body runs for the recommended camp alone. A recommendation outside
        // the indices gives no badge, and showOnlyMap() then hides every map until the first tap.
        if (i != recommended) continue;
        m_pBadge = engine::Sprite::createWithSpriteFrameName("RecommendIcon.png");
        if (!m_pBadge) continue;
        placeAt(map, m_pBadge, badgePlaces[i]);
        m_pBadge->ignoreAnchorPointForPosition(false);
        m_pBadge->setAnchorPoint(engine::Point(0.5f, 0.5f));
        m_pBadgeEffect = engine::Sprite::create();
        m_pBadge->addChild(m_pBadgeEffect);
        m_pBadgeEffect->ignoreAnchorPointForPosition(false);
        // Anchored at its lower left corner and left at the origin, the effect starts at the
        // badge's own lower left corner.
        m_pBadgeEffect->setAnchorPoint(engine::Point(0, 0));
        RecommendEffect();
    }
    if (engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("mapLine.png"))
        placeAt(map, line, linePlace);

    m_pJoinButton =
        XCustomButton::create(this, callfunc_selector(CountrySelectPanel::JoinCamp), "JoinForces.png",
                              "JoinForces.png", "JoinForces", kSheet, kJoinPriority);
    if (m_pJoinButton) {
        if (joinHolder) joinHolder->addChild(m_pJoinButton);
        // On an iPad the button keeps its full size.
        if (engine::Application::getTargetPlatform() != engine::kTargetIpad) {
            m_pJoinButton->setScale(kJoinScale);
            m_pJoinButton->setDefaultScale(kJoinScale);
        }
    }
    m_giftType = giftTypeOf(recommended);
    // Comes after the loop, since it needs the maps to exist.
    showOnlyMap(recommended);
    initTipDesc();
    return true;
}

void CountrySelectPanel::RecommendEffect() {
    // The effect is decoration: if its sheet or animation is missing, the badge stays still and
    // the panel is built all the same.
    if (!loadSheet("RecommendEffect.plist")) return;
    if (engine::ActionInterval* animate = CommonFunc::createAnimate("RecommendEffect_%d.png", 1, 13, 0, 0.1f))
        m_pBadgeEffect->runAction(animate);
}

void CountrySelectPanel::initTipDesc() {
    if (!m_pTipFirst || !m_pTipSecond) return;
    SystemStyle* style = ::style();
    const float size = static_cast<float>(style->getFontSize16());
    style->setDefaultFont(m_pTipFirst, size, kTipFirstColour, style->getDefFontName().c_str());
    style->setDefaultFont(m_pTipSecond, size, kTipSecondColour, style->getDefFontName().c_str());
    // One text holds both tips, split at the bar: "A|B" gives "A" to the first label and "B" to
    // the second.
    engine::Array* parts = texts()->componentsSeparatedByString(panelText("JoinText"), "|");
    auto part = [parts](unsigned i) -> std::string {
        // The index is checked before the access, so a text without a bar leaves the second label
        // empty.
        auto* s =
            parts && i < parts->count() ? dynamic_cast<engine::String*>(parts->objectAtIndex(i)) : nullptr;
        return s ? s->getString() : std::string();
    };
    m_pTipFirst->setString(part(0).c_str());
    m_pTipSecond->setString(part(1).c_str());
    if (engine::Application::getTargetPlatform() == engine::kTargetAndroid) {
        // On Android the second tip is placed by measured width, with a gap of half a character.
        // With the first tip at x 100, 80 wide, and a character 16 wide, it goes to 100 + 80 + 8 =
        // 188.
        const float first = StringUtils::getStringSize(part(0).c_str(), style->getDefaultFont(), size).width;
        const float half = StringUtils::getStringSize("测", style->getDefaultFont(), size).width / 2;
        m_pTipSecond->setPositionX(m_pTipFirst->getPositionX() + first + half);
    }
}

void CountrySelectPanel::showOnlyMap(int index) {
    for (int i = 0; i < kCampCount; ++i)
        if (m_maps[i]) m_maps[i]->setVisible(i == index);
}

// An index outside 0 to 2 is ignored and the earlier selection stays.
void CountrySelectPanel::SelectCountry(int index) {
    if (index >= 0 && index <= 2) m_selectedCamp = index;
}

void CountrySelectPanel::OnBtnClick(engine::Object* camp) {
    auto* number = dynamic_cast<engine::Integer*>(camp);
    // Checked before the tag becomes an array index: 1 to kCampCount pass and turn into 0 to
    // kCampCount - 1.
    if (!number || number->getValue() < 1 || number->getValue() > kCampCount) return;
    const int index = number->getValue() - 1;
    Singleton<MusicController>::instance()->playEffect(kTapSound);
    SelectCountry(index);
    // Selection, gift type and visible map must change together, or the gift panel would describe
    // a different camp from the one on show.
    m_giftType = giftTypeOf(index);
    showOnlyMap(index);
    // The pulse takes 0.15 s up to 1.05 and 0.15 s back. Both scales are absolute, so repeated
    // taps do not add up.
    if (FDPixelSprite* tapped = m_maps[index])
        tapped->runAction(engine::Sequence::create(engine::ScaleTo::create(kPulseTime, kPulseScale),
                                                   engine::ScaleTo::create(kPulseTime, 1.0f), nullptr));
}

void CountrySelectPanel::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

// Claims only a touch that begins on the second tip; false leaves it to the maps and the button.
// While a gift panel is open nothing is claimed, so a second one cannot be opened on top. The
// label's box is in its parent's space, hence the conversion.
bool CountrySelectPanel::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (m_bGiftOpen || !m_pTipSecond || !m_pTipSecond->getParent()) return false;
    return m_pTipSecond->boundingBox().containsPoint(
        m_pTipSecond->getParent()->convertTouchToNodeSpace(touch));
}

void CountrySelectPanel::ccTouchMoved(engine::Touch*, engine::Event*) {}

void CountrySelectPanel::ccTouchEnded(engine::Touch*, engine::Event*) {
    callGift();
}

// The maps are switched off for as long as the gift panel is up, so a tap cannot change the camp
// beneath it. updateSate(), passed as the panel's callback, undoes this and clears the open flag;
// without that call the maps stay off.
void CountrySelectPanel::callGift() {
    for (FDPixelSprite* map : m_maps)
        if (map) map->setEnabled(false);
    auto* gift = engine::create<BigTipPanel>(static_cast<BigTipModelType>(m_giftType), 0, nullptr, this,
                                             callfunc_selector(CountrySelectPanel::updateSate));
    addChild(gift);
    gift->ignoreAnchorPointForPosition(false);
    gift->setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size window = engine::Director::sharedDirector()->getWinSize();
    const engine::Size size = gift->getCurPanelContentSize();
    // The fraction is dropped to keep whole coordinates: a window 960 wide and a panel 401 wide
    // give 279.5, which becomes 279.
    gift->setPosition(engine::Point(std::trunc(window.width / 2 - size.width / 2),
                                    std::trunc(window.height / 2 - size.height / 2)));
    gift->setIconByPath(ResourcePath::resourcePath("login/gift.png"), 1.0f);
    gift->setTitle(panelText("ChooseForcePacks2"), kGiftTitleColour);
    gift->setDesc(panelText("ChooseForcePacks1"));
    m_bGiftOpen = true;
}

void CountrySelectPanel::updateSate() {
    m_bGiftOpen = false;
    for (FDPixelSprite* map : m_maps)
        if (map) map->setEnabled(true);
}

void CountrySelectPanel::OnGetRecommendBack(engine::Object* object) {
    // Anything but a dictionary leaves the model's recommendation and its key as they were.
    auto* reply = dynamic_cast<engine::Dictionary*>(object);
    if (!reply) return;
    CreateRoleModel* model = Singleton<CreateRoleModel>::instance();
    model->setRC(ReplyNumber::intOf(reply, "RC"));
    model->setRCKey(reply->valueForKey("RCKey")->getString());
}

void CountrySelectPanel::initCitySceneInfo(engine::Dictionary* reply) {
    LoginLayer::initCitySceneInfo(reply);
}

void CountrySelectPanel::drawUnderLine() {
    if (!m_pTipSecond || !m_pTipSecond->getParent()) return;
    const engine::Rect box = m_pTipSecond->boundingBox();
    const engine::Color3B c = style()->getColorValue(kUnderLineColour);
    // Sizes are worked out in pixels and divided back into points. At scale 2 a text 50.3 wide
    // gives floor(100.6) = 100 pixels, or 50 points, and the line is 1 point high.
    const float scale = engine::Director::sharedDirector()->getContentScaleFactor();
    // Whole pixels wide and two pixels high, just below the text.
    m_pUnderLine = engine::LayerColor::create(engine::Color4B(c.r, c.g, c.b, 255),
                                              std::floor(box.size.width * scale) / scale, 2 / scale);
    if (!m_pUnderLine) return;
    m_pUnderLine->setPosition(engine::Point(box.origin.x, box.origin.y - 2 / scale));
    // Added to the label's parent because the box it was placed by is in that parent's space.
    m_pTipSecond->getParent()->addChild(m_pUnderLine);
}

bool CountrySelectPanel::isJoining() const {
    return m_pDesk && m_pDesk->isPending();
}

void CountrySelectPanel::JoinCamp() {
    // One join at a time: further taps are ignored while the desk still waits for a reply.
    if (isJoining()) return;
    CreateRoleModel* model = Singleton<CreateRoleModel>::instance();
    // The camp is written to the shared model before GetParams() is called for the request.
    model->setUserCamp(GetCurCamp());
    // A refusal shows nothing: the reply's own handler logs it and the player may join again.
    m_pDesk->request(kJoinType, model->GetParams(), callfuncO_selector(CountrySelectPanel::OnLoginBack),
                     {.refused = callfuncO_selector(CountrySelectPanel::OnLoginBack), .quiet = true});
}

void CountrySelectPanel::OnLoginBack(engine::Object* object) {
    auto* reply = dynamic_cast<engine::Dictionary*>(object);
    CJsonPrintObject::Print(reply);
    // Accepted and refused replies both arrive here, so the flag decides: 2 is logged, 1 goes on,
    // and any other value ends quietly with the panel still usable.
    const int flag = NetReply::flagOf(reply);
    if (flag == 2) {
        engine::log("CountrySelectPanel::OnLoginBack error");
        return;
    }
    if (flag != 1) return;
    // Keeps the reply alive across the scene change until onUserLogin() has read it.
    engine::RefPtr<engine::Dictionary> hold(reply);
    LoginLayer* login = LoginLayer::scene(false, true);
    // Without a login layer the current scene stays in place.
    if (!login) return;
    // The login layer is handed to the director before it shows its progress bar and takes over
    // the reply.
    engine::Director::sharedDirector()->replaceScene(login);
    login->showProgressBar();
    login->onUserLogin(reply);
    Singleton<QuickSdkController>::instance()->updateRoleInfo(true);
}
