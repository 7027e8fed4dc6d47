// ChatEntry: the small bar that would show the latest chat message and open the chat window when
// touched ("ChatEntry.ccbi": 1 the bar, 2 its button, 3 the record area). It shows only while the
// controller built it (with entry bar) and hides itself 10 s after it was shown. Owned by the city's
// chat entry layer; clears the controller's pointer when it goes. Main thread only.
#pragma once

#include "engine/Layer.h"

#include <vector>

namespace engine {
class ControlButton;
}
class ChatItem;
class ChatText;

class ChatEntry : public engine::Layer {
public:
    static constexpr float kHideSeconds = 10;

    ~ChatEntry() override;
    static ChatEntry* create();
    bool init() override;

    void hide(float dt = 0);
    void show();
    void updataInfo(ChatText* line);
    void showChatView(engine::Object* button, unsigned int event);
    float getRecordW() const;
    void removeAllActionBeforeClose();
    void cleanItem();

private:
    engine::Node* m_pLayout = nullptr;
    engine::Node* m_pBar = nullptr;
    engine::ControlButton* m_pButton = nullptr;
    engine::Node* m_pRecordArea = nullptr;
    bool m_bVisible = true;
    std::vector<ChatItem*> m_items;
};
