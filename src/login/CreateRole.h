// CreateRole: the role-creation scene's layer, for an account without a role on the chosen server.
//
// It asks the server for random names (10003: "MN" male, "WN" female), shows one of the current role's
// sex, and creates the role (10006) with the name and the portrait (role index + 1). On success it
// fills the role-creation model and hands over to the camp choice; a refusal shows the server's message
// as a 5 s toast and the player may try again. A create request runs once at a time and ends on its
// reply or after kCreateTimeout seconds, whichever comes first (a late reply is dropped).
//
// So far without the layout, the portrait carousel, the buttons and the touch handling: the name is
// set with setName, the role with SetCurFornt, and the two button actions are called directly. Those
// join this same class. Main thread only.
#pragma once

#include "engine/Layer.h"

#include <string>
#include <vector>

namespace engine {
class Array;
class Dictionary;
class Scene;
} // namespace engine

class CreateRole : public engine::Layer {
public:
    static constexpr float kCreateTimeout = 30.0f;
    static constexpr int kRoleCount = 5;

    // A scene with a new role-creation layer and a touch-swallowing top layer (touch off) kept in Global.
    static engine::Scene* scene();
    static CreateRole* create();
    ~CreateRole() override;
    bool init() override;

    void callName();
    void SetCurFornt(int index);
    void OnRandNameBtnClick(engine::Object* sender);
    void OnCreateBtnClick(engine::Object* sender);
    void SaveName(engine::Object* reply);
    void OnRandNameBack(engine::Object* reply);
    void onCheckNickName(engine::Object* reply);
    void initShowName();

    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }
    int getRoleIndex() const { return m_roleIndex; }
    bool isRequestInFlight() const { return m_bRequestInFlight; }

private:
    bool isMaleRole() const { return m_roleIndex < 2; }
    void onCreateTimeout(float dt);
    void endCreate();
    static void replaceList(engine::Dictionary* body, const char* key, std::vector<std::string>& list);

    bool m_bRequestInFlight = false;
    int m_nameFlag = 0;
    std::size_t m_maleCursor = 0;
    std::size_t m_maleShown = 0;
    std::size_t m_femaleCursor = 0;
    std::size_t m_femaleShown = 0;
    int m_roleIndex = 0;
    std::vector<std::string> m_maleNames;
    std::vector<std::string> m_femaleNames;
    std::string m_name;
    std::string m_createKey;
};
