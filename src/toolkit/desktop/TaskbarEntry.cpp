/*
 * Turns a file name into a label: "MyTool.v2.exe" becomes "Mytool".
 */
#include "toolkit/desktop/TaskbarEntry.h"

namespace toolkit {

QString TaskbarLabel(const QString& programFileName) {
  // Without a full stop indexOf gives -1, and left(-1) keeps the whole name.
  QString label = programFileName.left(programFileName.indexOf(QLatin1Char('.')));
  if (label.size() > 1) label = label.left(1) + label.mid(1).toLower();
  return label;
}

}  // namespace toolkit
