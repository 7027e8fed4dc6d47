// EnterGameLoadingLayer: an enter-game loading layer of one of two kinds. Nothing in the login road
// opens it yet; it is kept ready for a loading screen between the login and the city.
//
// - LoadingDefinedAdapter: the enter-game loading scene: a progress bar across the lower part of the
//   window and the role running along it, its picture "login/role<n>.png" at the bar's filled end.
// - RoleTurnAnimation: the profession icon "login/Profession_<n>.png" in the window's centre, fading in
//   and out by turns (kFadeTime each way) for as long as it is shown.
// n is the profession, 1 to 5 (another number reads as 1). A picture that does not load leaves an
// empty sprite in its place. Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {
class LayerColor;
class Scene;
class Sprite;
} // namespace engine

class EnterGameLoadingLayer : public engine::Layer {
public:
    enum Kind { LoadingDefinedAdapter = 0, RoleTurnAnimation = 1 };
    static constexpr int kProfessionCount = 5;
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kBarWidth = 490;
    static constexpr float kBarHeight = 12;

    static EnterGameLoadingLayer* create(Kind kind, int profession = 1);
    // A scene holding a new layer of that kind.
    static engine::Scene* scene(Kind kind, int profession = 1);
    bool initWithKind(Kind kind, int profession);

    // The bar's fill, 0 to 100 (held in that range); the role moves to the fill's end.
    void setPercent(float percent);
    float getPercent() const { return m_percent; }

    Kind getKind() const { return m_kind; }
    int getProfession() const { return m_profession; }
    engine::LayerColor* getBar() const { return m_pBar; }
    engine::LayerColor* getBarFill() const { return m_pFill; }
    engine::Sprite* getRole() const { return m_pRole; }
    engine::Sprite* getIcon() const { return m_pIcon; }

private:
    void buildLoading();
    void buildRoleTurn();

    Kind m_kind = LoadingDefinedAdapter;
    int m_profession = 1;
    float m_percent = 0;
    engine::LayerColor* m_pBar = nullptr;
    engine::LayerColor* m_pFill = nullptr;
    engine::Sprite* m_pRole = nullptr;
    engine::Sprite* m_pIcon = nullptr;
};
