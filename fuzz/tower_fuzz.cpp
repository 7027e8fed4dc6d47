// Arbitrary JSON into the tower's readers as the connections deliver them: the first byte picks the
// reader (the hero tower's run 91051, the timed war's 91016 and its start push "219", the siege's list
// 91018, the team instances' 91012 and partners 91013, the hero tower's fight result with its boxes; a
// first byte of 0xf8 or more: the legion boss's tiers 15085), the rest is the whole reply's JSON text.
// Whatever the reply, nothing crashes, the automatic box pick stays inside the boxes, the legion boss
// lists at most three tiers and the panels' lists never point past what they hold.
#include "boss/LegionBoss.h"
#include "core/PlayerInfo.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "net/base/CJsonReader.h"
#include "tower/HeroTowerBonusPanel.h"
#include "tower/HeroTowerPanel.h"
#include "tower/HeroTowerResultPanel.h"
#include "tower/LimitTimeWarView.h"
#include "tower/MushoudenController.h"
#include "tower/SiegeAttack.h"
#include "tower/model/SelectPartnerInfo.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
void check(bool ok) {
    if (!ok) __builtin_trap();
}

struct Targets {
    engine::RefPtr<engine::Layer> stage;
    engine::RefPtr<HeroTowerPanel> tower;
    engine::RefPtr<LimitTimeWarView> war;
    engine::RefPtr<SiegeAttack> siege;
};

Targets makeTargets() {
    Targets t;
    engine::Director* director = engine::Director::sharedDirector();
    if (!director->getRunningScene()) {
        director->runWithScene(engine::Scene::create());
        director->step(0);
    }
    t.stage = engine::Layer::create();
    director->getRunningScene()->addChild(t.stage.get());
    t.tower = HeroTowerPanel::create();
    t.war = LimitTimeWarView::create();
    t.siege = SiegeAttack::create();
    check(t.tower && t.war && t.siege);
    for (BaseView* panel : {static_cast<BaseView*>(t.tower.get()), static_cast<BaseView*>(t.war.get()),
                            static_cast<BaseView*>(t.siege.get())})
        t.stage->addChild(panel);
    return t;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet;
    static bool ready = false;
    static Targets t;
    static int runs = 0;
    if (!ready) {
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        player()->setLevel(20);
        ready = true;
    }
    if (!t.tower) t = makeTargets();
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    engine::RefPtr<engine::Object> reply(CJsonReader::CJsonToObjectHaveInt(text.c_str(), text.size()));
    auto* dict = dynamic_cast<engine::Dictionary*>(reply.get());
    MushoudenController* keeper = Singleton<MushoudenController>::instance();
    if (data[0] >= 0xf8) {
        engine::RefPtr<LegionBoss> boss(LegionBoss::create(nullptr));
        if (boss) {
            t.stage->addChild(boss.get());
            boss->onGetBossAwardCallBack(reply.get());
            check(!boss->getTiers() || boss->getTiers()->count() <= 3);
            for (int row = -1; row <= 3; ++row)
                for (int slot = -1; slot <= 4; ++slot)
                    boss->getAwardinfo(row, slot);
            boss->removeFromParentAndCleanup(true);
        }
    } else {
        switch (data[0] % 8) {
        case 0: // 91051, and 91053 shaped like it
            t.tower->onUpdataView(reply.get());
            check(t.tower->getCellContainer() == nullptr ||
                  t.tower->getCellContainer()->getChildrenCount() <= 3);
            break;
        case 1: // 91016
            t.war->onMsgGetInfo(reply.get());
            break;
        case 2: // push "219"
            t.war->onPushStartFight(reply.get());
            break;
        case 3: // 91018
            t.siege->onSnatchModelCallBack(reply.get());
            check(t.siege->getSelected() >= 0);
            check(t.siege->getOpponents()->count() == 0 ||
                  static_cast<unsigned>(t.siege->getSelected()) < t.siege->getOpponents()->count());
            break;
        case 4: // 91012
            keeper->setMushoudenViewInfo(reply.get());
            for (int d = 0; d <= 4; ++d)
                check(keeper->getMushoudenViewInfo(d) != nullptr);
            break;
        case 5: // 91013
            keeper->setSelectPartnerViewInfo(reply.get());
            check(keeper->getSelectPartnerViewInfo() && keeper->getSelectPartnerViewInfo()->m_partners);
            break;
        default: { // the hero tower's fight result, its boxes picked at random after their time
            HeroTowerResultPanel* result = HeroTowerResultPanel::create(dict);
            if (!result) break;
            engine::RefPtr<HeroTowerResultPanel> hold(result);
            t.stage->addChild(result);
            if (engine::Array* boxes = result->getBoxRewards()) {
                engine::RefPtr<HeroTowerBonusPanel> picker(HeroTowerBonusPanel::create(boxes));
                if (picker) {
                    for (int draw : {0, 1, 2, 3, -1, static_cast<int>(data[0])}) {
                        const int at = picker->pickIndex(draw);
                        check(at == -1 || (at >= 0 && at < picker->getBoxNum()));
                    }
                    t.stage->addChild(picker.get());
                    picker->autoOpenBox(0);
                    picker->removeFromParentAndCleanup(true);
                }
            }
            result->removeFromParentAndCleanup(true);
            break;
        }
        }
    }
    engine::Director::sharedDirector()->step(1.0f / 60);
    if (++runs % 512 == 0) {
        t.stage->removeFromParentAndCleanup(true);
        t = makeTargets();
    }
    quiet.clear();
    engine::AutoreleasePool::current().drain();
    return 0;
}
