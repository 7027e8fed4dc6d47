// MessCell: the function button of the city's function menus ("messcell.ccbi"): an icon on a plate, a
// caption under it and an effect node; a touch on the plate calls the owner back with the function number,
// which owners hand on to the city hub as its operation type.
//
// Rules:
// - Layout children: 1 the plate (its position is the button's), 2 the icon sprite, 3 the caption, 4 the
//   effect node. A missing child is logged once and skipped. The cell takes the layout's size.
// - The touch button is a picture button ("box.png" of "MainUI.plist", priority -25 relative) at the
//   plate's position under the layout (z -1); its size is getBgSize().
// - Caption: the text of the key, or the name itself when value >= 1 (a general's name); function 2 with
//   the flag set reads "accelete". Icon: "buildfunction/func_N.png" where N is the function number, 26
//   for function 2 with the flag, 42 for 15; 1001 is "buildfunction/newFunc_1001.png" at scale 0.5; 16 is
//   the whole picture of the general of type value, scale 0.4 and 8 points higher.
// - A touch: the guide's mask and pointer go first; then the handler (when a target is set) gets an
//   engine integer holding the function number; then an open buff panel of the main interface closes.
//   The target is held weakly.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Geometry.h"
#include "ui/CellView.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class XCustomButton;

class MessCell : public CellView {
public:
    static constexpr int kPlateTag = 1;
    static constexpr int kIconTag = 2;
    static constexpr int kCaptionTag = 3;
    static constexpr int kEffectTag = 4;

    static MessCell* create(const char* name, int type, engine::Object* target, engine::SEL_CallFuncO handler,
                            int value = 0, int extra = 0, bool flag = false);
    ~MessCell() override;
    using CellView::init;
    bool initView(const char* name, int type, engine::Object* target, engine::SEL_CallFuncO handler,
                  int value, int extra, bool flag);

    // The caption key a cell of these arguments shows.
    static std::string captionKeyFor(const char* name, int type, bool flag);
    // The icon file (resource path) of a function; "" for a general's picture (16).
    static std::string iconFileFor(int type, bool flag);

    void menuCallFun(engine::Object* sender);
    void stopParAction();
    engine::Point getBgPoint() const;
    engine::Size getBgSize() const { return m_bgSize; }
    engine::Node* getPanel() const { return m_pPanel; }

    int getType() const { return m_nType; }
    int getItemId() const { return m_nType; }
    engine::Sprite* getIcon() const { return m_pIcon; }
    engine::LabelTTF* getLabel() const { return m_pLabel; }
    engine::Node* getEffect() const { return m_pEffect; }
    XCustomButton* getTouchButton() const { return m_pButton; }
    // What a completed touch does.
    void click() { menuCallFun(nullptr); }

private:
    engine::Sprite* m_pIcon = nullptr; // children of the layout
    engine::Node* m_pBg = nullptr;
    engine::Node* m_pEffect = nullptr;
    engine::Node* m_pPanel = nullptr; // child
    engine::LabelTTF* m_pLabel = nullptr;
    engine::WeakPtr<engine::Object> m_pTarget;
    engine::SEL_CallFuncO m_pfnSelector = nullptr;
    int m_nType = 0;
    int m_nExtra = 0;
    engine::Size m_bgSize;
    XCustomButton* m_pButton = nullptr; // child of the layout
};
