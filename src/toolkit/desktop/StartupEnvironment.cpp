#include "toolkit/desktop/StartupEnvironment.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

#include "toolkit/desktop/ShortResources.h"

namespace toolkit {

namespace {

QtMessageHandler earlierHandler = nullptr;

void ReportFailureAndEnd(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    if (earlierHandler) earlierHandler(type, context, message);
    return;
  }
  // Qt blames its plugin where the plugin found no memory to load into.
  EndIfMemoryIsShort();
  // The first sentence says what failed; what follows is advice for other programs.
  const QString failure = message.section(QLatin1String(". "), 0, 0).section(QLatin1Char('\n'), 0, 0);
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty())
    std::fprintf(stderr, "vaardigheidstest: cannot start: %s\n", qUtf8Printable(failure));
  else
    std::fprintf(stderr, "vaardigheidstest: cannot start on the platform \"%s\": %s\n", platform.constData(),
                 qUtf8Printable(failure));
  StartupRuntimeFolder::RemoveOnEarlyEnd();
  std::_Exit(1);
}

}  // namespace

StartupFailureReport::StartupFailureReport() { earlierHandler = qInstallMessageHandler(ReportFailureAndEnd); }

StartupFailureReport::~StartupFailureReport() { End(); }

void StartupFailureReport::End() {
  if (!reporting_) return;
  reporting_ = false;
  qInstallMessageHandler(earlierHandler);
}

}  // namespace toolkit
