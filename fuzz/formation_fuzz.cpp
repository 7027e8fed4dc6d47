// Arbitrary JSON into the formation window and the assist page, as the game server's replies reach them.
// The first byte picks the form: 0 a 15101 body into the formation page (then its first three rows
// tapped, each move undone since no server answers), 1 a 15140 body into the assist page, 2 a 15141 and
// 3 a 15142 "Assist_Column" into it, 4 a 15100 roster into the assist general choice, 5 a 15103 reply
// into the soldier assignment panel, 6 a 15055 body into the science tree (then on each tab the first
// position's upgrade window opened and the same input given to it as its 15056 reply, which the window
// merges and hands back to the tree). Whatever the input, nothing crashes; the position pool holds each
// position's own index or -1, a taken position has one bar, the assist records sit under their own ids
// 101-105, a tap that cannot be sent leaves the formation as it was, a tab lists at most its own grid's
// records, an upgrade window at or past its maximum level only closes, a closed window lets the next
// one open, and the toasts it shows leave the scene within the frames of their life.
#include "fuzz/FormInput.h"

#include "barracks/AdjustSoldier.h"
#include "barracks/AssistChange.h"
#include "barracks/AssistFight.h"
#include "barracks/BarracksController.h"
#include "barracks/BarracksNewScience.h"
#include "barracks/BarracksUpWindow.h"
#include "barracks/EmbattleView.h"
#include "barracks/GeneralBar.h"
#include "barracks/model/AssistInfo.h"
#include "core/model/GeneralModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "generals/model/GeneralListModel.h"
#include "net/base/CJsonReader.h"
#include "net/base/ReplyNumber.h"
#include "widgets/XButton.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {
void check(bool ok) {
    if (!ok) __builtin_trap();
}

engine::Dictionary* reply(engine::Object* body) {
    engine::Dictionary* d = engine::Dictionary::create();
    d->setObject(engine::Integer::create(1), "flag");
    if (body) d->setObject(body, "body");
    return d;
}

struct Kept {
    int id, state, position, taken, type;
};

std::vector<Kept> keep(EmbattleView* view) {
    std::vector<Kept> out;
    for (engine::Object* item : *view->getRows())
        if (auto* g = dynamic_cast<GeneralModel*>(item))
            out.push_back({g->getGeneralId(), g->getGeneralState(), g->getpoIndex(), g->getTakeNum(),
                           g->getTakeType()});
    return out;
}

void checkBoard(EmbattleView* view) {
    for (int i = 0; i < EmbattleView::kPositions; ++i) {
        const int v = view->getPool(i);
        check(v == i || v == -1);
        if (v == -1) check(view->getGeneralIndexIdFromPosID(i + 1) >= 0);
    }
    int bars = 0;
    for (int row = 0; row < static_cast<int>(view->getRows()->count()); ++row)
        if (view->getBarOfRow(row)) ++bars;
    check(bars <= EmbattleView::kPositions);
}
// A toast's whole life (its rise, hold and fade) fits in these frames.
constexpr int kToastFrames = 8;
constexpr float kToastFrameSeconds = 0.5f;

struct Pages {
    engine::RefPtr<EmbattleView> view;
    engine::RefPtr<AssistFight> assist;
    engine::RefPtr<AdjustSoldier> soldiers;
    engine::RefPtr<BarracksNewScience> science;
};

BarracksUpWindow* upWindowOf(BarracksNewScience* tree) {
    for (engine::Object* child : *tree->getChildren())
        if (auto* window = dynamic_cast<BarracksUpWindow*>(child)) return window;
    return nullptr;
}

// The tree's lists, the window on each tab's first position and its upgrade reply.
void scienceRun(BarracksNewScience* tree, engine::Object* parsed) {
    tree->getMsgBarrackScience(reply(parsed));
    BarracksController* hub = Singleton<BarracksController>::instance();
    for (int tab = 1; tab <= BarracksNewScience::kTabs; ++tab) {
        tree->selectTab(tab);
        engine::Array* list = tree->getList(tab);
        check(list && list->count() <= BarracksNewScience::listIdsOf(tab).size());
        for (engine::Object* item : *list)
            check(dynamic_cast<engine::Dictionary*>(item) != nullptr);
        if (!tree->openUpdataWindow(0, 0)) {
            check(upWindowOf(tree) == nullptr);
            continue;
        }
        BarracksUpWindow* window = upWindowOf(tree);
        check(window && !hub->getCanOpenUpWindow());
        window->getMsgBarrackUpGrage(reply(parsed));
        engine::Dictionary* record = window->getRecord();
        const long long level = ReplyNumber::intOf(record, "Lv");
        const long long most = ReplyNumber::intOf(record, "MaxLv");
        if (level + 1 > most) check(window->inCloseMode());
        if (XButton* button = window->getButton())
            if (button->isVisible()) check(ReplyNumber::intOf(record, "Bright") == 1);
        window->closeWindow();
        check(upWindowOf(tree) == nullptr && hub->getCanOpenUpWindow());
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quietOnSampleAssets();
    engine::Director::sharedDirector()->runWithScene(engine::Scene::create());
    engine::Director::sharedDirector()->step(0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet; // malformed input logs on every run
    static Pages kept;
    static int runs = 0;
    FormInput input;
    if (!readFormInput(data, size, 7, input)) return 0;
    const int form = input.form;
    engine::Object* parsed = input.parsed;
    auto* dict = dynamic_cast<engine::Dictionary*>(parsed);
    GeneralListModel* roster = Singleton<GeneralListModel>::instance();
    switch (form) {
    case 0: {
        // One page for many inputs: each body rebuilds its formation.
        engine::RefPtr<EmbattleView>& view = kept.view;
        if (!view) view = engine::RefPtr<EmbattleView>::adopt(new EmbattleView(1));
        view->GeneralMessByEmbattle(reply(parsed));
        checkBoard(view.get());
        const int rows = static_cast<int>(view->getRows()->count());
        for (int row = 0; row < rows && row < 3; ++row) {
            const std::vector<Kept> before = keep(view.get());
            view->TableListCellWithSelected(row);
            const std::vector<Kept> after = keep(view.get());
            check(before.size() == after.size());
            for (std::size_t i = 0; i < before.size(); ++i) {
                check(before[i].id == after[i].id && before[i].state == after[i].state);
                check(before[i].position == after[i].position && before[i].taken == after[i].taken);
            }
            checkBoard(view.get());
        }
        break;
    }
    case 1:
    case 2:
    case 3: {
        engine::RefPtr<AssistFight>& page = kept.assist;
        if (!page) page = engine::RefPtr<AssistFight>::adopt(new AssistFight(1));
        if (form == 1)
            page->onAssistInfoCallBack(reply(parsed));
        else {
            engine::Dictionary* body = engine::Dictionary::create();
            if (parsed) body->setObject(parsed, "Assist_Column");
            if (form == 2)
                page->onActivateAssistCallBack(reply(body));
            else
                page->getXilianCallBack(reply(body));
        }
        for (engine::DictElement* e : *page->getColumns()) {
            auto* record = dynamic_cast<AssistInfo*>(e->getObject());
            check(record && record->getCfgAssistId() == e->getIntKey());
            check(e->getIntKey() >= AssistFight::kFirstColumn &&
                  e->getIntKey() < AssistFight::kFirstColumn + AssistFight::kColumns);
        }
        check(page->getSelectedId() >= AssistFight::kFirstColumn &&
              page->getSelectedId() < AssistFight::kFirstColumn + AssistFight::kColumns);
        break;
    }
    case 4: {
        if (dict) roster->updateGeneralListInfo(dynamic_cast<engine::Array*>(dict->objectForKey("Generals")));
        engine::RefPtr<AssistInfo> column(AssistInfo::create(dict));
        engine::RefPtr<AssistChange> choice =
            engine::RefPtr<AssistChange>::adopt(new AssistChange(1, column.get()));
        engine::RefPtr<engine::Array> candidates(choice->candidates());
        check(choice->getCurrentIndex() >= 0);
        check(!candidates || candidates->count() == 0 ||
              choice->getCurrentIndex() < static_cast<int>(candidates->count()));
        check(!(choice->getChooseButton() && choice->getCancelButton()));
        break;
    }
    case 5: {
        engine::RefPtr<AdjustSoldier>& panel = kept.soldiers;
        if (!panel) panel = engine::RefPtr<AdjustSoldier>::adopt(new AdjustSoldier(101, 1));
        panel->onChangeSoldierTypeCallBack(reply(parsed));
        for (const std::string& prop : panel->getPropTexts())
            check(prop.size() < 64);
        check(Singleton<BarracksController>::instance()->getNewRetainSoldieSum() >= 0);
        break;
    }
    case 6: {
        engine::RefPtr<BarracksNewScience>& tree = kept.science;
        if (!tree) tree = engine::RefPtr<BarracksNewScience>::adopt(new BarracksNewScience());
        scienceRun(tree.get(), parsed);
        break;
    }
    default:
        break;
    }
    if (roster->getGeneralSum() > 64) roster->updateGeneralListInfo(nullptr);
    // New pages now and then: what they gather input after input (about 1.4 KB each) slowed a run to a
    // third of its pace by half a million inputs.
    if (++runs % 512 == 0) kept = Pages();
    // A refused tap toasts, and a toast leaves the scene only when its actions end: the frames the game
    // would run meanwhile (with none, thousands piled up in the scene and the action manager).
    engine::Director* director = engine::Director::sharedDirector();
    for (int frame = 0; frame < kToastFrames && director->getRunningScene()->getChildrenCount() > 0; ++frame)
        director->step(kToastFrameSeconds);
    check(director->getRunningScene()->getChildrenCount() == 0);
    engine::AutoreleasePool::current().drain();
    quiet.clear();
    return 0;
}
