/*
 * Makes the given palette the application-wide one, just as it comes.
 */
#include <QApplication>

#include "SystemColours.h"

void UseProgramColours(const QPalette& classic) { QApplication::setPalette(classic); }
