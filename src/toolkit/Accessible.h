#pragma once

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
// changes what it does).
void SetAskingLabel(QWidget& control, QLabel& label);

// The labels whose captions say more about a control, one line each, empty
// ones left out. A panel reads them when asked, so changing captions (the
// count, the duration) read as they stand; any other control is told the
// captions they have now.
void SetDescribingLabels(QWidget& control, const std::vector<QLabel*>& labels);

// A screen of the window has just been shown: its description and the
// window's are told anew, so a screen reader can read what it asks even where
// no control takes the focus.
void AnnounceShownScreen(QWidget& form, QWidget& screen);

// Whether a control on the window is one of its screens: a panel or a text
// area with an accessible name.
bool IsScreen(const QWidget& control);

}  // namespace toolkit
