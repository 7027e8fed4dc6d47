// FriendListCell: one row of the friend list: the portrait (grey while the friend is offline), the name,
// the level, the friendship grade's picture, the selected row's highlight and the blinking count of
// unread private messages ("FriendListCell.ccbi"). Main thread only.
#pragma once

#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "ui/CellView.h"
#include "ui/NodeProperty.h"

class FriendListCell : public CellView {
public:
    static constexpr float kBlinkSeconds = 0.5f;

    static FriendListCell* create(int row, bool flag);
    bool initView(int row, bool flag);
    void setCellBg(bool on);
    void setInfo(int row);
    void setUnReadChat(int count);
    void refreshUnReadNum();
    void twinkle();
    int getFriendId() const { return m_friendId; }

    // The layout's nodes, each held counted: portrait, name, level, friendship grade, portrait frame.
    VELMO_NODE_PROPERTY(engine::Sprite, Avatar, m_pAvatar)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Name, m_pName)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Grade, m_pGrade)
    VELMO_NODE_PROPERTY(engine::Sprite, Favorability, m_pFavorability)
    VELMO_NODE_PROPERTY(engine::Node, node, m_pNode)

    engine::Node* getBody() const { return m_pBody; }
    engine::LabelTTF* getUnread() const { return m_pUnread; }
    bool isGrey() const { return m_pGrey != nullptr; }

private:
    engine::RefPtr<engine::Sprite> m_pAvatar;
    engine::RefPtr<engine::LabelTTF> m_pName;
    engine::RefPtr<engine::LabelTTF> m_pGrade;
    engine::RefPtr<engine::Sprite> m_pFavorability;
    engine::RefPtr<engine::Node> m_pNode;
    engine::Node* m_pHighlight = nullptr;
    engine::Node* m_pBody = nullptr;
    engine::LabelTTF* m_pUnread = nullptr;
    engine::Sprite* m_pGrey = nullptr;
    int m_friendId = 0;
};
