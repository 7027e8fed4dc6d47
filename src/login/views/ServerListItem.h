// ServerListItem: one row of a server list, two consecutive entries side by side (left, right).
//
// Layout "ServerListItem.ccbi": halves by tag 1 (left) and 2 (right); in each half 1 holds the image
// button, 2 the sign sprite, 3 the name label, 4 the is-in marker, 5 the state sprite. The buttons are
// "serverListNormal.png" / "serverListSelected.png" / "serverListDisable.png" of "icon.plist", priority
// 0, no zoom; a click calls the click target with the half's entry (nothing without a target).
// A half whose entry has a server id below 1 (the filler) is hidden. The row holds its entries.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"
#include "login/model/ServerModel.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class XCustomButton;

class ServerListItem : public engine::Layer {
public:
    static ServerListItem* create();
    bool init() override;

    void setClickBackFun(engine::Object* target, engine::SEL_CallFuncO selector);
    // Shows entries 2 x rowIndex and 2 x rowIndex + 1; an index past the list hides its half.
    void setInfo(int rowIndex, const ServerModel::List& entries);
    // The state picture (1 fine, 2 and 4 crowded, 3 cannot select; other states leave the frame).
    static void setState(const ServerModel* entry, engine::Sprite* sprite);
    // The badge: 0 hidden, 1-6 its picture, another non-zero number shown with the frame as it was.
    static void setSign(const ServerModel* entry, engine::Sprite* sprite);

    struct Half {
        engine::Node* node = nullptr;
        engine::Node* buttonHolder = nullptr;
        XCustomButton* button = nullptr;
        engine::Sprite* sign = nullptr;
        engine::LabelTTF* name = nullptr;
        engine::Node* isIn = nullptr;
        engine::Sprite* state = nullptr;
        engine::RefPtr<ServerModel> entry;
    };
    const Half& getHalf(int side) const { return m_half[side]; }
    // What a click on a half does (the button's action).
    void clickLeft(engine::Object* sender);
    void clickRight(engine::Object* sender);

private:
    void bindHalf(Half& half, engine::Node* node, engine::SEL_CallFuncO action);
    void fillHalf(Half& half, ServerModel* entry);
    void click(const Half& half);

    engine::Node* m_pRoot = nullptr;
    Half m_half[2];
    engine::CallFuncO m_click;
};
