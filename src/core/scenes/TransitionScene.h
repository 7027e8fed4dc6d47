// TransitionScene: the scene that leaves the city behind a cloud curtain (CloubGone).
//
// The city uses it when a defence battle or a battle broadcast arrives (fight curtain), the friends
// feature to visit a friend's city (visit curtain). changeSceen closes the spinner, stops server pushes,
// freezes the running scene under an ExcessiveLayer, cross-fades (0.8 s, this system's cross-fade) into
// this scene and shows the curtain, whose callback (one of the selectors below) comes 2.1 s later. For a
// visit, the city map of the visit is built now and kept in Global; the callback then loads three
// pictures one after another and cross-fades into the visit scene, with pushes on again. The picture
// chain is bounded: kPictureLimit seconds after it began, the visit scene comes even when a picture has
// not completed. Leaving, the scene takes its curtain away.
// Main thread only.
#pragma once

#include "core/scenes/CloubGone.h"
#include "core/scenes/cityLeaveState.h"
#include "engine/Scene.h"

#include <string>
#include <vector>

class TransitionScene : public engine::Scene {
public:
    static constexpr float kCrossFade = 0.8f;
    static constexpr float kPictureLimit = 10.0f;

    static TransitionScene* create();
    TransitionScene();
    ~TransitionScene() override;
    bool init() override;

    void setData(engine::Object* data);
    // One of this scene's callbacks below, run by the curtain with its data.
    void setSelector(engine::SEL_CallFuncO selector);
    // The scene argument is not used.
    void changeSceen(engine::Scene* scene, int mode, cityLeaveState state);

    void onExit() override;

    // Callbacks for the curtain.
    void pveCallBack(engine::Object*) {}
    void pvcCallBack(engine::Object*) {}
    void defCallBack(engine::Object*) {}
    void pvpCallBack(engine::Object*) {}
    void pvgCallBack(engine::Object*) {}
    void corpsCallBack(engine::Object*) {}
    void pvmCallBack(engine::Object*) {}
    void VisitFriendCallBack(engine::Object* data);
    void backTocity(engine::Object* data);
    // The step of the picture chain, and the completion of each load.
    void addImageAsync(engine::Object* texture);

    CloubGone* getCurtain() const { return m_pCurtain.get(); }
    const std::vector<std::string>& getImages() const { return m_images; }
    unsigned int getNextImage() const { return m_uNextImage; }

private:
    void pictureChainTimedOut(float dt);
    void showVisit();

    engine::RefPtr<CloubGone> m_pCurtain;
    std::vector<std::string> m_images;
    unsigned int m_uNextImage = 0;
    bool m_bVisitShown = false;
};
