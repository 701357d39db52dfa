#pragma once

#include "ui/messages.h"

#include <QWidget>

namespace tamvo {

/// A borderless box that shows a picture from its top left corner, on a colour of its own where it has one.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    Handler onClick;
    Handler onDoubleClick;

    /// Shows the picture in a file and takes its size.
    void LoadPicture(const QString& path);
    void SetPicture(const QPixmap& picture);
    void SetBackColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Raise(const Handler& handler, const QMouseEvent& event);

    QPixmap mPicture;
};

} // namespace tamvo
