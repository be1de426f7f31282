#pragma once

#include <QStyle>

namespace toolkit {

// The style the window is drawn in: Qt's Windows style, with the platform's
// own sunken border where it has one. Null when Qt has no Windows style.
QStyle* CreateProgramStyle();

}  // namespace toolkit
