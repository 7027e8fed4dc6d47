// xloadingBar: the progress bar of the login screen and of both updaters: a stretchable picture whose
// width follows a percentage (100 % is 490 design units, never under 20), a looping loading animation
// at its right end and one line of text. As the version update's delegate it records each applied
// version under "current-version-code" and, at the end, has the login posted again; as the resource
// updater's listener it records the reached package number. Every error shows the update-failure lock
// (kind 7): the login never waits for ever. Progress texts come from the language table; the
// "updateTotalResWaitDescr" format is used only when it holds exactly two integer conversions.
// Main thread.
#pragma once

#include "bridge/AssetsDownloader.h"
#include "bridge/UpdateResMgrDelegate.h"
#include "engine/Scale9Sprite.h"

#include <string>

namespace engine {
class Action;
class Animation;
class Array;
class LabelTTF;
class Node;
class Sprite;
} // namespace engine

class xloadingBar : public engine::Scale9Sprite,
                    public AssetsDownloaderDelegate,
                    public UpdateResMgrDelegate {
public:
    static xloadingBar* create(const std::string& file);
    ~xloadingBar() override;

    bool init() override;
    void setPreferredSize(const engine::Size& size);
    void setPercentage(int percent);
    void showProcessMsg(engine::Node* node, bool show);
    static std::string getStrMsg(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // The progress text: the language format when it holds two integer conversions, else a built-in one.
    static std::string totalResText(int current, int total);

    virtual engine::Sprite* getLoadingSprite() const { return m_pLoadingSprite; }
    virtual void setLoadingSprite(engine::Sprite* v);
    virtual engine::Array* getLoadingFrames() const { return m_pLoadingFrames; }
    virtual void setLoadingFrames(engine::Array* v);
    virtual engine::Action* getLoadingAction() const { return m_pLoadingAction; }
    virtual void setLoadingAction(engine::Action* v);
    virtual engine::Animation* getLoadingAnimation() const { return m_pLoadingAnimation; }
    virtual void setLoadingAnimation(engine::Animation* v);
    engine::LabelTTF* getLabel() const { return m_pLabel; }

    void onError(int code) override;
    void onProgress(int percent) override;
    void onSuccess(const std::string& version) override;
    void onUpdatePartSuccess(const std::string& version) override;
    void onUpResError(int code) override;
    void onUpResDwnLoadingProgress(int percent) override;
    void onUpResUnCompressingProgress(int current, int total) override;
    void onUpResSuccess(const std::string& number) override;
    void onUpPartResSuccess(const std::string& number) override;
    void onUpResExit() override;

private:
    static void recordVersionNum(const std::string& version);
    void placeSpinner();

    engine::Sprite* m_pLoadingSprite = nullptr;
    engine::Array* m_pLoadingFrames = nullptr;
    engine::Action* m_pLoadingAction = nullptr;
    engine::Animation* m_pLoadingAnimation = nullptr;
    engine::LabelTTF* m_pLabel = nullptr;
};
