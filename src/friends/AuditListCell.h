// AuditListCell: one friend application of the applications window ("AuditListCell": portrait 0, name
// 1, power 2, date 3, online state 4, the check box's place 5, level 7, portrait frame 8). Its check
// box ticks the application (the record's selected flag) and announces "CHECK_SELECT_AUDIT", and
// "CANCEL_ALL_SELECT" when the ticked ones are no longer all. Main thread only.
#pragma once

#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "ui/CellView.h"
#include "ui/NodeProperty.h"

class FriendModel;
class XCustomButton;

class AuditListCell : public CellView {
public:
    static AuditListCell* create(int row, bool flag);
    bool initView(int row, bool flag);
    void setInfo(int row);
    void selectCell();
    // The applications ticked.
    static int getSelectCount();

    engine::Sprite* getMark() const { return m_pMark; }
    // The layout's nodes, each held counted: portrait, name, power, level, date, online state, the check
    // box's anchor and the portrait frame.
    VELMO_NODE_PROPERTY(engine::Sprite, Avatar, m_pAvatar)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Name, m_pName)
    VELMO_NODE_PROPERTY(engine::LabelBMFont, Vip, m_pVip)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Grade, m_pGrade)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Time, m_pTime)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Status, m_pStatus)
    VELMO_NODE_PROPERTY(engine::Node, Select, m_pSelect)
    VELMO_NODE_PROPERTY(engine::Node, node, m_pFrame)

private:
    FriendModel* m_pApplication = nullptr;
    XCustomButton* m_pBox = nullptr;
    engine::Sprite* m_pMark = nullptr;
    engine::RefPtr<engine::Sprite> m_pAvatar;
    engine::RefPtr<engine::LabelTTF> m_pName;
    engine::RefPtr<engine::LabelBMFont> m_pVip;
    engine::RefPtr<engine::LabelTTF> m_pGrade;
    engine::RefPtr<engine::LabelTTF> m_pTime;
    engine::RefPtr<engine::LabelTTF> m_pStatus;
    engine::RefPtr<engine::Node> m_pSelect;
    engine::RefPtr<engine::Node> m_pFrame;
};
