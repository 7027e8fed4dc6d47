// GongShiConfig: the city wall's defences (tower types 201-205, trap types 301-305): picture prefixes,
// names and descriptions, and the numbers per wall level from "config/battle/tb_cfg_wall.plist", which is
// read afresh on every look-up that needs it. Made by the defence view per use.
#pragma once

#include "engine/Dictionary.h"
#include "engine/String.h"

class GongShiCfg;

class GongShiConfig : public engine::Object {
public:
    static GongShiConfig* create();
    ~GongShiConfig() override = default;

    virtual engine::Dictionary* getGongShiConfig() const { return m_pTexts.get(); }
    virtual void setGongShiConfig(engine::Dictionary* texts) {
        if (texts != m_pTexts.get()) m_pTexts = texts;
    }
    virtual engine::Dictionary* getFtMaxNunConfig() const { return m_pWallRow.get(); }
    virtual void setFtMaxNunConfig(engine::Dictionary* row) {
        if (row != m_pWallRow.get()) m_pWallRow = row;
    }
    virtual bool init();

    // "B_019" to "B_028" for the ten defence types; "" for any other type.
    engine::String* getPathTagByFtType(int type);
    engine::String* getGongShiName(int type);
    engine::String* getGongShiName(const engine::String* key);
    engine::String* getGongShiDetail(int type);
    engine::String* getGongShiDetail(const engine::String* key);
    // A wall level without a row gives a record of zeros.
    GongShiCfg* getFtCfgByWallLevel(int wallLevel);
    int getFtNum(int wallLevel);
    void getFtInfoByWallLevel(int wallLevel);
    // From the row that getFtInfoByWallLevel stored; 0 before.
    int getFtMaxNumById(int type);
    engine::String* getTipCjconUnEnough();
    engine::String* getTipFtUnMax();
    engine::String* getTipFtMax();
    engine::String* getTipAttactCity();

private:
    engine::String* text(const std::string& key);
    static engine::Dictionary* wallRow(int wallLevel);

    engine::RefPtr<engine::Dictionary> m_pTexts;
    engine::RefPtr<engine::Dictionary> m_pWallRow;
};
