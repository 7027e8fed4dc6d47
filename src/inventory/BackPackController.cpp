#include "inventory/BackPackController.h"

std::string BackPackController::getPropQualityUnselected(int quality) {
    switch (quality) {
    case 1:
        return "e_LightUnselected.png";
    case 2:
        return "e_GreenUnselected.png";
    case 3:
        return "e_BlueUnselected.png";
    case 4:
        return "e_PurpleUnselected.png";
    case 5:
        return "e_OrangeUnselected.png";
    case 6:
        return "e_RedUnSelected.png";
    default:
        return std::string();
    }
}

std::string BackPackController::getPropQualityselected(int quality) {
    switch (quality) {
    case 1:
        return "e_LightSelected.png";
    case 2:
        return "e_GreeenSelected.png";
    case 3:
        return "e_BlueSelected.png";
    case 4:
        return "e_PurpleSelected.png";
    case 5:
        return "e_OrangeSelected.png";
    case 6:
        return "e_RedSelected.png";
    default:
        return std::string();
    }
}
