// Arbitrary JSON replies into the tower and boss rooms' remaining readers as the connections deliver
// them: the first byte picks the reader (the team instance's attempts reset 91014 and its battle set-up
// 95001, the siege's raid purchase 91031, the hero tower's bonus purchase 91052, its continue or restart
// 91054 from the result and from the continue panel, the timed war's battle set-up 97001 from the war and
// from its finish), the rest is the whole reply's JSON text. A set-up that the server accepted starts
// the battle's scene change; the run goes back to its own scene after it. Whatever the reply, nothing
// crashes and the siege's choice stays inside its opponents.
#include "core/PlayerInfo.h"
#include "engine/Dictionary.h"
#include "fuzz/PanelReplies.h"
#include "tower/BuyBuffPanel.h"
#include "tower/ContinuePanel.h"
#include "tower/HeroTowerResultPanel.h"
#include "tower/LimitTimeFinish.h"
#include "tower/LimitTimeWarView.h"
#include "tower/MushoudenView.h"
#include "tower/SelectPartnerView.h"
#include "tower/SiegeAttack.h"

namespace {
using fuzzpanels::check;

engine::Dictionary* jsonOf(const char* text) {
    return dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObjectHaveInt(text));
}

struct Targets {
    engine::RefPtr<engine::Scene> scene;
    engine::RefPtr<engine::Layer> stage;
    engine::RefPtr<MushoudenView> instances;
    engine::RefPtr<SelectPartnerView> partners;
    engine::RefPtr<SiegeAttack> siege;
    engine::RefPtr<BuyBuffPanel> buffs;
    engine::RefPtr<HeroTowerResultPanel> result;
    engine::RefPtr<ContinuePanel> proceed;
    engine::RefPtr<LimitTimeWarView> war;
    engine::RefPtr<LimitTimeFinish> finish;
};

Targets makeTargets() {
    player()->setLevel(40);
    Targets t;
    // A scene of the run's own, so that a battle's scene change shows.
    engine::Director* director = engine::Director::sharedDirector();
    // A battle's cross-fade paints both scenes in software at the window's pixel size, which cost most
    // of an input; the readers never look at pixels, so the pictures are a sixteenth of a point wide.
    director->setContentScaleFactor(1.0f / 16);
    if (director->getRunningScene())
        director->replaceScene(engine::Scene::create());
    else
        director->runWithScene(engine::Scene::create());
    director->step(0);
    t.scene = director->getRunningScene();
    t.stage = fuzzpanels::newStage();
    t.instances = MushoudenView::create(1);
    t.partners = SelectPartnerView::create();
    t.siege = SiegeAttack::create();
    t.buffs = BuyBuffPanel::create(jsonOf(R"({"1":{"BuffId":"1","Score":"10"}})"), 100, false);
    t.result = HeroTowerResultPanel::create(jsonOf(R"({"flag":1,"body":{"Result":"0","Floor":"3"}})"));
    t.proceed = ContinuePanel::create(jsonOf(R"({"Gold":"10"})"), true, false);
    t.war = LimitTimeWarView::create();
    t.finish = LimitTimeFinish::create();
    fuzzpanels::addAll(t.stage.get(), {t.instances.get(), t.partners.get(), t.siege.get(), t.buffs.get(),
                                       t.result.get(), t.proceed.get(), t.war.get(), t.finish.get()});
    return t;
}

void pick(const Targets& t, uint8_t first, engine::Object* reply) {
    switch (first % 9) {
    case 0: // 91014
        t.instances->onMsgBuyTeamCount(reply);
        break;
    case 1: // 95001
        t.partners->onGetPVMinfo(reply);
        break;
    case 2: // 91031
        t.siege->addSiegeNumCallBack(reply);
        check(t.siege->getSelected() >= 0);
        break;
    case 3: // 91052
        t.buffs->onTouchBuy(reply);
        break;
    case 4: // 91054, from the result
        t.result->onTouchContinue(reply);
        break;
    case 5: // 91054, continue
        t.proceed->onTouchContinue(reply);
        break;
    case 6: // 91054, restart
        t.proceed->onTouchReStart(reply);
        break;
    case 7: // 97001, from the war
        t.war->onReceiveEnterBattle(reply);
        break;
    default: // 97001, from the finish
        t.finish->onReceiveEnterBattle(reply);
        break;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Targets t;
    // A battle's scene change started: back to the run's own scene, as after the battle.
    return fuzzpanels::runReply(
        data, size, t, makeTargets, [](uint8_t first, engine::Object* reply) { pick(t, first, reply); },
        [] { return engine::Director::sharedDirector()->getRunningScene() != t.scene.get(); });
}
