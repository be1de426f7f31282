#pragma once

#include <QString>

#include <vector>

class QLabel;
class QWidget;

namespace toolkit {

// What a screen reader learns of the window beyond what Qt tells of each
// control: the window is a frame named by its caption, a panel is a group read
// in the order its controls are seen (top to bottom, left to right), the image
// is a picture. The window's description is what its shown screen (the panel
// or text area on it that is shown) asks: that screen's name and description.
// Installed once, by the first window made.
void InstallAccessibleControls();

// The label that asks for a text control: its caption becomes the control's
// accessible name, and the control is labelled by it (the label's buddy; the
// captions given carry no "&", so no mnemonic comes with it and no key
// changes what it does). Asking for a label (a count after its caption), its
// caption leads the label's accessible name.
void SetAskingLabel(QWidget& control, QLabel& label);

// The controls whose texts say more about a control, one line each (a
// label's caption, a field's text), empty ones left out; a null stands for
// SPOKEN, a text that is only heard. A panel reads them when asked, so
// changing captions (the count, the duration) read as they stand; any other
// control is told the texts they have now.
void SetDescribingLabels(QWidget& control, const std::vector<QWidget*>& parts, const QString& spoken = {});

// A screen of the window is leaving: the window's description, which is the
// shown screen's, is told to have changed, so that a screen reader reads it
// anew when the focus comes to the window. It is told now, while the focus is
// still on the control that led away (a screen reader speaks a description
// change only of the control that has the focus, and Qt's event does not
// carry the new text), and read once the next screen is there.
void TellScreenLeaving(QWidget& form);

// A control is about to be shown again, or to change while hidden (a label's
// caption): it and every control in it get a new accessible identity, once
// while they are hidden. A screen reader keeps the states it has read of each
// object, and Qt tells it only that a control is "showing" again, never that
// it is "visible": what it read while the control was hidden would stay, and
// its review would skip the whole screen. A new object it has never read is
// read afresh. A change while hidden takes the new identity first, so that
// what Qt tells of it names the object that stays.
void RenewAccessibleIdentity(QWidget& control);

// A control is being hidden: from now on it and its controls are renewed
// again (RenewAccessibleIdentity).
void ForgetAccessibleRenewals(QWidget& control);

// Whether a control on the window is one of its screens: a panel or a text
// area with an accessible name.
bool IsScreen(const QWidget& control);

}  // namespace toolkit
