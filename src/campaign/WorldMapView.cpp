/*
 * Runs the campaign map from loading to the choice of a chapter. init builds the layout with
 * markers and points hidden and holds the spinner; getData then leads to onGetBattleInfo, which
 * fills in points, markers, chests and guide pointers from the campaign service. A tap reaches
 * selectZhanYi, which swaps the map for the chapter's view. showWar must run before
 * pointTaskGuide, because it sets the last open chapter that the guide checks. The per-chapter
 * arrays are indexed by chapter minus one, and entries may be null.
 */
#include "campaign/WorldMapView.h"

#include "campaign/CampaignLook.h"
#include "campaign/CampaignViewIds.h"
#include "city/CityViewIds.h"

#include "battle/scenes/BattleGlobal.h"
#include "battle/scenes/WarModel.h"
#include "battle/scenes/storyModel.h"
#include "campaign/PointPurchase.h"
#include "core/CityPort.h"
#include "core/PlayerInfo.h"
#include "core/views/CommonFunc.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XCustomButton.h"
#include "widgets/xTab.h"

namespace {
using namespace campaign_look;
constexpr const char* kSheet = "battleUIInCity.plist";
constexpr const char* kMarkerFrame = "zhanYiXuanZe_frame.png";
constexpr const char* kEvent = "REFRECH_LIGNQUBAOXIANG";
constexpr int kTaskHandTag = 201;

} // namespace

WorldMapView* WorldMapView::create(engine::Dictionary* params, int campaignKind) {
    using Init = bool (WorldMapView::*)(engine::Dictionary*, int);
    // The class has two init overloads, its own and the one brought in from BaseView, so the cast
    // picks the one with two arguments.
    return engine::create<WorldMapView>(static_cast<Init>(&WorldMapView::init), params, campaignKind);
}

bool WorldMapView::init(engine::Dictionary* params, int campaignKind) {
    if (!BaseView::init()) return false;
    m_campaignKind = campaignKind;
    on(kEvent, callfuncO_selector(WorldMapView::refreshBox));
    m_mapId = intParam(params, "mapId", 1);
    m_storyId = intParam(params, "storyId", 1);
    const std::string file = "worldMap" + std::to_string(m_mapId) + ".ccbi";
    // The prefix, first number and suffix make one path per chapter: the name of chapter 3 is node
    // "0/3/2" and lands in m_pNames[2].
    engine::Node* root =
        build({"WorldMapView",
               file.c_str(),
               {node(m_pBackground, "0"), nodes(m_pMarkers, "0/", 1), nodes(m_pNames, "0/", 1, "/2"),
                nodes(m_pPictures, "0/", 1, "/3"), nodes(m_pHolders, "0/", 1, "/4"),
                nodes(m_pChests, "0/", 1, "/5"), node(m_pActionPanel, "11"), node(m_pActionTitle, "11/1"),
                node(m_pPointsLabel, "11/2")}});
    if (!root) return false;
    root->setTag(kLayoutTag);
    if (m_pActionPanel) {
        // The points are not written yet, so panel, title and label stay hidden until
        // onGetBattleInfo has the numbers.
        m_pActionPanel->setVisible(false);
        for (engine::LabelTTF* l : {m_pActionTitle, m_pPointsLabel}) {
            styleLabel(l, 18, 32);
            if (l) l->setVisible(false);
        }
        if (m_pActionTitle) m_pActionTitle->setString(text("zhanyixingdongli").c_str());
    }
    // Each new map clears the mark that selectZhanYi stores as 100 during the guide's step.
    engine::UserDefault::sharedUserDefault()->setIntegerForKey("worldmap", 0);
    engine::UserDefault::sharedUserDefault()->flush();
    if (m_pBackground) m_pBackground->setScale(CommonFunc::getFullPicScale(m_pBackground->getContentSize()));
    for (engine::Node* marker : m_pMarkers)
        if (marker) marker->setVisible(false);
    // Up until the chapters are filled in; a map closed before that takes it down with it.
    holdSpinner();
    return true;
}

engine::Node* WorldMapView::getMarker(int chapter) const {
    // The range test guards the array: 0 and 11 give null, as does a chapter whose marker is
    // missing from the layout. Callers can therefore pass a number worked out from a task tag
    // without checking it first.
    return chapter >= 1 && chapter <= kChapters ? m_pMarkers[chapter - 1] : nullptr;
}

void WorldMapView::getData(engine::Object*) {
    if (m_campaignKind == 2) tasks()->removeTableTag();
    // The handler ignores its argument and reads the service, so null stands in for a reply.
    onGetBattleInfo(nullptr);
}

bool WorldMapView::judgePefChapterIsComplete(int chapter) const {
    // Elite battle ids are the normal ones plus 10000: battle 5 of chapter 3 is 10305 here and 305
    // in chapterOpen.
    WarModel* war = service()->getWarSimpleModel(chapter, 10000 + chapter * 100 + 5);
    return war && war->getBattleGraded() >= 1;
}

// The open flag is required for both kinds, and a missing chapter record counts as closed. For the
// elite kind, chapter 4 with an elite open id of 3 needs a star in battle 405 and one in battle
// 10305. With an open id of 4 or more, battle 405 is enough.
bool WorldMapView::chapterOpen(int chapter) const {
    storyModel* story = service()->getStory(chapter);
    if (!story || !story->getOpenFlag()) return false;
    if (m_campaignKind != 2) return true;
    WarModel* last = service()->getWarSimpleModel(chapter, chapter * 100 + 5);
    if (!last || last->getBattleGraded() < 1) return false;
    return chapter <= Singleton<BattleGlobal>::instance()->getEliteOpenId() ||
           judgePefChapterIsComplete(chapter - 1);
}

void WorldMapView::showChests(int first) {
    for (int c = first; c <= kChapters; ++c) {
        if (!getMarker(c) || !service()->getStory(c)) continue;
        // Visibility is set both ways, so a chest disappears on the next call after its reward has
        // been claimed.
        if (engine::Node* chest = m_pChests[c - 1])
            chest->setVisible(Singleton<BattleGlobal>::instance()->canGetStoryPassReward(c) ==
                              BattleGlobal::kPassClaimable);
    }
}

void WorldMapView::onGetBattleInfo(engine::Object*) {
    releaseSpinner();
    if (m_pPointsLabel) {
        m_pPointsLabel->setString(
            (std::to_string(service()->getRestPoint()) + "/" + std::to_string(service()->getTotalPoint()))
                .c_str());
        m_pPointsLabel->setVisible(true);
        if (m_pActionTitle) m_pActionTitle->setVisible(true);
        if (m_pActionPanel) m_pActionPanel->setVisible(true);
    }
    // The order counts: pointTaskGuide below compares its chapter with m_lastOpenChapter, which
    // showWar resets and fills.
    showWar();
    showChests(firstChapter());
    NewIndexController* guide = ::guide();
    if (guide->getNewTaskProcessid() == 3)
        if (engine::Node* marker = getMarker(1)) {
            const engine::Size size = marker->getContentSize();
            engine::Point point = marker->convertToWorldSpace(marker->getAnchorPointInPoints());
            // Outside the iPad half the marker's size is added to the anchor's world position: a
            // marker of 80 by 60 moves the point by 40 and 30.
            if (engine::Application::getTargetPlatform() != engine::kTargetIpad)
                point = point + engine::Point(size.width / 2, size.height / 2);
            guide->CreateClipNewindexCell(point, size, 2, 25, 0);
        }
    pointTaskGuide();
}

int WorldMapView::firstChapter() const {
    // The elite map starts at the elite open id, and the lower bound turns an id of 0 into chapter
    // 1. showWar and the chests share this start, so markers below it keep the hidden state from
    // init.
    return m_campaignKind == 2 ? std::max(Singleton<BattleGlobal>::instance()->getEliteOpenId(), 1) : 1;
}

void WorldMapView::showWar() {
    // Reset because the map can be filled more than once. Chapters are visited in rising order, so
    // the value left at the end is the highest open chapter that has a marker.
    m_lastOpenChapter = 0;
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath(kSheet));
    for (int c = firstChapter(); c <= kChapters; ++c) {
        engine::Node* marker = getMarker(c);
        if (!marker) continue;
        if (!chapterOpen(c)) {
            marker->setVisible(false);
            continue;
        }
        marker->setVisible(true);
        engine::Node* holder = m_pHolders[c - 1];
        // The button carries the chapter as its tag, so a second fill finds it and does not add
        // another on top.
        if (holder && !holder->getChildByTag(c)) {
            XCustomButton* button =
                XCustomButton::create(this, callfuncO_selector(WorldMapView::selectZhanYi), kMarkerFrame,
                                      kMarkerFrame, kMarkerFrame, kSheet, -25);
            if (button) {
                const float width = button->getContentSize().width;
                // Fits the button to the holder's width: a holder of 90 and a button of 120 give
                // 0.75. A button without width keeps scale 1, which avoids dividing by zero.
                const float scale = width > 0 ? holder->getContentSize().width / width : 1;
                button->setScale(scale);
                button->setDefaultScale(scale);
                button->setAnchorPoint(engine::Point(0, 0));
                button->setVisible(false);
                button->setHiddenHitArea(true);
                // The tag is the chapter number that selectZhanYi reads back from the tapped
                // button.
                holder->addChild(button, 0, c);
            }
        }
        if (engine::LabelTTF* name = m_pNames[c - 1]) {
            // The text key joins map and chapter, as in "StoryName1_3" for chapter 3 of map 1.
            name->setString(text("StoryName" + std::to_string(m_mapId) + "_" + std::to_string(c)).c_str());
            styleLabel(name, 19, 28);
        }
        if (engine::Sprite* picture = m_pPictures[c - 1])
            picture->initWithSpriteFrameName("worldBattleIndex" + std::to_string(c) + ".png");
        m_lastOpenChapter = c;
    }
}

void WorldMapView::pointtabIndex(int index) {
    tasks()->setZhanyiTabIndexPos(index, nullptr, 0);
}

xTab* WorldMapView::onePageWindow(WorldMapView* map) {
    if (!map) return nullptr;
    xTab* window = xTab::create(map->getContentSize(), 2);
    // Leaving here, before the retain, keeps the map's reference count unchanged when no window
    // could be made.
    if (!window) return nullptr;
    map->retain(); // the window takes this reference over
    window->initWithLayers(map, nullptr);
    const std::string label = map->text("normalModel");
    window->intiLabel(label.c_str(), nullptr);
    // Registered before switchTo, so that showing page 0 can already call getData and fill the
    // map.
    window->addFun(map, callfuncO_selector(WorldMapView::getData), nullptr);
    window->switchTo(0);
    return window;
}

void WorldMapView::pointTaskGuide() {
    TaskIndexController* task = tasks();
    if (task->getNumbyTag("markflag") != 102) return;
    const int tab = task->getNumbyTag("tabtag");
    // The task's tab number has to match this map's kind, 1 for normal and 2 for elite; a task for
    // the other tab leaves this map alone.
    const bool normal = tab == 1 && m_campaignKind == 1;
    const bool elite = tab == 2 && m_campaignKind == 2;
    if (!normal && !elite) return;
    // Removed before the chapter is checked, so an old child with this tag goes even when no new
    // pointer follows.
    if (elite) removeChildByTag(kTaskHandTag, true);
    // Dropping the last two digits leaves the chapter: 305 gives 3. A value below 100 gives 0,
    // which ends the guide here.
    const int chapter = task->getNumbyTag("zhanyitag") / 100;
    engine::Node* marker = chapter > 0 ? getMarker(chapter) : nullptr;
    if (!marker || chapter > m_lastOpenChapter) return;
    const engine::Size size = marker->getContentSize();
    // The marker's lower left corner in world space plus half its size, which is the centre of an
    // unscaled marker.
    const engine::Point point =
        marker->convertToWorldSpace(engine::Point(0, 0)) + engine::Point(size.width / 2, size.height / 2);
    if (elite) {
        task->removeTaskHand();
        task->setSoldierItemPos(point, this);
    } else if (player()->getLevel() > 5) {
        task->setSoldierItemPos(point, this);
    } else {
        guide()->CreateClipNewindexCell(point, size, 2, 25, 0);
    }
}

// Answers the chest event by reading points and chests from the service again. Markers and buttons
// are left alone, so a newly opened chapter appears only with the next showWar.
void WorldMapView::refreshBox(engine::Object*) {
    if (engine::LabelTTF* points = m_pPointsLabel)
        points->setString(
            (std::to_string(service()->getRestPoint()) + "/" + std::to_string(service()->getTotalPoint()))
                .c_str());
    if (m_pActionPanel) m_pActionPanel->setVisible(true);
    showChests(firstChapter());
}

void WorldMapView::selectZhanYi(engine::Object* button) {
    auto* node = dynamic_cast<engine::Node*>(button);
    if (!node) return;
    const int chapter = node->getTag();
    if (texts()->isNewIndex("hand3", "hand4")) {
        // Leaves before anything is stored or closed, so a tap on another chapter during this step
        // has no effect.
        if (chapter != 1) return;
        engine::UserDefault::sharedUserDefault()->setIntegerForKey("worldmap", 100);
        engine::UserDefault::sharedUserDefault()->flush();
    }
    m_storyId = chapter;
    TaskIndexController* task = tasks();
    // Must compare with the tapped chapter before the map closes: a task at 305 survives a tap on
    // chapter 3 and is cleared by one on chapter 4.
    if (task->getNumbyTag("markflag") == 102 && task->getNumbyTag("zhanyitag") / 100 != chapter)
        task->removeAndUpdate();
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(m_mapId), "mapId");
    params->setObject(engine::Integer::create(chapter), "storyId");
    params->setObject(engine::Integer::create(m_campaignKind), "campaignModel");
    // Closing may drop the last other reference to this map while its method is still running, so
    // this one keeps the object alive until the return.
    engine::RefPtr<WorldMapView> hold(this);
    panels()->close(ViewIds::kWorldMap);
    panels()->open(ViewIds::kZhanYi, PanelArgs{0, ViewIds::kWorldMap, 0, params});
}

void WorldMapView::returnfightPanel() {
    // Keeps the map alive past its own close, as in selectZhanYi.
    engine::RefPtr<WorldMapView> hold(this);
    panels()->close(ViewIds::kWorldMap);
    // The main interface's battle button: it also clears the guide's pointer and the city's menus.
    cityPort().clickAttackHD();
}

void WorldMapView::buyPoint() {
    // No purchase is offered during the guide step that limits taps to chapter 1.
    if (texts()->isNewIndex("hand3", "hand4")) return;
    PointPurchase::offer(this, callfunc_selector(WorldMapView::sureBuy));
}

void WorldMapView::sureBuy() {
    PointPurchase::send(this, m_pBuyButton, callfuncO_selector(WorldMapView::onBuyBack));
}

void WorldMapView::onBuyBack(engine::Object* reply) {
    // apply updates the service and the label itself, so its result is not needed here. It also
    // accepts a null button or label.
    PointPurchase::apply(reply, m_pBuyButton, m_pPointsLabel);
}
