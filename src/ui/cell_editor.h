#pragma once

#include "ui/controls.h"

namespace tamvo {

/// The text box that lies over the cell being edited. The grid keeps the focus and passes the keys on, because moving
/// the focus would make an input method give up the word that it has begun.
class CellEditor : public TextBox {
    Q_OBJECT

public:
    CellEditor(QWidget& grid, QWidget* parent);

    /// Shows `text`, selected, so that typing replaces it.
    void Open(const QString& text);
    void Pass(QEvent* event) { this->event(event); }

    /// Whether the key moves to another cell: up and down always do, left and right from the ends of the text.
    bool IsLeftBy(const QKeyEvent& key) const;
};

} // namespace tamvo
