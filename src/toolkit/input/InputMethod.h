#pragma once

#include <QByteArray>

namespace toolkit {

// The keyboard's dead keys composed as an X server with the keyboard's own
// dead keys composes them, with or without an input-method server in the
// session: the input-method settings and the compose table are settled
// before Qt starts. Windows composes dead keys itself.
void ChooseInputMethod();

// The input-method modules Qt is asked for (QT_IM_MODULE, or Qt 6.8's list
// QT_IM_MODULES, whose entries are separated by ";"). The desktops' input
// method servers (IBus, fcitx) give way to Qt's own compose table, which
// composes the keyboard's dead keys as an X server with no such server does:
// with IBus a dead key then Enter leaves the accent in the field and swallows
// the Enter, with fcitx5 it leaves the accent, with both a dead key then
// Backspace swallows the Backspace. Neither offers this program more than its
// layout's dead keys: every answer is a Windows-1252 text. Any other module
// stays where it stands.
QByteArray InputMethodForSession(const QByteArray& chosen);

}  // namespace toolkit
