// NewIndexCfg: the thirteen guide texts "Newcity1".."Newcity13" of the language table's "NewNpc" section.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Array.h"

#include <string>

class NewIndexCfg : public Singleton<NewIndexCfg> {
public:
    NewIndexCfg();
    // The n-th text counting from 1; "" outside 1 to 13.
    std::string getContentTextByindex(int n);

private:
    engine::RefPtr<engine::Array> m_pTexts;
};
