// UnZipingScene: the plain install screen: a description line and a percentage with one decimal, no
// layout, bar or pre-rendered labels. Unlike the layer, it releases the shared install manager when
// the outcome arrives. Main thread.
#pragma once

#include "bridge/UnZipResProcessDelegate.h"
#include "engine/Scene.h"

namespace engine {
class LabelTTF;
}
class UnZipOutcome;

class UnZipingScene : public engine::Scene, public UnZipResProcessDelegate {
public:
    static UnZipingScene* create();
    // A new engine scene holding a new UnZipingScene.
    static engine::Scene* CreateScene();
    ~UnZipingScene() override;

    bool init() override;
    void setTotalFilesCount(int count) override { m_nTotalFilesCount = count; }
    void updateUnzipProcess(int value);
    void unZipError(const char* format, ...) override __attribute__((format(printf, 2, 3)));
    void unZipFailed(const char* format, ...) override __attribute__((format(printf, 2, 3)));
    void unZipSuccess(const char* format, ...) override __attribute__((format(printf, 2, 3)));

    engine::LabelTTF* getDescLabel() const { return m_pDescLabel; }
    engine::LabelTTF* getPercentLabel() const { return m_pPercentLabel; }

private:
    UnZipOutcome outcome();

    int m_nTotalFilesCount = 0;
    engine::LabelTTF* m_pPercentLabel = nullptr;
    engine::LabelTTF* m_pDescLabel = nullptr;
};
