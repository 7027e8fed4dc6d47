// AssistConfig: the assist-general columns of "config/city/tb_cfg_assist.plist" (rows "101".."105" for the
// columns 0..4, copied on first use) and the bonus rows of "config/city/tb_cfg_assist_terse.plist", which
// is read afresh on every look-up.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Dictionary.h"

class Assistcfg;
class AssistTersecfg;

class AssistConfig : public Singleton<AssistConfig> {
public:
    AssistConfig();
    ~AssistConfig();
    Assistcfg* getAssistCfgByType(int column);
    AssistTersecfg* getAssistTerseCfgByType(int bonus);

private:
    void setAssistInfo();

    engine::RefPtr<engine::Dictionary> m_pRows;
};
