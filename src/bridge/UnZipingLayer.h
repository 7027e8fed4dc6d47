// UnZipingLayer: the install screen: the layout "Loading.ccbi" (when the package has it) with its
// version label and bar holder, a progress bar, a description line and a percentage pre-rendered for
// 0 % to 100 %. On success it records version 102 in the settings file, ends the first-start state,
// shows 100 % and restarts into the intro; a failure or an error shows its text and offers a retry (a
// touch on the screen starts the install again). Main thread.
#pragma once

#include "bridge/UnZipResProcessDelegate.h"
#include "engine/Layer.h"
#include "engine/Object.h"

#include <map>
#include <string>

namespace engine {
class LabelTTF;
}
class UnZipOutcome;
class xloadingBar;

class UnZipingLayer : public engine::Layer, public UnZipResProcessDelegate {
public:
    static UnZipingLayer* create();
    ~UnZipingLayer() override;

    bool init() override;
    void releaseTextureMap();

    void setTotalFilesCount(int count) override;
    void updateUnzipProcessByStr(int index) override;
    void unZipError(const char* format, ...) override __attribute__((format(printf, 2, 3)));
    void unZipFailed(const char* format, ...) override __attribute__((format(printf, 2, 3)));
    void unZipSuccess(const char* format, ...) override __attribute__((format(printf, 2, 3)));
    void startMixRes(const char* format, ...) override __attribute__((format(printf, 2, 3)));
    void endMixRes(const char* format, ...) override __attribute__((format(printf, 2, 3)));

    // Starts the install again after a failure or an error; false when none is offered.
    bool retryInstall();
    bool canRetry() const { return m_bCanRetry; }
    void ccTouchesBegan(engine::Set* touches, engine::Event* event) override;

    engine::LabelTTF* getDescLabel() const { return m_pDescLabel; }
    engine::LabelTTF* getPercentLabel() const { return m_pPercentLabel; }
    xloadingBar* getLoadingBar() const { return m_pLoadingBar; }
    std::size_t preRenderedCount() const { return m_mapTexture.size(); }

private:
    UnZipOutcome outcome();
    void offerRetry();
    // The 101 percentages "0%" to "100%": white, black outline of width 4, rendered now.
    void makePercentLabels();
    // Shows a rendered percentage in the place of the one shown.
    void showPercentLabel(engine::LabelTTF* rendered);

    int m_nTotalFilesCount = 0;
    engine::LabelTTF* m_pPercentLabel = nullptr;
    engine::LabelTTF* m_pDescLabel = nullptr;
    std::map<std::string, engine::RefPtr<engine::LabelTTF>> m_mapTexture;
    std::string m_strStoreTmp;
    xloadingBar* m_pLoadingBar = nullptr;
    bool m_bCanRetry = false;
};
