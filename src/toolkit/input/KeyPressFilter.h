#pragma once

#include <cstdint>
#include <functional>

class QInputMethodEvent;
class QKeyEvent;
class QWidget;

// The key-press (character) event of text areas and text fields. The handler
// gets the key's character code by reference; setting it to 0 discards the key.
using TKeyPressEvent = std::function<void(std::uint8_t& Key)>;

namespace toolkit {

// Runs the handler for a key that produces a character, then lets the control
// take the key as usual (takeAsUsual) unless the handler discarded it. A code
// the handler replaced reaches the control as that character. An Alt
// combination with a character (Alt+a) types nothing, with or without a
// handler.
void DeliverKeyPress(const TKeyPressEvent& handler, QKeyEvent* event,
                     const std::function<void(QKeyEvent*)>& takeAsUsual);

// A character composed with a dead key or committed by an input method comes
// as an input-method event, not a key press: each character of the commit is
// a key press for the handler, in order, with its Windows-1252 code. The
// control then takes the commit as usual with the characters the handler kept
// (replaced ones as their new character, discarded ones left out). A commit
// of nothing (a dead key alone, a composition still open) is no key press.
// Once a character has moved the focus away, the rest of the commit goes to
// the control focused then, as typed keys would. A commit for a control that
// is hidden or has lost the focus (an input method flushing what it held as
// the handler moves the focus) reaches no handler: the control takes it as
// text.
void DeliverInputMethodCommit(QWidget& control, const TKeyPressEvent& handler, QInputMethodEvent* event,
                              const std::function<void(QInputMethodEvent*)>& takeAsUsual);

}  // namespace toolkit
