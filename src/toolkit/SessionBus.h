#pragma once

namespace toolkit {

// Where no session bus runs, asks for none: otherwise Qt's accessibility would
// have libdbus start one just for the program (dbus-launch), which stays
// behind after the program ends and leaves a file in the home folder. Where a
// session bus runs, nothing changes: screen readers reach the window through it.
// Call before the application object exists.
void AskForNoSessionBusWhereNoneRuns();

}  // namespace toolkit
