// The program as one application to a screen reader.
#pragma once

// Keeps the program one application to a screen reader: GTK, which a GTK platform theme loads
// into the program for its colours and dialogs, would add its own, empty one beside it. Call it
// before the application object is created, which loads the theme.
void KeepGtkAccessibilityOff();
