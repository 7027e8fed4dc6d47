/*
 * Plays a run of numbered subtitles and then leads on to the next part of the game. Both starts go
 * through initWith, which loads the layout, queues the contents and records the stage; the
 * subtitle layer reports its end to overBattleSubtitle, where the stage picks the way out. create
 * only runs the plain init, so one of the two initWithSubtitle methods has to follow it.
 */
#include "battle/scenes/BattleSubtitleScene.h"

#include "battle/rules/BattleControllerEx.h"
#include "battle/scenes/BattleNewIndexScene.h"
#include "config/base/TableFile.h"
#include "core/base/GameEventListener.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TransitionCrossFade.h"
#include "net/LoginPort.h"
#include "ui/base/SystemStyle.h"

BattleSubtitleScene* BattleSubtitleScene::create() {
    return engine::create<BattleSubtitleScene>(&BattleSubtitleScene::init);
}

bool BattleSubtitleScene::initWith(const char* layout, std::initializer_list<int> contents, int stage) {
    m_pSubtitle = BattleSubtitle::create();
    if (!m_pSubtitle || !m_pSubtitle->initWithCCB(layout)) {
        engine::log("BattleSubtitleScene: %s does not build", layout);
        return false;
    }
    // The delegate is set and the contents are queued before startPlot, so the plot starts with
    // its full list and with someone to report to.
    m_pSubtitle->setDelegate(this);
    addChild(m_pSubtitle);
    for (int n : contents)
        m_pSubtitle->addPlotContent(n);
    m_pSubtitle->startPlot();
    m_stage = stage;
    return true;
}

bool BattleSubtitleScene::initWithSubtitle1() {
    if (!initWith("battle/battle_subtitle_1.ccbi", {1, 2, 3, 4}, 1)) return false;
    engine::RefPtr<engine::Dictionary> setup(TableFile::readRelative(BattleNewIndexScene::kSetupFile));
    if (!setup) {
        engine::log("BattleSubtitleScene: %s does not read", BattleNewIndexScene::kSetupFile);
        // An empty set-up stands in for the unread file, so the controller still gets a dictionary
        // and the scene can go on.
        setup = engine::Dictionary::create();
    }
    // Held in a RefPtr because the scene is not on display yet: this reference keeps it alive
    // while the subtitles run.
    m_pBattle = BattleNewIndexScene::create();
    if (!m_pBattle) return false;
    BattleControllerEx* controller = battleController();
    controller->init(m_pBattle.get(), setup.get(), false);
    controller->setBattleType(kBattleServiceSceneNewIndex);
    return true;
}

const char* BattleSubtitleScene::closingLayoutFor(int targetPlatform, float windowWidth) {
    // Both conditions must hold, and the width must be exactly 960: an iPhone target 1136 wide
    // gets the common layout.
    return targetPlatform == SystemStyle::kIPhone && windowWidth == 960 ? "battle/battle_subtitle_2_1.ccbi"
                                                                        : "battle/battle_subtitle_2.ccbi";
}

bool BattleSubtitleScene::initWithSubtitle2() {
    return initWith(closingLayoutFor(engine::Application::getTargetPlatform(),
                                     engine::Director::sharedDirector()->getWinSize().width),
                    {5, 6, 7}, 2);
}

void BattleSubtitleScene::overBattleSubtitle() {
    if (m_stage == 1) {
        if (m_pBattle)
            engine::Director::sharedDirector()->replaceScene(
                engine::TransitionCrossFade::create(kFade, m_pBattle.get()));
        return;
    }
    // Touch goes off first, so a further tap on the subtitles does not reach them while the change
    // of scene is under way.
    if (m_pSubtitle) m_pSubtitle->setTouchEnabled(false);
    // Comes before the event, so the login controller is set up by the time listeners act on the
    // change of scene.
    loginPort().initLoginEvents();
    GameEventListener::shareGameEventListener()->dispatcherEvent("CHANGE_SCENE_EX", nullptr);
}
