// CountrySelectPanel: the camp-choice scene's layer.
//
// It preselects the camp the server recommends (the role-creation model's RC), lets the player pick
// one of the three camps (index 0 to 2, camp number 1 to 3 on the wire) and joins it with 13007, sent
// with the model's parameters. A join runs once at a time: further presses wait for its reply. The
// reply of a successful join is a whole login reply, handed to a new login scene; a refusal leaves the
// player on the choice to join again.
//
// So far without the map, the badge, the gift preview and the touch handling: the camp is picked with
// OnBtnClick and joined with JoinCamp, called directly. Those join this same class. Main thread only.
#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
class Scene;
}

class CountrySelectPanel : public engine::Layer {
public:
    static engine::Scene* scene();
    static CountrySelectPanel* create();
    bool init() override;

    void SelectCountry(int index);
    // A tap on a camp map; the camp number (1 to 3) in an engine integer.
    void OnBtnClick(engine::Object* camp);
    void JoinCamp();
    void OnLoginBack(engine::Object* reply);

    int getSelectedCamp() const { return m_selectedCamp; }
    // The selected index as a camp number: 0 gives 1, 1 gives 2, anything else 3.
    int GetCurCamp() const { return m_selectedCamp == 0 ? 1 : m_selectedCamp == 1 ? 2 : 3; }
    bool isJoining() const { return m_bJoining; }

private:
    int m_selectedCamp = 0;
    bool m_bJoining = false;
};
