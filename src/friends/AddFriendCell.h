// AddFriendCell: a row of two candidates of the add-friend window ("AddFriendCell": halves tag 1 and 2,
// each with portrait 1, name 2, level 3, the add button's place 4 and the power 5; tag 3 the portrait
// frame). Each half's add button asks that candidate (19010 {"NickName"}); an accepted request disables
// the button and marks the candidate, so the button stays off when the row is shown again. A half
// without a candidate is hidden. Main thread only.
#pragma once

#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "ui/BaseView.h"

class FriendModel;
class XCustomButton;

// One half of a row: the display nodes of one candidate.
class Cell {
public:
    virtual ~Cell() = default;
    virtual engine::Sprite* getAvatar() const { return m_pAvatar.get(); }
    virtual void setAvatar(engine::Sprite* n) { m_pAvatar = n; }
    virtual engine::LabelTTF* getName() const { return m_pName.get(); }
    virtual void setName(engine::LabelTTF* n) { m_pName = n; }
    virtual engine::LabelTTF* getGrade() const { return m_pGrade.get(); }
    virtual void setGrade(engine::LabelTTF* n) { m_pGrade = n; }
    virtual engine::LabelBMFont* getVipLevel() const { return m_pVip.get(); }
    virtual void setVipLevel(engine::LabelBMFont* n) { m_pVip = n; }
    virtual engine::Sprite* getSprite() const { return m_pSprite.get(); }
    virtual void setSprite(engine::Sprite* n) { m_pSprite = n; }
    XCustomButton* button = nullptr;

private:
    engine::RefPtr<engine::Sprite> m_pAvatar;
    engine::RefPtr<engine::LabelTTF> m_pName;
    engine::RefPtr<engine::LabelTTF> m_pGrade;
    engine::RefPtr<engine::LabelBMFont> m_pVip;
    engine::RefPtr<engine::Sprite> m_pSprite;
};

class AddFriendCell : public BaseView {
public:
    static AddFriendCell* create(int row, bool flag);
    ~AddFriendCell() override;
    bool initView(int row, bool flag);
    void setInfo(int row);
    void cellOneButton();
    void cellTwoButton();
    void getApplyFrinedResult(engine::Object* reply);

    engine::Node* getlayerOne() const { return m_pLayerOne; }
    engine::Node* getlayerTwo() const { return m_pLayerTwo; }
    Cell* recordOne() const { return m_pOne; }
    Cell* recordTwo() const { return m_pTwo; }

private:
    void ask(Cell* record);

    FriendModel* m_pCurrent = nullptr;
    Cell* m_pOne = nullptr;
    Cell* m_pTwo = nullptr;
    Cell* m_pPressed = nullptr;
    engine::Node* m_pLayerOne = nullptr;
    engine::Node* m_pLayerTwo = nullptr;
    engine::Node* m_pFrame = nullptr;
};
