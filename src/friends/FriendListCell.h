// FriendListCell: one row of the friend list: the portrait (grey while the friend is offline), the name,
// the level, the friendship grade's picture, the selected row's highlight and the blinking count of
// unread private messages ("FriendListCell.ccbi"). Main thread only.
#pragma once

#include "ui/BaseView.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class FriendListCell : public BaseView {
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

    engine::Sprite* getAvatar() const { return m_pAvatar; }
    engine::LabelTTF* getName() const { return m_pName; }
    engine::LabelTTF* getGrade() const { return m_pGrade; }
    engine::Sprite* getFavorability() const { return m_pFavorability; }
    engine::Node* getnode() const { return m_pNode; }
    engine::Node* getBody() const { return m_pBody; }
    engine::LabelTTF* getUnread() const { return m_pUnread; }
    bool isGrey() const { return m_pGrey != nullptr; }

private:
    engine::Sprite* m_pAvatar = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pGrade = nullptr;
    engine::Sprite* m_pFavorability = nullptr;
    engine::Node* m_pNode = nullptr;
    engine::Node* m_pHighlight = nullptr;
    engine::Node* m_pBody = nullptr;
    engine::LabelTTF* m_pUnread = nullptr;
    engine::Sprite* m_pGrey = nullptr;
    int m_friendId = 0;
};
