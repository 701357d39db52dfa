#pragma once

class QApplication;

namespace tamvo {

/// Makes an Alt+letter that no button or menu answers type nothing anywhere in the program, as on Windows. On X11 Qt
/// would type the letter into a text box, a combo box, a date or a cell, and a save would then store it. AltGr still
/// types: Windows reports it as Control and Alt, and X11 as neither.
void KeepAltLettersFromTyping(QApplication& application);

} // namespace tamvo
