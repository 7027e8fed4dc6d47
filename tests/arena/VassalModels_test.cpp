// The vassal records: a defeated player's holder and protection, a vassal's tribute, and missing keys.
#include "arena/model/DefeatedModel.h"
#include "arena/model/MyVassalModel.h"

#include "engine/Dictionary.h"
#include "net/base/CJsonReader.h"
#include "support/CoreTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class VassalModelsTest : public CoreTest {};

// Gives null when the text does not yield a dictionary, for instance when its top level is an
// array.
Dictionary* json(const char* text) {
    return dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(text));
}

// The edge lies between 1 and 2: ids 0 and 1 both count as no holder. getIsFree answers 1 for a
// held player and 0 for one without a holder, so read it by these values.
TEST_F(VassalModelsTest, AHolderIdAboveOneMeansTheDefeatedPlayerIsHeld) {
    const std::pair<const char*, int> cases[] = {{"0", 0}, {"1", 0}, {"2", 1}, {"90210", 1}};
    for (const auto& [holder, held] : cases) {
        const std::string text = std::string(R"({"HolderId":")") + holder + R"("})";
        RefPtr<DefeatedModel> model(DefeatedModel::create(json(text.c_str())));
        EXPECT_EQ(model->getIsFree(), held) << holder;
        // The text has HolderId as its only key, so the holder's server keeps its default of 0.
        EXPECT_EQ(model->gethServerId(), 0);
    }
}

// Numbers come as quoted strings and are read as integers. Some getters do not share their key's
// name: Power is read through getPeerVipLevel, ProtectRestTime through getProtectHoldTime and
// HolderId through gethUserId.
TEST_F(VassalModelsTest, ADefeatedPlayerReadsEveryKey) {
    RefPtr<DefeatedModel> model(DefeatedModel::create(json(
        R"({"PeerLevel":"31","PeerName":"Lu Bu","Power":"88000","PeerSID":"3","PeerCamp":"2","PeerUID":"7001",)"
        R"("PeerIcon":"4","ProtectRestTime":"3600","HolderId":"9","HNickName":"Cao Cao"})")));
    EXPECT_EQ(model->getPeerLevel(), 31);
    EXPECT_EQ(model->getPeerName(), "Lu Bu");
    EXPECT_EQ(model->getPeerVipLevel(), 88000) << "the power column";
    EXPECT_EQ(model->getPeerSID(), 3);
    EXPECT_EQ(model->getPeerUID(), 7001);
    EXPECT_EQ(model->getPeerIcon(), 4);
    EXPECT_EQ(model->getProtectHoldTime(), 3600);
    EXPECT_EQ(model->gethUserId(), 9);
    EXPECT_EQ(model->gethNickName(), "Cao Cao");
    EXPECT_EQ(model->getProtectHoldTimeSum(), 0) << "the panel sets it";
}

// An absent number reads as 0 and an absent name as the empty string.
TEST_F(VassalModelsTest, AVassalReadsItsTributeAndMissingKeysAreEmpty) {
    RefPtr<MyVassalModel> model(MyVassalModel::create(
        json(R"({"Gcoin":"1200","UserId":"55","UserLevel":"20","UserIcon":"2","ServerId":"4"})")));
    EXPECT_EQ(model->getGcoin(), 1200);
    EXPECT_EQ(model->getJcoin(), 0);
    EXPECT_EQ(model->getUserName(), "");
    EXPECT_EQ(model->getUserId(), 55);
    EXPECT_EQ(model->getServerId(), 4);
    // A null dictionary still gives a usable model, with the same defaults as missing keys.
    RefPtr<MyVassalModel> none(MyVassalModel::create(nullptr));
    EXPECT_EQ(none->getUserLevel(), 0);
}

} // namespace
