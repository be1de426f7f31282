/*
 * Answers with the normal show state, whatever the program was started with.
 */
#include "StartupShow.h"

StartupShow ReadStartupShowRequest() { return StartupShow::Normal; }
