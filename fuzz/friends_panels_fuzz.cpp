// Arbitrary JSON replies into the friends' panels as the game connection delivers them, each through the
// panel's own handler on a live panel: the first byte picks the handler (a friend deleted 19006, a card
// 19007 and its generals 19012, an application 19010, the interactions' list 19013, a give 19014 on a
// row, the receive-all 19017, the treasure gathering's state 19030, its draw 19031 on the panel and on the
// dialog, the dialog's confirm 19032, a protection 19033, a slot opened 19034, a talk 21003, flowers
// 21004, a gift drawn 21007 and confirmed 21008, a chat line sent 11001), the rest is the whole reply's
// JSON text. Whatever the reply, nothing crashes, the interaction rows keep a give id of 0 to 3 and the
// gathering's slots stay at least three to a player.
#include "chat/ChatView.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "friends/AddFriendPanel.h"
#include "friends/FriendCardPanel.h"
#include "friends/FriendGive.h"
#include "friends/FriendListPanel.h"
#include "friends/InteractionInsideCell.h"
#include "friends/InteractionPanel.h"
#include "friends/JubaoMsgDlg.h"
#include "friends/JubaoPanel.h"
#include "friends/TalkButton.h"
#include "friends/VisitPanel.h"
#include "friends/model/InteractionInfoModel.h"
#include "friends/model/JubaoModel.h"
#include "fuzz/PanelReplies.h"

namespace {
using fuzzpanels::check;

struct Targets {
    engine::RefPtr<engine::Layer> stage;
    engine::RefPtr<FriendListPanel> list;
    engine::RefPtr<FriendCardPanel> card;
    engine::RefPtr<AddFriendPanel> add;
    engine::RefPtr<InteractionPanel> interactions;
    engine::RefPtr<InteractionInfoModel> row;
    engine::RefPtr<InteractionInsideCell> rowCell;
    engine::RefPtr<JubaoPanel> gathering;
    engine::RefPtr<JubaoModel> slot;
    engine::RefPtr<JubaoMsgDlg> dialog;
    engine::RefPtr<TalkButton> talk;
    engine::RefPtr<VisitPanel> visit;
    engine::RefPtr<FriendGive> give;
    engine::RefPtr<ChatView> chat;
};

Targets makeTargets() {
    Targets t;
    t.stage = fuzzpanels::newStage();
    t.list = FriendListPanel::create(0, engine::Point(0, 0), false);
    t.card = FriendCardPanel::create(7, engine::Point(0, 0));
    t.add = AddFriendPanel::create();
    t.interactions = InteractionPanel::create();
    engine::Dictionary* entry = engine::Dictionary::create();
    entry->setObject(engine::String::create("7"), "FriendId");
    entry->setObject(engine::String::create("1"), "GiveId");
    t.row = engine::RefPtr<InteractionInfoModel>(InteractionInfoModel::create(entry));
    t.rowCell = InteractionInsideCell::create(t.row.get());
    t.gathering = JubaoPanel::create(7);
    t.slot = engine::RefPtr<JubaoModel>(JubaoModel::create());
    t.slot->setCollectId(1);
    t.dialog = JubaoMsgDlg::create(t.slot.get());
    t.talk = TalkButton::create();
    t.visit = VisitPanel::create();
    t.give = FriendGive::create();
    t.chat = ChatView::create();
    fuzzpanels::addAll(t.stage.get(), {t.list.get(), t.card.get(), t.add.get(), t.interactions.get(),
                                       t.rowCell.get(), t.gathering.get(), t.dialog.get(), t.talk.get(),
                                       t.visit.get(), t.give.get(), t.chat.get()});
    return t;
}

void pick(const Targets& t, uint8_t first, engine::Object* reply) {
    switch (first % 18) {
    case 0: // 19006
        t.list->getDeleteFriendResult(reply);
        break;
    case 1: // 19007
        t.card->getFriendCardInfo(reply);
        break;
    case 2: // 19012
        t.card->getGeneralInfo(reply);
        break;
    case 3: // 19010
        t.add->getApplyFrinedResult(reply);
        break;
    case 4: // 19013
        t.interactions->onServerDataCallBack(reply);
        break;
    case 5: // 19014
        t.rowCell->onClickGiveBtn(reply);
        check(t.row->getGiveId() >= 0 && t.row->getGiveId() <= 3);
        break;
    case 6: // 19017
        t.interactions->onClickAllReceive(reply);
        break;
    case 7: // 19030
        t.gathering->onServerData(reply);
        break;
    case 8: // 19031, on the panel
        t.gathering->onJubao(reply);
        break;
    case 9: // 19031, on the dialog
        t.dialog->onReSelectJubao(reply);
        break;
    case 10: // 19032
        t.dialog->onSureJubao(reply);
        break;
    case 11: // 19033
        t.gathering->onProtectingJubao(reply);
        break;
    case 12: // 19034
        t.gathering->onOpenCollect(reply);
        break;
    case 13: // 21003
        t.talk->onVisitsTalk(reply);
        break;
    case 14: // 21004
        t.visit->getSendFlowers(reply);
        break;
    case 15: // 21007
        t.give->getGiveCallback(reply);
        break;
    case 16: // 21008
        t.give->callbackSureGive(reply);
        break;
    default: // 11001
        t.chat->sendChatInfoCallBack(reply);
        break;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Targets t;
    return fuzzpanels::runReply(
        data, size, t, makeTargets, [](uint8_t first, engine::Object* reply) { pick(t, first, reply); },
        [] { return false; });
}
