#pragma once

#include <QPalette>

namespace toolkit {

// Gives the application the window's colours, made from the classic style's
// palette. On Windows they are the system's own, as the classic programs
// have them: the button face for the window and the panels, the window colour
// for the text areas and fields, the window text, the selection highlight and
// the bevels; they follow the system whenever the participant changes its
// colours. Elsewhere there is no system button face to follow: the classic
// palette stands as it is.
void UseProgramColours(const QPalette& classic);

}  // namespace toolkit
