#pragma once

// The process's peak resident set so far (VmHWM), in KiB; -1 if unreadable.
long PeakResidentKiB();
