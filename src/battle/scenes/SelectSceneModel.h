// SelectSceneModel: a chapter's choice screen: map and chapter, the most battles, the sweep's rest time, its
// battles (SWarModel) and their texts. No screen builds one. Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"

#include <string>

class SWarModel;

class SelectSceneModel : public engine::Object {
public:
    static SelectSceneModel* create();

    const std::string& getCurMapId() const { return m_curMapId; }
    void setCurMapId(const std::string& v) { m_curMapId = v; }
    int getCurStoryId() const { return m_curStoryId; }
    void setCurStoryId(int v) { m_curStoryId = v; }
    int getMaxCount() const { return m_maxCount; }
    void setMaxCount(int v) { m_maxCount = v; }
    int getSweepRestTime() const { return m_sweepRestTime; }
    void setSweepRestTime(int v) { m_sweepRestTime = v; }
    engine::Array* getWars() const { return m_pWars.get(); }
    void setWars(engine::Array* v) { m_pWars = v; }
    engine::Dictionary* getBattleLanguage() const { return m_pBattleLanguage.get(); }
    void setBattleLanguage(engine::Dictionary* v) { m_pBattleLanguage = v; }
    // The battles of chapter from source (SWarModel records of any chapter) into the list, by battle id.
    void getCurStoryInfo(int chapter, engine::Array* source);
    // The battle of the list with that id; null (logged) when none has it.
    SWarModel* getWarModel(int warId) const;

private:
    std::string m_curMapId;
    int m_curStoryId = 0;
    int m_maxCount = 0;
    int m_sweepRestTime = 0;
    engine::RefPtr<engine::Array> m_pWars = engine::Array::create();
    engine::RefPtr<engine::Dictionary> m_pBattleLanguage = engine::Dictionary::create();
};
