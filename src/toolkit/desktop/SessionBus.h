#pragma once

namespace toolkit {

// Where no session bus runs, asks for none: otherwise Qt's accessibility would
// have libdbus start one just for the program (dbus-launch), which stays
// behind after the program ends and leaves a file in the home folder. Where a
// session bus runs but does not answer (a stopped or hung daemon), asks for
// none either: Qt's accessibility bridge connects to it on the main thread
// before the window shows, and would wait for it without end although nobody
// asked for anything there. Where the bus answers, nothing changes: screen
// readers reach the window through it.
// Call before the application object exists.
void AskForNoSessionBusWhereNoneAnswers();

// Keeps the window reachable for a screen reader that starts while the
// program runs. Qt reads the accessibility switches of the session bus only
// when its bridge starts (or when the accessibility bus appears); switched on
// later, they would leave the program silent for the whole session. So the
// bridge is told to expose the window whenever an accessibility bus is there.
// Where that bus takes connections but does not answer, the bridge is told of
// no accessibility bus at all: it would wait for it on the main thread, and
// the window would not show.
// AskWhereTheAccessibilityBusIs once the application object exists: it asks
// the session bus without waiting, so the answer comes while the fonts load.
// ExposeToScreenReadersStartedLater before the first window: it takes the
// answer (two seconds at most) and settles what the bridge is told.
void AskWhereTheAccessibilityBusIs();
void ExposeToScreenReadersStartedLater();

}  // namespace toolkit
