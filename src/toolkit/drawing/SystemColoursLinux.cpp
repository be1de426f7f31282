/*
 * Sets the classic palette for the whole application, with no system colours read.
 */
#include <QApplication>

#include "toolkit/drawing/SystemColours.h"

namespace toolkit {

void UseProgramColours(const QPalette& classic) { QApplication::setPalette(classic); }

}  // namespace toolkit
