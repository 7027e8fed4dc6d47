// Menu: the pop-up list of actions next to a player's name (look at the card, mail, private chat, legion
// appointments, applications, friends). One process-wide layer: Singleton<Menu>::instance().
//
// Rules:
// - show(type, position, disabled, style) closes a shown menu (dropping its actions), rebuilds the 13
//   entries and shows the row of the menu type (0 to 8; any other type shows nothing), first entry
//   lowest, in a nine-slice panel ("menubg2.png" in the chat style 1, else "listButtonPanel.png")
//   whose top-left corner is at position in the popup layer, moved to stay on the window. Entries listed
//   in disabled (Integers; numbers outside the row are ignored) are greyed. The list is only read.
// - setCBFun(item, ...) registers the action of an item, replacing an earlier one; a click closes the
//   menu and runs it (a click on an item without one only closes). Actions stay registered after a
//   click; the next showing's registrations replace them item by item.
// - closeMenu drops the actions and takes the menu out of the popup layer; panels call it when they close
//   or refresh their lists.
// - Touches: targeted and swallowing at the menu priority of grade 1 minus 1000 (the entries one ahead).
//   A touch inside the panel is claimed; one outside closes the menu and goes on to what lies below.
// - Action targets are held weakly; their data is kept.
// Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Callback.h"
#include "engine/Dictionary.h"
#include "engine/Layer.h"

#include <array>
#include <vector>

namespace engine {
class Array;
}
class XScale9Sprite;
class xMenuButton;

enum enumType {
    kMenuLegionLeader = 0,
    kMenuLegionMember = 1,
    kMenuLegionQuit = 2,
    kMenuLegionApplyAgree = 3,
    kMenuLegionApply = 4,
    kMenuFriend = 5,
    kMenuChat = 6,
    kMenuLegionDeputy = 7,
    kMenuLegionElder = 8,
};

class Menu : public engine::Layer, public Singleton<Menu> {
public:
    static constexpr int kItemCount = 13;
    static constexpr int kTypeCount = 9;
    static constexpr int kRowLength = 10;
    static constexpr int kPriorityOffset = -1000;
    static constexpr int kChatStyle = 1;

    struct Item {
        const char* textKey;
        const char* icon;
    };
    // Items 1 to 13 (entry 0 is item 1).
    static const std::array<Item, kItemCount>& items();
    // The item numbers of each menu type, bottom to top, ended by 0.
    static const std::array<std::array<int, kRowLength>, kTypeCount>& types();

    Menu();
    ~Menu() override;

    bool init() override;
    void setCBFun(int item, engine::Object* target, engine::SEL_CallFuncO selector, engine::Object* data);
    void show(int type, const engine::Point& position, engine::Array* disabled, int style);
    void loadRes();
    void clickbtnHadler(engine::Object* sender);
    void closeMenu();

    bool isLoaded() const { return m_bLoaded; }
    // The panel of the current showing, or null.
    XScale9Sprite* getBackground() const { return m_pBackground; }
    // Entry of item n (1 to 13), null before the first loadRes or out of range.
    xMenuButton* getButton(int item) const;
    unsigned int getCallBackCount() const { return m_pCallBacks->count(); }
    // The item width and height: 140 x 44 for the tablet layout, else 162 x 50.
    static engine::Size itemSize();

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    bool m_bLoaded = false;
    std::vector<engine::RefPtr<xMenuButton>> m_buttons;
    XScale9Sprite* m_pBackground = nullptr;
    engine::RefPtr<engine::Dictionary> m_pCallBacks;
};
