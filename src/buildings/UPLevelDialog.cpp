#include "buildings/UPLevelDialog.h"

UPLevelDialog::UPLevelDialog() {
    init();
}
