#include <QStyleFactory>

#include "ProgramStyle.h"

namespace toolkit {

QStyle* CreateProgramStyle() { return QStyleFactory::create(QStringLiteral("Windows")); }

}  // namespace toolkit
