#include "city/QuickFun.h"

QuickFun::QuickFun() {
    setContentSize(engine::Size(600, 400));
}
