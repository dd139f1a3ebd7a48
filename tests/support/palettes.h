// Desktop palettes for the window tests: light, dark, and light views on a dark window.
#pragma once

#include <QPalette>

QPalette LightPalette();
// The dark colours of Fusion's common dark scheme.
QPalette DarkPalette();
// Light views on a dark window: each pair of roles is readable, but a background taken from one
// pair with the text colour of another is not (light text on the light views, dark text on the
// dark window and buttons).
QPalette MixedPalette();
// A dark desktop whose highlight is dark too, as GNOME's dark theme gives it to Qt: a focus
// drawn in the highlight would hardly show.
QPalette DarkHighlightPalette();
// The real dark desktop: the palette that Qt 6.4's GTK 3 platform theme gives under Adwaita's dark
// theme (QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark), read off it. Its highlight stays Qt's
// own blue, which the style also mixes into the face of a default button.
QPalette GtkDarkPalette();
