#pragma once

#include <cstdint>
#include <functional>

class QKeyEvent;

// The key-press (character) event of text areas and text fields. The handler
// gets the key's character code by reference; setting it to 0 discards the key.
using TKeyPressEvent = std::function<void(std::uint8_t& Key)>;

// Runs the handler for a key that produces a character, then lets the control
// take the key as usual (takeAsUsual) unless the handler discarded it. A code
// the handler replaced reaches the control as that character.
void DeliverKeyPress(const TKeyPressEvent& handler, QKeyEvent* event,
                     const std::function<void(QKeyEvent*)>& takeAsUsual);
