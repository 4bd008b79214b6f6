// Force-included into every file of the rules library. The rules run without a
// window or a sound card, so a Qt header here is a layering mistake.
#pragma once
#if defined(QT_CORE_LIB) || defined(QT_GUI_LIB) || defined(QT_WIDGETS_LIB)
#error "src/game is the rules layer and must not depend on Qt"
#endif
#define KIRIVO_RULES_LAYER 1
