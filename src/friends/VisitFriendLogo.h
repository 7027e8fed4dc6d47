// VisitFriendLogo: one friend of the visit panel's strip ("visitFriendLogo": tag 0 the head picture,
// tag 1 the friendship grade, tag 2 the name, tag 4 the "visited" mark). On "UPDATA_FRIEND_INFO" with a
// strip index it shows that friend again when he is the one shown here. Main thread only.
#pragma once

#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

class FriendModel;

class VisitFriendLogo : public engine::Layer {
public:
    // The two arguments play no part (the strip passes 0 and true).
    static VisitFriendLogo* create(int, bool);
    ~VisitFriendLogo() override;
    bool initView(int, bool);
    void setInfo(FriendModel* record);
    void updataFriendInfo(engine::Object* index);

    engine::Sprite* getlogoSprie() const { return m_pLogo.get(); }
    void setlogoSprie(engine::Sprite* s) { m_pLogo = s; }
    engine::LabelTTF* getnameText() const { return m_pName.get(); }
    void setnameText(engine::LabelTTF* l) { m_pName = l; }
    engine::Sprite* getfavor() const { return m_pFavor.get(); }
    void setfavor(engine::Sprite* s) { m_pFavor = s; }
    int getUserId() const { return m_userId; }

private:
    engine::RefPtr<engine::Sprite> m_pLogo;
    engine::RefPtr<engine::Sprite> m_pFavor;
    engine::RefPtr<engine::LabelTTF> m_pName;
    engine::Node* m_pVisited = nullptr;
    int m_userId = 0;
};
