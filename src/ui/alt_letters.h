#pragma once

class QApplication;

namespace tamvo {

/// Makes a letter held with Control, Alt or Super that no button, menu or shortcut answers type nothing anywhere in
/// the program, as on Windows. On X11 Qt would type the letter of Alt+B or Super+B into a text box, a combo box, a
/// date or a cell, and a save would then store it. The boxes' own keys, such as Ctrl+C, Ctrl+V, Ctrl+A and Ctrl+Z, go
/// on working. AltGr still types: Windows reports it as Control and Alt, and X11 as neither.
void KeepAltLettersFromTyping(QApplication& application);

} // namespace tamvo
