// The program's texts as the components show them.
#pragma once

#include <QString>

#include "texts.h"

// One of the program's texts, for a component.
QString UiText(TText text);

// The caption of the program's message and input boxes and of the conjugation window.
QString ProgramCaption();

// `text` with its line ends as a component splits lines at them: CR LF and a lone CR become LF.
QString WithLineFeeds(const QString& text);
