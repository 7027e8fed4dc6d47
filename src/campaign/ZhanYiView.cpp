/*
 * Builds one campaign chapter's screen and keeps its labels, taps, chest and resets in step with
 * the campaign service. init reads the ids out of the params and calls initPanel, which binds the
 * layout's nodes into m_ui, fills them from the war records and then adds guides, events and the
 * chest. Later handlers reuse the pointers in m_ui, so these must be renewed whenever m_pLayout is
 * replaced. A reset runs in three steps: toTouchResetTimes checks, sureResetTimes sends,
 * onTouchResetTimes books the result and redraws. Battle numbers run from 1 to 5 while the arrays
 * behind them start at 0.
 */
#include "campaign/ZhanYiView.h"

#include "campaign/CampaignLook.h"
#include "campaign/CampaignViewIds.h"

#include "battle/scenes/BattleGlobal.h"
#include "battle/scenes/WarModel.h"
#include "battle/scenes/storyModel.h"
#include "campaign/BattleRewardPanel.h"
#include "campaign/PassReward.h"
#include "campaign/PointPurchase.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/views/CommonFunc.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Value.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/MessagePrompt.h"
#include "ui/NodePlace.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_GraySprite.h"

namespace {
using namespace campaign_look;
constexpr const char* kSheet = "battleUIInCity.plist";
constexpr const char* kMarkerFrame = "zhanYiXuanZe_frame.png";
// The next two tags mark the glow and the button inside the chest layout; showBaoXiang sets them
// and hideBaoXiang finds the parts again by them.
constexpr int kAnimationTag = 100;
constexpr int kChestButtonTag = 101;
// The child that showBeginPVEPanel removes once battle 1 is tapped during the "hand3"/"hand4"
// guide step.
constexpr int kGuideChildTag = 111;

// Rows by chapter, columns by arrow position 1 to 4.
constexpr int kArrowKinds[10][4] = {{1, 2, 4, 5}, {1, 2, 4, 5}, {1, 2, 4, 5}, {1, 2, 3, 5}, {1, 2, 3, 5},
                                    {1, 2, 3, 5}, {1, 2, 3, 5}, {6, 8, 9, 7}, {6, 8, 9, 7}, {10, 1, 2, 3}};

// The chapter's battle labels over their colour ids: a fill, an outline of width 3 and the shadow
// (0, -2) at opacity 255, blur 2.
void chapterLook(engine::LabelTTF* label, const engine::Color3B& fill, const engine::Color3B& outline) {
    label->setFontFillColor(fill);
    label->enableStroke(outline, 3);
    label->enableShadow(engine::Size(0, -2), 255, 2);
}

// "rest/total" of the action points.
void showPoints(engine::LabelTTF* points) {
    // The label is null when the layout has no points node, and then nothing is written.
    if (points)
        points->setString(
            (std::to_string(service()->getRestPoint()) + "/" + std::to_string(service()->getTotalPoint()))
                .c_str());
}

void loadSheet(const char* sheet) {
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath(sheet));
}
} // namespace

ZhanYiView* ZhanYiView::create(engine::Dictionary* params) {
    return engine::create<ZhanYiView>([params](ZhanYiView* view) { return view->init(params); });
}

// Chapter and position count from 1, the table from 0: chapter 4, position 3 reads row 3, column 2
// and gives 3. Outside chapters 1 to 10 or positions 1 to 4 the answer is 0, so the table is not
// read past its ends.
int ZhanYiView::arrowKind(int chapter, int position) {
    if (chapter < 1 || chapter > 10 || position < 1 || position > 4) return 0;
    return kArrowKinds[chapter - 1][position - 1];
}

// The number to which a battle's 1 to 5 is added to get its war id. Chapter 3 gives 300, so battle
// 2 is war 302; in an elite chapter (kind 2) the base is 10300 and the same battle is war 10302.
int ZhanYiView::warBase() const {
    return m_storyId * 100 + (m_campaignKind == 2 ? 10000 : 0);
}

// The ids must be set before initPanel, which derives the layout's file name and the war ids from
// them. A layout that can't be built leaves m_pLayout null, and init then reports failure.
bool ZhanYiView::init(engine::Dictionary* params) {
    if (!BaseView::init()) return false;
    on("REFRECH_LIGNQUBAOXIANG", callfuncO_selector(ZhanYiView::hideBaoXiang));
    m_mapId = intParam(params, "mapId", 1);
    m_storyId = intParam(params, "storyId", 1);
    m_campaignKind = intParam(params, "campaignModel", 1);
    service()->setCurStory(m_storyId);
    initPanel();
    return m_pLayout != nullptr;
}

// Takes the battle's number, not its index. It gives null both for a number outside 1 to 5 and for
// a battle that the layout lacks, so callers need just one check.
engine::Node* ZhanYiView::getBattleNode(int i) const {
    return i >= 1 && i <= kBattles ? m_ui.battles[i - 1] : nullptr;
}

void ZhanYiView::initPanel() {
    // The chapter picks its own layout file: chapter 3 loads "zhanYi3.ccbi".
    const std::string file = "zhanYi" + std::to_string(m_storyId) + ".ccbi";
    // onLoadBack runs this method a second time after removing the old layout, so the pointers
    // into that layout are cleared before the new ones are bound.
    m_ui = {};
    // A per-battle row joins prefix, number and suffix into a tag path: the lock cover of battle 3
    // is at "20/3/6" and lands in covers[2]. The arrows have no suffix and start at 22, so
    // arrows[0] is "20/22".
    PanelLayout layout{"ZhanYiView",
                       file.c_str(),
                       {node(m_ui.container, "20"), nodes(m_ui.battles, "20/", 1),
                        nodes(m_ui.covers, "20/", 1, "/6"), nodes(m_ui.openMarks, "20/", 1, "/1"),
                        nodes(m_ui.holders, "20/", 1, "/7"), nodes(m_ui.levels, "20/", 1, "/10"),
                        nodes(m_ui.names, "20/", 1, "/4"), nodes(m_ui.numbers, "20/", 1, "/5"),
                        nodes(m_ui.stars, "20/", 1, "/2"), nodes(m_ui.iconParents, "20/", 1, "/0"),
                        nodes(m_ui.icons, "20/", 1, "/0/3"), nodes(m_ui.iconFrames, "20/", 1, "/8"),
                        nodes(m_ui.arrows, "20/", 22), node(m_ui.actionPanel, "7"), node(m_ui.title, "7/1"),
                        node(m_ui.points, "7/2")}};
    // Only an elite chapter shows its resets.
    if (m_campaignKind == 2) {
        // In a normal chapter these two stay null, which is why the code that uses them checks
        // them first.
        layout.rows.push_back(node(m_ui.reset, "7/3"));
        layout.rows.push_back(node(m_ui.resetPlace, "7/4"));
    }
    m_pLayout = build(layout);
    if (!m_pLayout) return;
    m_pLayout->setTag(kLayoutTag);
    // Sprites below are made from frame names, so the sheet has to be loaded before the loop.
    loadSheet(kSheet);
    if (m_ui.container)
        m_ui.container->setScale(CommonFunc::getFullPicScale(m_ui.container->getContentSize()));
    const int base = warBase();
    // Ends as the highest open battle number, not as a count, because the loop runs upwards and
    // overwrites it. pointGuides uses it as the upper limit for a guided battle.
    m_lastOpenBattle = 0;
    for (int i = 1; i <= kBattles && m_ui.container; ++i) {
        const int at = i - 1;
        // A battle node missing from the layout skips the whole step, including the arrow that
        // leads on from it.
        if (!m_ui.battles[at]) continue;
        WarModel* war = service()->getWarSimpleModel(m_storyId, base + i);
        // A missing record counts as locked, and so does a fight value other than 1.
        const bool open = war && war->getFight() == 1;
        if (open) {
            m_lastOpenBattle = i;
            if (m_ui.covers[at]) m_ui.covers[at]->setVisible(false);
            if (m_ui.openMarks[at]) m_ui.openMarks[at]->setVisible(true);
        }
        if (engine::Node* holder = m_ui.holders[at]) {
            XCustomButton* button =
                XCustomButton::create(this, callfuncO_selector(ZhanYiView::showBeginPVEPanel), kMarkerFrame,
                                      kMarkerFrame, kMarkerFrame, kSheet, -25);
            if (button) {
                const engine::Size size = button->getContentSize();
                // The button is stretched over its holder: a holder 120 wide and a button 80 wide
                // give a scale of 1.5. A size of zero would divide by zero, so the scale is then
                // left alone.
                if (size.width > 0 && size.height > 0) {
                    button->setScaleX(holder->getContentSize().width / size.width);
                    button->setScaleY(holder->getContentSize().height / size.height);
                }
                button->closeButtonMovie(true);
                button->setAnchorPoint(engine::Point(0, 0));
                // The button isn't drawn and serves just as a tap area over the battle, hence the
                // hidden hit area set next to it.
                button->setVisible(false);
                button->setHiddenHitArea(true);
                // The tag carries the battle number to showBeginPVEPanel, which gets only the
                // button and reads the number back from it.
                holder->addChild(button, 0, i);
            }
        }
        if (engine::LabelTTF* level = m_ui.levels[at]) {
            level->setString(
                text("zhangyinpcMaxLevel", {std::to_string(war ? war->getNpcMaxLevel() : 0)}).c_str());
            styleLabel(level, 17, 41);
            chapterLook(level, engine::Color3B(112, 255, 112), engine::Color3B(0, 28, 13));
        }
        if (engine::LabelTTF* name = m_ui.names[at]) {
            // The key has a fixed "0" between chapter and battle: chapter 3, battle 2 asks for
            // "WarName302". The elite offset of 10000 is not part of it, so both kinds of chapter
            // share their names. updataZhanYiView builds the same key.
            name->setString(text("WarName" + std::to_string(m_storyId) + "0" + std::to_string(i)).c_str());
            styleLabel(name, 18, open ? 28 : 42);
            chapterLook(name, engine::Color3B(59, 239, 255), engine::Color3B(0, 34, 48));
        }
        if (engine::LabelTTF* number = m_ui.numbers[at]) {
            number->setVisible(true);
            number->setString(("（" + std::to_string(m_storyId) + "-" + std::to_string(i) + "）").c_str());
            styleLabel(number, 17, open ? 26 : 42);
            chapterLook(number, engine::Color3B(154, 240, 255), engine::Color3B(0, 34, 48));
        }
        // A grade of 0 leaves the star sprite as the layout made it; a grade of 3 picks
        // "zhanYiXuanZe_level3.png".
        if (war && war->getBattleGraded() >= 1)
            if (engine::Sprite* stars = m_ui.stars[at]) {
                stars->setVisible(true);
                stars->initWithSpriteFrameName("zhanYiXuanZe_level" + std::to_string(war->getBattleGraded()) +
                                               ".png");
            }
        engine::Node* iconParent = m_ui.iconParents[at];
        // The icon counts only together with its parent, because the grey picture of a locked
        // battle is added to that parent.
        engine::Sprite* icon = iconParent ? m_ui.icons[at] : nullptr;
        const std::string frame = "battle" + std::to_string(m_storyId) + "_icon" + std::to_string(i) + ".png";
        // An open battle reuses the layout's own sprite, while a locked one gets a separate grey
        // sprite at the same position. Both take the same frame name, such as "battle3_icon2.png".
        if (icon && open) {
            icon->initWithSpriteFrameName(frame);
            engine::Node* frameNode = m_ui.iconFrames[at];
            fitWidth(icon, frameNode);
        } else if (icon) {
            if (ZZ_GraySprite* grey = ZZ_GraySprite::createWithSpriteFrameName(frame)) {
                grey->setPosition(icon->getPosition());
                iconParent->addChild(grey, 0, kGreyIconTag);
            }
        }
        // Arrow i leads from battle i to battle i + 1, so the last battle has none and four arrows
        // serve five battles.
        if (i < kBattles) {
            WarModel* next = service()->getWarSimpleModel(m_storyId, base + i + 1);
            const bool lit = open && next && next->getFight() != 0;
            // The name is kept even if the layout has no sprite for it, so getArrowFrame can still
            // answer. Chapter 8, position 2 has kind 8: "arrow8_1.png" when lit, "arrow8_2.png"
            // when not.
            m_arrowFrames[at] =
                "arrow" + std::to_string(arrowKind(m_storyId, i)) + (lit ? "_1.png" : "_2.png");
            if (engine::Sprite* arrow = m_ui.arrows[at]) arrow->initWithSpriteFrameName(m_arrowFrames[at]);
        }
    }
    // Has to follow the loop, since it relies on the final m_lastOpenBattle.
    pointGuides();
    if (m_ui.actionPanel) {
        if (m_ui.title) m_ui.title->setString(text("zhanyixingdongli").c_str());
        styleLabel(m_ui.title, 18, 32);
        styleLabel(m_ui.points, 18, 32);
        // The points alone: the elite names keep their size until a sweep or a reset.
        showPoints(getPointsLabel());
        if (m_campaignKind == 2) {
            styleLabel(m_ui.reset, 18, 28);
            updataResetTimesLable();
            if (XButton* reset =
                    XButton::create(text("resetTimesLable"), this,
                                    callfunc_selector(ZhanYiView::toTouchResetTimes), 0, 0, 0, 3, 0)) {
                // A layer places itself by its corner: its centre is put on the place.
                reset->setAnchorPoint(engine::Point(0.5f, 0.5f));
                // As a child of the action panel the button goes away with the layout, so a
                // rebuild makes a new one.
                m_ui.actionPanel->addChild(reset);
                if (m_ui.resetPlace) placeByCentre(reset, m_ui.resetPlace->getPosition());
            }
        }
    }
    on("SAODANG_UPDATE_REMAIN", callfuncO_selector(ZhanYiView::updateRemain));
    // The chest hangs under m_pLayout, so it can be added only once the layout stands.
    showBaoXiang();
}

// Handles two separate guides: the new-player step 3, which marks battle 1, and the task guide,
// which marks the battle named by "zhanyitag". The second needs flag 102, the same kind of chapter
// as this one and an open battle.
void ZhanYiView::pointGuides() {
    NewIndexController* guide = ::guide();
    // Adds half the size to the world position of the node's anchor. For an unscaled node anchored
    // at its lower left corner at (100, 50), with size 80 by 60, the result is (140, 80), its
    // centre.
    auto centreOf = [](engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(node->getAnchorPointInPoints()) +
               engine::Point(size.width / 2, size.height / 2);
    };
    if (guide->getNewTaskProcessid() == 3)
        if (engine::Node* first = getBattleNode(1))
            guide->CreateClipNewindexCell(centreOf(first), first->getContentSize(), 1, 26, 0);
    TaskIndexController* task = tasks();
    if (task->getNumbyTag("markflag") != 102 || !m_ui.container) return;
    // Just the last two digits count: 302 means battle 2. A value such as 300 gives 0 and is
    // turned away by the range check below.
    const int n = task->getNumbyTag("zhanyitag") % 100;
    if (n < 1 || n > m_lastOpenBattle || task->getNumbyTag("tabtag") != m_campaignKind) return;
    engine::Node* battle = getBattleNode(n);
    if (!battle) return;
    // From level 6 the guide points at the battle's icon, or at the battle node if there is no
    // icon; below that level it uses the same clipped cell as the new-player guide.
    if (player()->getLevel() >= 6) {
        engine::Node* icon = m_ui.iconParents[n - 1] ? m_ui.icons[n - 1] : nullptr;
        engine::Node* at = icon ? static_cast<engine::Node*>(icon) : battle;
        task->setButtonPos(at->convertToWorldSpace(engine::Point(0, 0)), 0, 2, nullptr);
    } else {
        guide->CreateClipNewindexCell(centreOf(battle), battle->getContentSize(), n == 1 ? 1 : 2, 26, 0);
    }
}

// The battle number comes from the tag that initPanel gave the button. Guide state is settled
// first and the record looked up afterwards, so a tap on a battle without a record can still clear
// a guide but opens no panel.
void ZhanYiView::showBeginPVEPanel(engine::Object* button) {
    auto* node = dynamic_cast<engine::Node*>(button);
    if (!node) return;
    const int i = node->getTag();
    if (texts()->isNewIndex("hand3", "hand4")) {
        // During this guide step taps on battles other than the first are ignored.
        if (i != 1) return;
        removeChildByTag(kGuideChildTag, true);
    }
    TaskIndexController* task = tasks();
    // The guide is dropped when the tap goes elsewhere: with "zhanyitag" at 302, a tap on battle 4
    // clears it and a tap on battle 2 keeps it.
    if (task->getNumbyTag("markflag") == 102 && task->getNumbyTag("tabtag") == 1 && m_campaignKind == 1 &&
        task->getNumbyTag("zhanyitag") % 100 != i)
        task->removeAndUpdate();
    WarModel* war = service()->getWarSimpleModel(m_storyId, warBase() + i);
    if (!war) return;
    auto* panel = panels()->lay<BattleRewardPanel>(ViewIds::kBattleReward, {.obj = war, .tag = kPopupTag});
    if (panel) panel->NewindexTask();
}

// May be called again at no cost: a chest already under the layout is found by its tag and no
// second one is made. Only the claimed state holds the chest back; other answers about the reward
// still show it.
void ZhanYiView::showBaoXiang() {
    if (Singleton<BattleGlobal>::instance()->canGetStoryPassReward(m_storyId) == BattleGlobal::kPassClaimed)
        return;
    if (!m_pLayout || m_pLayout->getChildByTag(kChestTag)) return;
    engine::Node* glowAt = nullptr;
    engine::Node* buttonAt = nullptr;
    // Attach::None leaves the adding to this method, which puts the chest under m_pLayout with
    // kChestTag. getChest and hideBaoXiang look for it there, and it is removed along with the
    // layout.
    engine::Node* chest = buildLayout(this, {.panel = "ZhanYiView",
                                             .file = "zhanYiBaoxian.ccbi",
                                             .rows = {node(glowAt, "1/1"), node(buttonAt, "1/2")},
                                             .attach = PanelLayout::Attach::None});
    if (!chest) return;
    m_pLayout->addChild(chest, 0, kChestTag);
    // The glow's frames come from a sheet of their own, which must be loaded before the sprite is
    // made.
    loadSheet("dailyAward.plist");
    if (engine::Sprite* glow = engine::Sprite::createWithSpriteFrameName("getAward_1.png")) {
        glow->setScale(2.0f);
        if (glowAt) glow->setPosition(glowAt->getPosition());
        if (engine::ActionInterval* frames = CommonFunc::createAnimate("getAward_%d.png", 1, 14, 0, 0.1f))
            glow->runAction(frames);
        chest->addChild(glow, 0, kAnimationTag);
    }
    if (XCustomButton* open =
            XCustomButton::create(this, callfunc_selector(ZhanYiView::showPassReward), "tongguanBX.png",
                                  "tongguanBX.png", "tongguanBX.png", kSheet, -25)) {
        if (buttonAt) open->setPosition(buttonAt->getPosition());
        chest->addChild(open, 0, kChestButtonTag);
    }
}

// Works from the tag instead of a stored pointer, so an event that comes when there is no chest,
// or a repeated one, does nothing.
void ZhanYiView::hideBaoXiang(engine::Object*) {
    engine::Node* chest = m_pLayout ? m_pLayout->getChildByTag(kChestTag) : nullptr;
    if (!chest) return;
    if (engine::Node* glow = chest->getChildByTag(kAnimationTag)) {
        glow->stopAllActions();
        glow->removeFromParentAndCleanup(true);
    }
    chest->removeChildByTag(kChestButtonTag, true);
    chest->removeFromParentAndCleanup(true);
}

// The chest stays in place while the reward panel is open; it is the claim event that takes it
// away through hideBaoXiang.
void ZhanYiView::showPassReward() {
    panels()->lay(ViewIds::kPassReward, {.first = m_storyId, .tag = kPassRewardTag});
}

// Runs on the sweep event. The service holds the new number of points; it goes to the label and is
// copied to the player, so that the two agree. An elite chapter also has its names redrawn.
void ZhanYiView::updateRemain(engine::Object*) {
    showPoints(getPointsLabel());
    player()->setActionPoint(service()->getRestPoint());
    if (m_campaignKind == 2) updataZhanYiView();
}

// Without a story record the label shows 0 resets. In a normal chapter the label is null and
// nothing is written.
void ZhanYiView::updataResetTimesLable() {
    storyModel* story = service()->getStory(m_storyId);
    if (m_ui.reset)
        m_ui.reset->setString(
            text("currResetTimes", {std::to_string(story ? story->getResetTimes() : 0)}).c_str());
}

// The checks run in a fixed order, and the first that fails gives its message and ends the tap: an
// elite battle in the story, a reset left, enough gold. Nothing is spent here; passing them all
// only brings up the price question.
void ZhanYiView::toTouchResetTimes() {
    storyModel* story = service()->getStory(m_storyId);
    bool elite = false;
    // Kind 2 is looked for in the story's own records, not in m_campaignKind. With no story record
    // the flag stays false and the first message appears.
    if (story)
        for (engine::DictElement* e : *story->getWarModels())
            if (auto* war = dynamic_cast<WarModel*>(e->getObject()); war && war->getCampaignModel() == 2)
                elite = true;
    if (!elite) return toast("notResetBattle");
    if (!story || story->getResetTimes() < 1) return toast("resetFailure");
    const int price = service()->getResetCampaignBuyCost();
    PopUpViewManager* panels = ::panels();
    // Gold equal to the price is enough: at a price of 50, 50 passes and 49 does not.
    if (player()->getGold() < price) return panels->showGoldNotEnough();
    panels->showPayGoldMsg(price, this, callfunc_selector(ZhanYiView::sureResetTimes), nullptr,
                           text("resetCostInfo"), MessagePrompt::kPayGold);
}

// Sends just the chapter's id. Gold and resets are left untouched until onTouchResetTimes runs, so
// a request that isn't granted costs the player nothing.
void ZhanYiView::sureResetTimes() {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(m_storyId), "StoryId");
    request(kResetType, params, callfuncO_selector(ZhanYiView::onTouchResetTimes), {.stores = true});
}

// Books the price and one reset locally instead of reading them from the reply. The price is asked
// from the service again, as none was kept from the tap. The count must drop before the label is
// redrawn, or the label would show the old number.
void ZhanYiView::onTouchResetTimes(engine::Object*) {
    player()->setGoldSub(service()->getResetCampaignBuyCost());
    if (storyModel* story = service()->getStory(m_storyId))
        story->setResetTimes(ReplyNumber::subtract(story->getResetTimes(), 1));
    updataResetTimesLable();
    updataZhanYiView();
}

// Refreshes only the names and their open or locked colour; covers, icons and arrows keep what
// initPanel gave them. The size here is 15, against 18 in initPanel.
void ZhanYiView::updataZhanYiView() {
    for (int i = 1; i <= kBattles; ++i) {
        engine::LabelTTF* name = m_ui.battles[i - 1] ? m_ui.names[i - 1] : nullptr;
        if (!name) continue;
        WarModel* war = service()->getWarSimpleModel(m_storyId, warBase() + i);
        name->setString(text("WarName" + std::to_string(m_storyId) + "0" + std::to_string(i)).c_str());
        styleLabel(name, 15, war && war->getFight() == 1 ? 28 : 42);
    }
}

void ZhanYiView::returnFunction() {
    engine::log("ZhanYiView::returnFunction");
    // Closing the view can drop the last reference to it while this method is still running; the
    // hold keeps the object alive until the return.
    engine::RefPtr<ZhanYiView> hold(this);
    panels()->close(ViewIds::kZhanYi);
}

void ZhanYiView::returnWarMap(engine::Object*) {
    // Taken off before the early return, so that the callback is gone in the city as well as
    // outside it.
    panels()->removeCloseViewCallBack(ViewIds::kZhanYi);
    if (player()->getCurrScene() == kSceneCity) return;
    engine::log("sBattleGlobal->warId = %d", player()->getCampaignId());
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(1), "mapId");
    params->setObject(engine::Integer::create(1), "storyId");
    params->setObject(engine::Integer::create(1), "campaignModel");
    params->setObject(engine::Integer::create(1), "afterBattle");
    // Both the opening and the lookup must succeed before the way back to the city is tied to that
    // view; otherwise the close it waits for could not come.
    if (!panels()->open(ViewIds::kReturnWorldMap, PanelArgs{.obj = params}) ||
        !panels()->getViewById(ViewIds::kReturnWorldMap))
        return;
    // Closing this map leaves the battle for the city.
    Singleton<BattleGlobal>::instance()->leaveForCityOnClose(ViewIds::kReturnWorldMap);
}

void ZhanYiView::onLoadBack(engine::Object* reply) {
    // A reply handler of the request helper, whose spinner ends with the reply.
    engine::log("onLoadBack.........");
    if (!NetReply::succeeded(reply)) {
        engine::log("返回数据失败!");
        panels()->close(ViewIds::kWorldMap);
        return;
    }
    // The old battle info is cleared before the reply's chapters are read in, so the clearing
    // can't touch what has just been loaded.
    player()->clearBattleInfo();
    service()->loadAllChaptersInfo(NetReply::body(reply));
    // The panel again from the chapters just read.
    if (m_pLayout) m_pLayout->removeFromParentAndCleanup(true);
    // The removed layout may already be freed, so the pointer is reset before initPanel builds a
    // new one. The chest went with the old layout, and initPanel adds it again if it is still due.
    m_pLayout = nullptr;
    initPanel();
}

void ZhanYiView::beginSaoDang() {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(m_mapId), "mapId");
    params->setObject(engine::Integer::create(m_storyId), "storyId");
    // The params are filled before the close, and the hold keeps this view alive between closing
    // it and opening the sweep view.
    engine::RefPtr<ZhanYiView> hold(this);
    panels()->close(ViewIds::kZhanYi);
    panels()->open(ViewIds::kBattleStartSaoDang, PanelArgs{0, 0, 0, params});
}

void ZhanYiView::close() {
    // The sweep listener goes before the base class closes the view, so a sweep event during the
    // close no longer reaches updateRemain.
    GameEventListener::shareGameEventListener()->removeEventListener(this, "SAODANG_UPDATE_REMAIN");
    BaseView::close();
}

void ZhanYiView::buyPoint() {
    PointPurchase::offer(this, callfunc_selector(ZhanYiView::sureBuy));
}

void ZhanYiView::sureBuy() {
    PointPurchase::send(this, m_pBuyButton, callfuncO_selector(ZhanYiView::onBuyBack));
}

void ZhanYiView::onBuyBack(engine::Object* reply) {
    PointPurchase::apply(reply, m_pBuyButton, m_ui.points);
}
