// AddFriendCell: a row of two candidates of the add-friend window ("AddFriendCell": halves tag 1 and 2,
// each with portrait 1, name 2, level 3, the add button's place 4 and the power 5; tag 3 the portrait
// frame). Each half's add button asks that candidate (19010 {"NickName"}, sent and answered by the
// add-friend window with the nickname as the request's data); an accepted request marks the candidate
// and disables the button of the half showing him in each row, so the button stays off when the row is
// shown again. A half without a candidate is hidden. Main thread only.
#pragma once

#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "ui/CellView.h"
#include "ui/NodeProperty.h"

class BaseView;
class FriendModel;
class XCustomButton;

// One half of a row: the display nodes of one candidate.
class Cell {
public:
    virtual ~Cell() = default;
    VELMO_NODE_PROPERTY(engine::Sprite, Avatar, m_pAvatar)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Name, m_pName)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Grade, m_pGrade)
    VELMO_NODE_PROPERTY(engine::LabelBMFont, VipLevel, m_pVip)
    VELMO_NODE_PROPERTY(engine::Sprite, Sprite, m_pSprite)
    XCustomButton* button = nullptr;

private:
    engine::RefPtr<engine::Sprite> m_pAvatar;
    engine::RefPtr<engine::LabelTTF> m_pName;
    engine::RefPtr<engine::LabelTTF> m_pGrade;
    engine::RefPtr<engine::LabelBMFont> m_pVip;
    engine::RefPtr<engine::Sprite> m_pSprite;
};

class AddFriendCell : public CellView {
public:
    // A candidate is asked through owner, the add-friend window.
    static AddFriendCell* create(BaseView* owner);
    ~AddFriendCell() override;
    bool initView(BaseView* owner);
    void setInfo(int row);
    void cellOneButton();
    void cellTwoButton();
    // An accepted request of the nickname the reply carries: the half showing him turns its button off.
    void getApplyFrinedResult(engine::Object* reply);

    // The halves and the portrait frame, each held counted.
    VELMO_NODE_PROPERTY(engine::Node, layerOne, m_pLayerOne)
    VELMO_NODE_PROPERTY(engine::Node, layerTwo, m_pLayerTwo)
    VELMO_NODE_PROPERTY(engine::Node, node, m_pFrame)
    Cell* recordOne() const { return m_pOne; }
    Cell* recordTwo() const { return m_pTwo; }

private:
    void ask(Cell* record);

    FriendModel* m_pCurrent = nullptr;
    Cell* m_pOne = nullptr;
    Cell* m_pTwo = nullptr;
    Cell* m_pPressed = nullptr;
    engine::RefPtr<engine::Node> m_pLayerOne;
    engine::RefPtr<engine::Node> m_pLayerTwo;
    engine::RefPtr<engine::Node> m_pFrame;
    engine::WeakPtr<BaseView> m_pOwner;
};
