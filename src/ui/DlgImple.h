// DlgImple: a framed dialog built outside the panel manager: the nine-slice picture
// "build/cityDialog/citydialog.png" around a content node, a title label at the top and a close button
// ("CloseNormal.png", "CloseSelected.png") at the top right.
//
// Rules:
// - DlgImpleWithinit puts a DialogLayer (the shared dialog layer, backdrop at z 700) into the running
//   scene and the dialog into it (z 1000), at the window centre, (content width, content height x
//   12 / 11) big. DlgImpleWithinit1 adds the dialog straight to the running scene at z 1000. Either
//   gives null when the picture cannot be read or no scene runs.
// - closeCallBack removes the dialog; a dialog in the shared dialog layer takes that layer with it and
//   clears the shared pointer.
// - In the scene the dialog claims, swallowing at -128, the touches that begin inside its box.
// - OpenCCBi reads a layout through the shared loader library, the loader registered under the class
//   name first (a plain layer loader when none is given).
// Main thread only.
#pragma once

#include "engine/TouchDispatcher.h"
#include "widgets/XScale9Sprite.h"

#include <string>

namespace engine {
class LabelTTF;
class Menu;
class NodeLoader;
} // namespace engine
class DialogLayer;

class DlgImple : public XScale9Sprite, public engine::TouchDelegate {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kRegistrationPriority = -130;
    static constexpr int kDialogZ = 1000;
    static constexpr int kLayerZ = 700;

    static DlgImple* DlgImpleWithinit(engine::Node* content, const std::string& title);
    static DlgImple* DlgImpleWithinit1(engine::Node* content, const std::string& title);
    static engine::Node* OpenCCBi(float width, float height, const std::string& className,
                                  const std::string& file, engine::NodeLoader* loader);
    // The backdrop of the last dialog built with its layer, while that dialog is open.
    static DialogLayer* getSharedDialogLayer();

    virtual std::string getClassName() const { return m_className; }
    virtual void setClassName(const std::string& name) { m_className = name; }
    virtual int getParentPriority() const { return m_parentPriority; }
    virtual void setParentPriority(int priority) { m_parentPriority = priority; }

    void closeCallBack(engine::Object* sender);

    engine::LabelTTF* getTitleLabel() const { return m_pTitle; }
    engine::Menu* getCloseMenu() const { return m_pMenu; }

    // A registration of its own, swallowing at kRegistrationPriority; nothing calls it (entering the
    // scene registers at kTouchPriority).
    void registerWithTouchDispatcher();
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    static DlgImple* build(engine::Node* content, const std::string& title, bool withLayer);

    std::string m_className;
    int m_parentPriority = 0;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::Menu* m_pMenu = nullptr;
};
