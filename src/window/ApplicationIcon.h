#pragma once

#include <QIcon>

// The program's icon from its embedded resources, in the sizes title bars and
// taskbars take (the desktop's menus use the installed icon theme).
QIcon ApplicationIcon();
