#include "shop/WellRecieved.h"

#include "engine/Create.h"

WellRecieved* WellRecieved::create(int award) {
    return engine::create<WellRecieved>([award](WellRecieved* prompt) {
        prompt->m_award = award;
        return prompt->init();
    });
}
