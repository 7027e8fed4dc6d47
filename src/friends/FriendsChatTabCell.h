// FriendsChatTabCell: one tab of the private chat window: the friend's name ("AndChat"), a selected and
// a normal look, and a close button that shows for 2 s after the tab is selected. The close button
// calls the strip with the friend's id. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

#include <vector>

namespace engine {
class LabelTTF;
}
class XCustomButton;

class FriendsChatTabCell : public engine::Layer {
public:
    static constexpr float kCloseShowSeconds = 2;

    static FriendsChatTabCell* create(engine::Object* target, engine::SEL_CallFuncO selector);
    bool initView(engine::Object* target, engine::SEL_CallFuncO selector);
    void setInfo(int row, const std::vector<int>& ids);
    void setSelected(bool on);
    void closeTab();
    void Visible();
    int getFriendId() const { return m_friendId; }
    XCustomButton* getCloseButton() const { return m_pClose; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }
    bool isSelected() const;

private:
    engine::Node* m_pSelected = nullptr;
    engine::Node* m_pNormal = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    XCustomButton* m_pClose = nullptr;
    engine::CallFuncO m_close;
    int m_friendId = 0;
};
