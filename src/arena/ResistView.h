// ResistView: the vassal's resist panel (view 158, "resistView.ccbi"): who holds the user (the holder
// line, tag 4), the relation's copper and JCoin (tags 2 and 3, beside the "havePay" caption), the resist
// attempts left (tag 7) and the resist progress bar (at tag 1, as wide as it); the resist button sits at
// tag 9.
//
// Rules:
// - resistInfoCallback takes the 15126 reply the roster keeps; only "flag" 1 fills the panel (body
//   "Revenge", a dictionary), another flag shows the server's message and changes nothing. A second
//   fill replaces the progress bar, never adds one. Server text is escaped before it enters markup.
// - Resist: with no attempts left (maximum − used below 1) a "retainresistNum0" toast; else the battle
//   login, and only a flag-1 login closes the panel and starts the battle (93001 {"targetUserId" the
//   holder, "targetServerId" the holder's server, "fromType" 3}) on the city scene.
// Main thread only.
#pragma once

#include "net/base/ReplyNumber.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"

#include <string>

namespace engine {
class LabelTTF;
}
class HTMLLabelTTF;
class KWProgressBar;
class XButton;

class ResistView : public BaseView {
public:
    static constexpr int kResistFromType = 3;

    // The panel of a building under the title "resist", filled at once from the roster's resist data.
    // The caller holds the one reference.
    explicit ResistView(int buildingId);
    int getBuildingId() const { return m_buildingId; }
    void resistInfoCallback(engine::Object* reply);
    void toResist();
    void onLoginBattlePVC(engine::Object* reply);

    int getAttemptsLeft() const { return ReplyNumber::subtract(m_maxRevengeCount, m_revengeCount); }
    int getHolderId() const { return m_holderId; }
    int getHolderServerId() const { return m_holderServerId; }
    const std::string& getHolderName() const { return m_holderName; }
    VELMO_NODE_PROPERTY(engine::Node, ResistNode, m_pResistNode)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Coin, m_pCoin)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Jcoin, m_pJcoin)
    VELMO_NODE_PROPERTY(engine::LabelTTF, r_curlabel, m_pCurLabel)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Remainlabel, m_pRemainLabel)
    VELMO_NODE_PROPERTY(engine::Node, ButtonNode, m_pButtonNode)
    VELMO_NODE_PROPERTY(engine::LabelTTF, alreay, m_pAlready)
    VELMO_NODE_PROPERTY(engine::LabelTTF, savetime, m_pSaveTime)
    HTMLLabelTTF* getHolderLine() const { return m_pHolderLine; }
    HTMLLabelTTF* getAttemptsLine() const { return m_pAttemptsLine; }
    KWProgressBar* getProgressBar() const { return m_pBar; }

private:
    engine::Node* m_pResistNode = nullptr;
    engine::LabelTTF* m_pCoin = nullptr;
    engine::LabelTTF* m_pJcoin = nullptr;
    engine::LabelTTF* m_pCurLabel = nullptr;
    engine::LabelTTF* m_pRemainLabel = nullptr;
    engine::Node* m_pButtonNode = nullptr;
    engine::LabelTTF* m_pAlready = nullptr;
    engine::LabelTTF* m_pSaveTime = nullptr;
    int m_buildingId;
    engine::Node* m_pRoot = nullptr;
    int m_jcoin = 0;
    int m_gcoin = 0;
    int m_revengeCount = 0;
    std::string m_holderName;
    int m_holderId = 0;
    int m_maxRevengeCount = 0;
    float m_progress = 0;
    int m_holderServerId = 0;
    HTMLLabelTTF* m_pHolderLine = nullptr;
    HTMLLabelTTF* m_pAttemptsLine = nullptr;
    int m_richSize = 0;
    KWProgressBar* m_pBar = nullptr;
    XButton* m_pButton = nullptr;
};
