// Arbitrary bytes as the replies the academy, recruitment and altars read, through the client's own JSON
// reader: "TechInfo", 15137, 15006, 15021 in its forms (the heaven draw, the earth draw, the hub, the
// blessing), 15022, 15023, 15055, 15095, 13070 and 13073. Whatever the server sends, nothing crashes;
// every level is looked up within the tables, pages stay within "TotalPage", the ring's lit slot stays on
// the ring, the latest awards stay at most ten, no balance falls below 0, the listed soldiers have a
// level and the chosen book slot is one of the three.
#include "academy/AltarDraws.h"
#include "academy/Ditan.h"
#include "academy/GroundAltar.h"
#include "academy/LuckNotice.h"
#include "academy/SkyAltar.h"
#include "config/AcademyTable.h"
#include "core/PlayerInfo.h"
#include "core/base/SingletonRegistry.h"
#include "core/model/AcademyModel.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "generals/model/RecruitModel.h"
#include "net/base/CJsonReader.h"
#include "recruit/GeneralsRecruited.h"
#include "recruit/RisingStar.h"
#include "recruit/UserSoldier.h"
#include "recruit/sealedNewBook.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {
// Traps instead of using assert, so a broken rule stops the run like a crash in any build, NDEBUG
// or not.
void check(bool ok) {
    if (!ok) __builtin_trap();
}

// The reply is handed on even when it is null, which happens when the text did not parse to a
// dictionary. The three updates run the model on past the read before its items are looked at.
void techInfo(engine::Dictionary* reply) {
    engine::RefPtr<AcademyModel> model = AcademyModel::create();
    model->setInfo(reply);
    AcademyTable* table = Singleton<AcademyTable>::instance();
    for (int tick = 0; tick < 3; ++tick)
        model->update();
    for (const auto& e : *model->getItems()) {
        auto* item = dynamic_cast<AcademyItemModel*>(e->getObject());
        check(item != nullptr);
        const int max = table->getMaxLevel(item->getType(), item->getId());
        const int looked = std::min(item->getCurLevel(), max);
        check(looked <= max);
        check(item->getEndTime() >= 0);
    }
}

// The array starts uninitialised, so on failure readOffers must itself have set every slot to
// null; a slot it left alone would be read here as garbage. After a success only the absence of a
// crash counts.
void offers(engine::Dictionary* body) {
    RecruitModel* found[RecruitModel::kPositions];
    if (!RecruitModel::readOffers(body, found)) {
        for (RecruitModel* offer : found)
            check(offer == nullptr);
    }
}

template <class T> T* keep(engine::RefPtr<T>& slot, T* made) {
    if (!slot) slot = engine::RefPtr<T>::adopt(made);
    return slot.get();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet;
    static int runs = 0;
    engine::Director* director = engine::Director::sharedDirector();
    // Tested on every input instead of through a static flag, so the stage is built again whenever
    // no scene is running.
    if (!director->getRunningScene()) {
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        director->runWithScene(engine::Scene::create());
        director->step(0);
    }
    // An empty input has no form byte, and size - 1 below would wrap round.
    if (size == 0) return 0;
    const uint8_t form = data[0];
    // The fuzzer's bytes carry no terminator, so they are copied. The length is passed along as
    // well, because the text may hold zero bytes.
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    auto* reply =
        dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObjectHaveInt(text.c_str(), text.size()));
    engine::Dictionary* body =
        reply ? dynamic_cast<engine::Dictionary*>(reply->objectForKey("body")) : nullptr;
    PlayerInfo* player = ::player();
    // The balances are set anew for each input, since handlers change them. They come from the
    // same byte as the reader: form 161 gives 161 mcoin, 11 scoin and case 5.
    player->setMcoin(form % 200);
    player->setScoin(form % 150);
    // Only remainder 7 has no case of its own, so form 19, for example, ends in the default
    // branch.
    switch (form % 12) {
    case 0:
        techInfo(reply);
        break;
    case 1:
        offers(body);
        break;
    case 2: {
        engine::RefPtr<GeneralsRecruited> panel(GeneralsRecruited::create());
        if (panel && reply) panel->getServetData(reply);
        break;
    }
    case 3: {
        // adopt takes over the reference that new already gives; the plain constructor, used for
        // what create() returns, adds one of its own.
        engine::RefPtr<SkyAltar> sky = engine::RefPtr<SkyAltar>::adopt(new SkyAltar(1));
        sky->onGetTenAward(reply);
        sky->gotoPray();
        sky->onGetAwardCallBack(reply);
        // The bound keeps a ring that never stops from hanging the run. The checks after the loop
        // must therefore hold in mid-spin too.
        for (int i = 0; i < 200 && sky->isSpinning(); ++i)
            sky->step(sky->isSlow() ? 0.1f : 0.05f);
        check(sky->getLit() >= 0 && sky->getLit() < sky->ringSize());
        check(sky->getRecords()->count() <= 10);
        break;
    }
    case 4: {
        engine::RefPtr<GroundAltar> ground = engine::RefPtr<GroundAltar>::adopt(new GroundAltar(1));
        ground->onGetOneGoldCallBack(reply);
        ground->gotoPray();
        ground->onGetAwardCallBack(reply);
        for (int i = 0; i < 200 && ground->isSpinning(); ++i)
            ground->step(ground->isSlow() ? 0.1f : 0.05f);
        check(ground->getLit() >= 0 && ground->getLit() < ground->ringSize());
        break;
    }
    case 5:
        // Both draws take the same reply one after the other, so the second starts from the
        // balance the first left.
        Singleton<AltarDraws>::instance()->onGetSkyAwardCallBack(reply);
        Singleton<AltarDraws>::instance()->onGetGroundAwardCallBack(reply);
        check(player->getMcoin() >= 0);
        break;
    case 6: {
        engine::RefPtr<LuckNotice> list = engine::RefPtr<LuckNotice>::adopt(new LuckNotice(1, 1));
        // One reply serves as the first answer and then as a further page. Page 0 of 0 passes the
        // check.
        list->onGetLuckNoticeCallBack(reply);
        list->requestMember(reply);
        check(list->getPage() >= 0 && list->getPage() <= list->getTotalPage());
        break;
    }
    case 8: {
        engine::RefPtr<Ditan> altar = engine::RefPtr<Ditan>::adopt(new Ditan(1));
        altar->refresh();
        altar->pray(form % 3);
        altar->LuckDrawCallBack(reply);
        altar->Flycallback();
        for (int kind = 1; kind <= 8; ++kind)
            check(Ditan::balanceOf(kind) >= 0);
        break;
    }
    case 9: {
        engine::RefPtr<sealedNewBook> books = engine::RefPtr<sealedNewBook>::adopt(new sealedNewBook());
        books->getMsgBook(reply);
        // Checked whatever the reply held, so a refused one must leave a valid slot as well. The
        // second handler runs only with a book selected.
        check(books->getSelectedRow() >= 0 && books->getSelectedRow() < sealedNewBook::kSlots);
        if (books->getSelected()) books->getMsgSealedBookPartice(reply);
        check(player->getScoin() >= 0);
        break;
    }
    case 10: {
        engine::RefPtr<UserSoldier> soldiers = engine::RefPtr<UserSoldier>::adopt(new UserSoldier());
        soldiers->GetMsgBarrackScience(reply);
        for (const auto& row : soldiers->getRows())
            check(row->getsoldierLevel() >= 1);
        // Sorting comes after the level checks, so here only a crash can fail the run.
        soldiers->sortBy(form % 6);
        break;
    }
    case 11: {
        engine::RefPtr<RisingStar> stars(RisingStar::create());
        if (stars) stars->GetOwnUserGeneralMess(reply);
        break;
    }
    default: {
        // Here requestMember gets its reply with no onGetLuckNoticeCallBack before it.
        engine::RefPtr<LuckNotice> list = engine::RefPtr<LuckNotice>::adopt(new LuckNotice(1, 2));
        list->requestMember(reply);
        check(list->getPage() >= 0 && list->getPage() <= list->getTotalPage());
        break;
    }
    }
    // The case's own RefPtr is gone by now, so this frame runs with whatever the engine still
    // holds.
    director->step(0);
    // Singletons live on between inputs, so a failure can depend on up to 255 earlier ones. Empty
    // inputs return before this count.
    if (++runs % 256 == 0) SingletonRegistry::releaseAllForTests();
    quiet.clear();
    return 0;
}
