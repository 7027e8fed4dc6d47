// The least forms of the neighbouring classes, as the server connections use them.
#include "chat/ChatController.h"
#include "chat/ChatGlobal.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "login/GameController.h"
#include "net/CAsyncSocket.h"
#include "net/CitySocket.h"
#include "net/base/JsonNull.h"
#include "resources/LanguageManager.h"
#include "support/NetTest.h"
#include "ui/LoadingView.h"

#include <gtest/gtest.h>

using engine::Dictionary;

namespace {
// Converted to int so that the counts compare with plain literals without mixing signed and
// unsigned.
int tipCount() {
    return static_cast<int>(runningToasts().size());
}
} // namespace

class NetNeighboursTest : public NetTest {};

TEST_F(NetNeighboursTest, ServerMessageTextIsTheFirstEntry) {
    LanguageManager* lang = texts();
    EXPECT_STREQ(lang->getMessageByServerMsg(nullptr, nullptr, nullptr), "");
    EXPECT_STREQ(lang->getMessageByServerMsg(Dictionary::create(), nullptr, nullptr), "");
    Dictionary* m = Dictionary::create();
    // A JSON null as the entry's value yields key and "null" joined by a colon. The entry added
    // second has no influence on the result.
    m->setObject(JsonNull::Null(), "1001");
    m->setObject(engine::String::create("second"), "1002");
    EXPECT_STREQ(lang->getMessageByServerMsg(m, nullptr, nullptr), "1001:null");
    Dictionary* t = Dictionary::create();
    t->setObject(engine::String::create("{S0} has {S1}, {S0}!"), "7");
    // Names and values are paired by position. {S0} is replaced at both places by "Liu", while
    // {S1} has no value at index 1 and stays in the text as it is.
    engine::Array* names = engine::Array::createWithObjects(engine::String::create("{S0}"),
                                                            engine::String::create("{S1}"), nullptr);
    engine::Array* values = engine::Array::createWithObjects(engine::String::create("Liu"), nullptr);
    EXPECT_STREQ(lang->getMessageByServerMsg(t, names, values), "Liu has {S1}, Liu!");
}

TEST_F(NetNeighboursTest, ToastShowsOnTheRunningSceneUntilItsFadeTimeIsOver) {
    // An empty text creates no toast at all, which the message printing further down relies on.
    CustomTip::showTip("", engine::Point(1, 1), 1.0f, 0);
    EXPECT_EQ(tipCount(), 0);
    CustomTip::showTip("hello", engine::Point(1, 1), 1.0f, 0);
    ASSERT_EQ(tipCount(), 1);
    stepFrames(1, 0);
    // 25 steps of 0.1 s reach 2.5 s, just short of the end; the next step arrives at 2.6 s and
    // takes the toast away.
    stepFrames(25, 0.1f); // visible for 1.5 s, then the fade of 1 s: gone at 2.51 s
    EXPECT_EQ(tipCount(), 1);
    stepFrames(1, 0.1f);
    EXPECT_EQ(tipCount(), 0);
}

TEST_F(NetNeighboursTest, PrintMessageByServerMsgShowsTheReplyMessage) {
    Dictionary* reply = Dictionary::create();
    Dictionary* message = Dictionary::create();
    message->setObject(engine::String::create("refused"), "9");
    // The text sits one level down, in a dictionary under "message", keyed by its message number.
    reply->setObject(message, "message");
    texts()->printMessageByServerMsg(reply);
    EXPECT_EQ(tipCount(), 1);
    texts()->printMessageByServerMsg(Dictionary::create());
    EXPECT_EQ(tipCount(), 1); // no message, empty text, no toast
}

TEST_F(NetNeighboursTest, LoadingViewPutsItsSpinnerOnTheSceneWhileShown) {
    LoadingView* view = Singleton<LoadingView>::instance();
    EXPECT_FALSE(view->loadingIsShow());
    EXPECT_TRUE(view->showLoading());
    ASSERT_NE(view->getSpinner(), nullptr);
    EXPECT_EQ(view->getSpinner()->getParent(), engine::Director::sharedDirector()->getRunningScene());
    view->closeLoading();
    EXPECT_FALSE(view->loadingIsShow());
    // Out of the scene, kept for the next showing.
    ASSERT_NE(view->getSpinner(), nullptr);
    // closeLoading detaches the spinner without destroying it, so a null parent is expected
    // together with a non-null spinner.
    EXPECT_EQ(view->getSpinner()->getParent(), nullptr);
    view->closeLoading(); // harmless
}

TEST_F(NetNeighboursTest, ConnectionErrorCutsBothConnectionsAndRecordsItsText) {
    ReplyProbe probe;
    ASSERT_NE(loginGame(probe), nullptr);
    CAsyncSocket::GetInstance()->login(&probe, callfuncO_selector(ReplyProbe::onReply));
    // Both logins answer to the same probe, so the second reply means that both connections are up
    // and there is something to cut.
    ASSERT_TRUE(pumpUntil([&] { return probe.replies.size() == 2; }));
    // Switched on first; otherwise the isPantOn check after the error would hold even if nothing
    // had been stopped.
    Singleton<CitySocket>::instance()->openPant();
    GameController* controller = Singleton<GameController>::instance();
    controller->showSystemConnentError(7, nullptr);
    EXPECT_FALSE(Singleton<CitySocket>::instance()->checkConnect());
    EXPECT_FALSE(Singleton<CitySocket>::instance()->isPantOn());
    EXPECT_FALSE(CAsyncSocket::GetInstance()->checkConnect());
    EXPECT_EQ(controller->getLastConnentErrorText(), "serverConnectTimeOut");
    EXPECT_STREQ(GameController::connentErrorTextKey(2), "serverDisconnect");
    // A code with no text of its own falls back to this general key.
    EXPECT_STREQ(GameController::connentErrorTextKey(99), "connentErroeLabel");
    // Set to a failure beforehand, so that kNetOk afterwards can only come from the error call
    // resetting it.
    global()->setNetState(Global::kNetConnectFailed);
    controller->showSystemConnentError(1, nullptr);
    EXPECT_EQ(global()->getNetState(), Global::kNetOk);
}

TEST_F(NetNeighboursTest, PlayerCurrencySettersAnnounceAndTheBattleResultIsStored) {
    // The probe counts announcements: one setGold call must give exactly one reply.
    ReplyProbe gold;
    GameEventListener::shareGameEventListener()->addEventListener(
        &gold, callfuncO_selector(ReplyProbe::onReply), "BROADCAST_PLAYER_GOLD_CHANGE", nullptr);
    PlayerInfo* player = ::player();
    player->setGold(12);
    EXPECT_EQ(player->getGold(), 12);
    EXPECT_EQ(gold.replies.size(), 1u);
    // The probe lives on this stack frame, so its registration is taken back before the frame
    // ends.
    GameEventListener::shareGameEventListener()->removeEventListener(&gold, "BROADCAST_PLAYER_GOLD_CHANGE");

    Dictionary* result = Dictionary::create();
    result->setObject(engine::Integer::create(2), "Star");
    player->writeBattleInfo(result);
    // The dictionary is stored as indented JSON text, with the boxed integer written as a bare
    // number and not in quotes.
    EXPECT_EQ(player->getBattleInfo(), "{\n\t\"Star\":\t2\n}");
    engine::UserDefault::resetShared(); // read back from the flushed file
    EXPECT_EQ(player->getBattleInfo(), "{\n\t\"Star\":\t2\n}");
    player->clearBattleInfo();
    EXPECT_EQ(player->getBattleInfo(), "");
}

TEST_F(NetNeighboursTest, ScreenCentreIsHalfTheWindow) {
    // The local variable hides the function of the same name, which is why the call needs the
    // leading ::.
    Global* global = ::global();
    // Half of 1136 by 640 is 568 by 320.
    global->setCurWinSize(engine::Size(1136, 640));
    EXPECT_EQ(global->getScreenCenter(), engine::Point(568, 320));
}
