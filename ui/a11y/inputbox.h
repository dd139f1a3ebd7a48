// An input box that a screen reader reads as it opens.
#pragma once

class QWidget;

// Has a screen reader read the edit line of `box` once the box is active. Orca 48 notices a box
// that opens while it still handles the key that opened it, and then moves to the focused line
// without reading it; a report of the line's name makes it read the line, prompt and text. A
// screen reader that has read the line already takes the same name as nothing new. Call it before
// the box is shown.
void ReadFieldOnOpen(QWidget& box);
