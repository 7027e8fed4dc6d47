/*
 * Turns a quality number into a label's font and colour, with the form deciding the accepted
 * range, the size and whether the texture is redrawn.
 */
#include "inventory/views/EquipSkillQualityColor.h"

#include "engine/LabelTTF.h"
#include "ui/base/SystemStyle.h"

void EquipSkillQualityColor::style(engine::LabelTTF* label, LabelLook look) {
    if (!label || look.size <= 0) return;
    SystemStyle* s = ::style();
    s->setDefaultFont(label, static_cast<float>(s->getFontSizeOf(look.size)), look.colour,
                      s->getDefFontName().c_str());
}

void EquipSkillQualityColor::apply(engine::LabelTTF* label, int quality, const Form& form) {
    if (!label) return;
    // Under kMaterial, quality 5 gives colour 1005, while 6 keeps the old look.
    if (quality >= 1 && quality <= form.highest) style(label, {form.size, 1000 + quality});
    if (form.refresh) label->updateTexture();
}
