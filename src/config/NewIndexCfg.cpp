/*
 * Fetches the guide texts once at construction and hands them out by a number counting from 1,
 * while the array counts from 0.
 */
#include "config/NewIndexCfg.h"

#include "engine/String.h"
#include "resources/LanguageManager.h"

NewIndexCfg::NewIndexCfg() : m_pTexts(engine::Array::create()) {
    LanguageManager* language = texts();
    for (int i = 1; i <= 13; ++i)
        m_pTexts->addObject(engine::String::create(
            language->getNewNpcLanguageByKey("Newcity" + std::to_string(i), nullptr, nullptr)));
}

std::string NewIndexCfg::getContentTextByindex(int n) {
    // Zero needs the signed test: it would pass the unsigned comparison, and n - 1 would then
    // become index 4294967295.
    if (n < 1 || static_cast<unsigned int>(n) > m_pTexts->count()) return std::string();
    return static_cast<engine::String*>(m_pTexts->objectAtIndex(static_cast<unsigned int>(n - 1)))
        ->getString();
}
