/*
 * Shows one friend's record and sends the give or claim the player taps. initCell builds the entry
 * once, updataCell points it at another friend, and both leave the status text and the choice of
 * button to initButtonAndLabel. A tap packs the shown record into the request's data, so the
 * answer changes that record even if the entry has moved on to another friend. The static given
 * and received apply an accepted answer and are shared by the two routes, the open window's
 * handlers and the entry's own onClick handlers.
 */
#include "friends/InteractionInsideCell.h"

#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "friends/InteractionPanel.h"
#include "friends/model/InteractionInfoModel.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/RequestDesk.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"

#include <string>

using namespace engine;

namespace {
constexpr DEFCOLOR kOpenColour = 41;
constexpr DEFCOLOR kDoneColour = 1006;

std::string amount() {
    return std::to_string(global()->getFriendGivingAct());
}
} // namespace

InteractionInsideCell* InteractionInsideCell::create(InteractionInfoModel* record) {
    return engine::create<InteractionInsideCell>(&InteractionInsideCell::initCell, record);
}

// The desk is created with the entry and adopt takes over the reference that new made, so no extra
// one is left behind.
InteractionInsideCell::InteractionInsideCell() : m_pDesk(RefPtr<RequestDesk>::adopt(new RequestDesk(this))) {}

// The desk was given this entry as its target and is reference counted, so it is told to forget
// the entry before the entry is destroyed.
InteractionInsideCell::~InteractionInsideCell() {
    m_pDesk->forget();
}

// A null record still builds the entry, with its name and level unset; a layout that does not
// build makes it fail.
bool InteractionInsideCell::initCell(InteractionInfoModel* record) {
    if (!Node::init()) return false;
    Node* root = buildLayout(this, {"InteractionInsideCell",
                                    "InteractionInsideCell.ccbi",
                                    {node(m_pFrame, "0"), node(m_pIcon, "1"), node(m_pName, "2"),
                                     node(m_pStatus, "3"), node(m_pLevel, "4"), node(m_pPlace, "5")}});
    if (!root) return false;
    m_pRecord = record;
    SystemStyle* style = ::style();
    if (m_pIcon && record && m_pIcon->initWithFile(record->getFriendIcon().c_str())) {
        const float w = m_pIcon->getContentSize().width;
        // Fits the picture to the frame's width: a frame 90 wide and a picture 120 wide give 0.75.
        // updataCell applies the same factor to later pictures without measuring them. Without a
        // frame or a picture width the factor stays 1.
        if (w > 0 && m_pFrame) m_iconScale = m_pFrame->getContentSize().width / w;
        m_pIcon->setScale(m_iconScale);
    }
    if (m_pLevel) {
        style->setDefaultFont(m_pLevel, static_cast<float>(static_cast<int>(style->getCellDefaultFontSize())),
                              1002, SystemStyle::kDefFontName);
        if (record) m_pLevel->setString(std::to_string(record->getFriendLevel()).c_str());
    }
    if (m_pName) {
        style->setDefaultFont(m_pName, -1, 1003, SystemStyle::kDefFontName);
        if (record) m_pName->setString(record->getFriendNickName().c_str());
    }
    if (m_pStatus) style->setDefaultFont(m_pStatus, -1, 28, SystemStyle::kDefFontName);
    if (record) m_friendId = record->getFriendId();
    m_pReceive = XButton::create(panelText("receiveBtn"), this,
                                 callfunc_selector(InteractionInsideCell::toClickReceiveBtn), 0, 0, 38, 3, 0);
    m_pGive = XButton::create(panelText("giveBtn"), this,
                              callfunc_selector(InteractionInsideCell::toShowInteractionDlg), 0, 0, 38, 3, 0);
    // Both buttons sit on the same spot, which works because initButtonAndLabel shows at most one
    // of them.
    for (XButton* b : {m_pReceive, m_pGive})
        if (b && m_pPlace) b->setPosition(m_pPlace->getPosition());
    initButtonAndLabel(record);
    if (m_pReceive) root->addChild(m_pReceive);
    if (m_pGive) root->addChild(m_pGive);
    return true;
}

// Derives the whole state from the record, so it can be called again after any change to it. For
// example, an unclaimed gift of a full kind with a give id of 0 gives the done colour and the give
// button; with a give id of 1 it gives the same text and no button. A null record leaves
// everything as it was.
void InteractionInsideCell::initButtonAndLabel(InteractionInfoModel* record) {
    if (!record) return;
    m_friendId = record->getFriendId();
    std::string text;
    DEFCOLOR colour = kOpenColour;
    bool showReceive = false;
    bool showGive = false;
    if (record->hasGiftToClaim()) {
        text = panelText("receiveLabel") + kindText("giveLabel", record->getReceiveId(), {amount()});
        if (record->isKindFull(record->getReceiveId())) {
            colour = kDoneColour;
            showGive = record->getGiveId() < 1;
        } else {
            showReceive = true;
        }
    } else if (record->getGiveId() < 1) {
        text = panelText("notGiveLabel");
        showGive = true;
    } else {
        text = panelText("givedLabel");
        colour = kDoneColour;
    }
    if (m_pStatus) {
        m_pStatus->setColor(style()->getColorValue(colour));
        m_pStatus->setString(text.c_str());
    }
    // Both buttons are enabled again whichever is shown, since a request for the friend shown
    // before may have turned one off.
    if (m_pReceive) {
        m_pReceive->setEnabled(true);
        m_pReceive->setVisible(showReceive);
    }
    if (m_pGive) {
        m_pGive->setEnabled(true);
        m_pGive->setVisible(showGive);
    }
}

// A null record changes nothing, so the entry goes on showing its previous friend.
void InteractionInsideCell::updataCell(InteractionInfoModel* record) {
    if (!record) return;
    if (m_pIcon && m_pIcon->initWithFile(record->getFriendIcon().c_str())) m_pIcon->setScale(m_iconScale);
    if (m_pLevel) m_pLevel->setString(std::to_string(record->getFriendLevel()).c_str());
    if (m_pName) m_pName->setString(record->getFriendNickName().c_str());
    m_pRecord = record;
    initButtonAndLabel(record);
}

namespace {
// The friend's record (and what else travels) as the data of a row's request.
Dictionary* recordData(InteractionInfoModel* record) {
    Dictionary* data = Dictionary::create();
    if (record) data->setObject(record, "Record");
    return data;
}
} // namespace

// Reads the record that travelled with the request, not m_pRecord, which may belong to another
// friend by now. Gives null when the data is no dictionary or holds no record.
InteractionInfoModel* InteractionInsideCell::recordOf(Object* reply) {
    auto* data = NetReply::dataAs<Dictionary>(reply);
    return data ? dynamic_cast<InteractionInfoModel*>(data->objectForKey("Record")) : nullptr;
}

void InteractionInsideCell::toShowInteractionDlg() {
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(1), "GiveId");
    params->setObject(Integer::create(m_friendId), "FriendId");
    Dictionary* data = recordData(m_pRecord.get());
    // The gift kind goes in twice: params carries it in the request, while data brings it back
    // with the reply for given to store in the record.
    data->setObject(Integer::create(1), "GiveId");
    // The desk keeps the button off while the gift is out; one that did not go leaves it on.
    if (InteractionPanel* window = InteractionPanel::opened())
        window->request(kGiveType, params, callfuncO_selector(InteractionPanel::onGiveBack),
                        {.textButton = m_pGive, .data = data});
    else
        m_pDesk->request(kGiveType, params, callfuncO_selector(InteractionInsideCell::onClickGiveBtn),
                         {.textButton = m_pGive, .data = data});
}

// The record takes its give id before the event goes out, because the window answers the event by
// counting give ids again. Without a record the toast has an empty name and the event is still
// sent.
void InteractionInsideCell::given(Object* reply) {
    InteractionInfoModel* record = recordOf(reply);
    panelToast("givingTipOne", {record ? record->getFriendNickName() : std::string(), amount()});
    if (record) record->setGiveId(ReplyNumber::intOf(NetReply::dataAs<Dictionary>(reply), "GiveId"));
    GameEventListener::shareGameEventListener()->dispatcherEvent("UPDATA_INTERACTION_BUTTON", nullptr);
}

void InteractionInsideCell::onClickGiveBtn(Object* reply) {
    if (m_pGive) m_pGive->setEnabled(true);
    // Listeners to the event sent by given may release this entry; the hold keeps it alive for the
    // redraw that follows.
    RefPtr<InteractionInsideCell> hold(this);
    given(reply);
    initButtonAndLabel(m_pRecord.get());
}

void InteractionInsideCell::toClickReceiveBtn() {
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_friendId), "FriendId");
    if (InteractionPanel* window = InteractionPanel::opened())
        window->request(kReceiveType, params, callfuncO_selector(InteractionPanel::onReceiveBack),
                        {.textButton = m_pReceive, .data = recordData(m_pRecord.get()), .stores = true});
    else
        m_pDesk->request(kReceiveType, params, callfuncO_selector(InteractionInsideCell::onClickReceiveBtn),
                         {.textButton = m_pReceive, .data = recordData(m_pRecord.get()), .stores = true});
}

void InteractionInsideCell::received(Object* reply) {
    // The event at the end hands this reply to listeners that may replace their records, so it is
    // held until the method is done.
    RefPtr<Object> keep(reply);
    if (InteractionInfoModel* record = recordOf(reply)) {
        record->setIsReceive(true);
        // Kind 1 is the action point gift: with 20 points and a giving amount of 5 the player ends
        // at 25. For the other kinds the points are not touched here.
        if (record->getReceiveId() == 1) {
            PlayerInfo* player = ::player();
            player->setActionPoint(
                ReplyNumber::add(player->getActionPoint(), global()->getFriendGivingAct()));
        }
    }
    Global* global = ::global();
    // The count of unclaimed gifts goes down by one per accepted claim, even if the record is
    // missing.
    global->setUnGetInteractionNum(ReplyNumber::subtract(global->getUnGetInteractionNum(), 1));
    panelToast("interactionAct", {amount()});
    GameEventListener::shareGameEventListener()->dispatcherEvent("UPDATA_INTERACTION_BUTTON", reply);
}

void InteractionInsideCell::onClickReceiveBtn(Object* reply) {
    if (m_pReceive) m_pReceive->setEnabled(true);
    RefPtr<InteractionInsideCell> hold(this);
    RefPtr<Object> keep(reply);
    received(reply);
    initButtonAndLabel(m_pRecord.get());
}
