#include "core/Global.h"

engine::Point Global::getScreenCenter() const {
    return engine::Point(m_CurWinSize.width * 0.5f, m_CurWinSize.height * 0.5f);
}
