#pragma once

class QWidget;

// The yardstick: a plain Qt window as small as Qt allows it to be while
// looking the same as the program's window: its size, the "Windows" style
// with its palette, the window font. It draws no text.
void SetUpPlainLook();
void SetUpPlainWindow(QWidget& window);
