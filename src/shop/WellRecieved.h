// WellRecieved: the good-review reward prompt the city shows once after entering
// ("WellRecieved.ccbi": title 0, text 1 with the amount, later button at 3, receive button at 4).
//
// Rules:
// - Receive asks 23034 (one at a time: a second press while it is under way sends nothing); an
//   accepted reply closes the prompt and opens the review address outside the game, only when it is
//   http(s) with a host. A refusal shows the server's message and leaves the prompt open.
// - Later closes the prompt and sends nothing.
// - The prompt swallows every touch that reaches it; its buttons come first.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

namespace engine {
class LabelTTF;
}
class XButton;

class WellRecieved : public BaseView {
public:
    static constexpr int kReviewType = 23034;

    // Null when the layout cannot be read.
    static WellRecieved* create(int award);
    bool initView(int award);

    void toClickRecieve();
    void toClickLaterBtn();
    void onWellRecieved(engine::Object* reply);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}

    engine::LabelTTF* getTitle() const { return m_pTitle; }
    engine::LabelTTF* getText() const { return m_pText; }
    XButton* getLaterButton() const { return m_pLater; }

private:
    int m_award = 0;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelTTF* m_pText = nullptr;
    engine::Node* m_pLaterPlace = nullptr;
    engine::Node* m_pReceivePlace = nullptr;
    XButton* m_pReceive = nullptr;
    XButton* m_pLater = nullptr;
};
