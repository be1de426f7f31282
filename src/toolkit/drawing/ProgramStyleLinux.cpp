/*
 * Supplies Qt's Windows style unchanged; the factory returns null for a style it lacks.
 */
#include <QStyleFactory>

#include "toolkit/drawing/ProgramStyle.h"

namespace toolkit {

QStyle* CreateProgramStyle() { return QStyleFactory::create(QStringLiteral("Windows")); }

}  // namespace toolkit
