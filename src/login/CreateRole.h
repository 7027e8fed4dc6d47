// CreateRole: the role-creation scene's layer, for an account without a role on the chosen server.
//
// The layout "CreateRole.ccbi" holds the portrait carousel (root tag 0, turned by RoleRotation), the
// panel (root tag 1: create button place tag 1, random button place tag 2, name frame tag 3), the
// carousel's floor placeholder (root tag 2) and an area left to the field and buttons (root tag 3).
// Arrows (container tags 6 next, 7 previous) and horizontal swipes turn the carousel; the layer's touch
// is off during each 0.3 s turn.
//
// It asks the server for random names (10003: "MN" male, "WN" female; roles 0 and 1 are male, 2 to 4
// female), shows one of the current role's sex, and creates the role (10006) with the name and the
// portrait (role index + 1). On success it fills the role-creation model with the name and role it sent
// (whatever the field and the carousel show by then), stores "m_font" and hands over to the camp choice;
// a refusal shows the server's message as a 5 s toast and the player may try again. A random-name reply
// refills the list of the role's sex it was asked for, and shows a name only while a role of that sex
// is shown.
// Requests go through the layer's own request helper: the create request runs once at a time with the
// spinner up until its reply or the helper's time-out (a late reply is still handled: the role was
// made); the name requests go alongside it and never hold it up. Names go into the field as plain text,
// never as markup.
// Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace engine {
class Array;
class Dictionary;
class Scene;
} // namespace engine
class RequestDesk;
class RoleRotation;
class XCustomButton;
class xTextField;

class CreateRole : public engine::Layer {
public:
    static constexpr int kRoleCount = 5;
    static constexpr int kButtonPriority = -25;
    static constexpr int kMaxNameChars = 20;

    // A scene with a new role-creation layer and a touch-swallowing top layer (touch off) kept in Global.
    static engine::Scene* scene();
    // Null when the layout cannot be read or lacks the carousel's nodes.
    static CreateRole* create();
    ~CreateRole() override;
    bool init() override;

    void callName();
    // Stores the role and turns the carousel to it; the field shows the name of that sex shown last.
    void SetCurFornt(int index);
    void OnRandNameBtnClick(engine::Object* sender);
    void OnCreateBtnClick(engine::Object* sender);
    void SaveName(engine::Object* reply);
    void OnRandNameBack(engine::Object* reply);
    void onCheckNickName(engine::Object* reply);
    void initShowName();
    void DirectionIdentification(engine::Touch* touch);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The name field's text.
    void setName(const std::string& name);
    std::string getName() const;
    int getRoleIndex() const { return m_roleIndex; }
    bool isRequestInFlight() const;
    engine::Node* getLayoutRoot() const { return m_pRoot; }
    xTextField* getNameField() const { return m_pNameField; }
    XCustomButton* getRandButton() const { return m_pRandBtn; }
    XCustomButton* getCreateButton() const { return m_pCreateBtn; }
    RoleRotation* getRotation() const { return m_pRotation; }

private:
    bool isMaleRole() const { return m_roleIndex < 2; }
    bool initUI();
    void initButton();
    bool initRole();
    // A refused name reply: its flag is kept as the name reply flag.
    void onNamesRefused(engine::Object* reply);
    void onCreateRefused(engine::Object* reply);
    // The arrow's pulse, the role one step on (step -1 or +1, wrapping) and the turn.
    void stepRole(int step);
    static void replaceList(engine::Dictionary* body, const char* key, std::vector<std::string>& list);

    int m_nameFlag = 0;
    std::size_t m_maleCursor = 0;
    std::size_t m_maleShown = 0;
    std::size_t m_femaleCursor = 0;
    std::size_t m_femaleShown = 0;
    int m_roleIndex = 0;
    std::vector<std::string> m_maleNames;
    std::vector<std::string> m_femaleNames;
    engine::Point m_touchStart;
    engine::Point m_touchEnd;
    engine::Node* m_pRoot = nullptr;
    xTextField* m_pNameField = nullptr;
    engine::Node* m_pPanel = nullptr;
    XCustomButton* m_pRandBtn = nullptr;
    XCustomButton* m_pCreateBtn = nullptr;
    engine::Node* m_pNameFrame = nullptr;
    engine::Node* m_pCreatePlace = nullptr;
    engine::Node* m_pRandPlace = nullptr;
    engine::Node* m_pNextArrow = nullptr;
    engine::Node* m_pPreviousArrow = nullptr;
    engine::Node* m_pFreeArea = nullptr;
    RoleRotation* m_pRotation = nullptr; // retained
    engine::RefPtr<RequestDesk> m_pDesk; // the name and create requests
};
