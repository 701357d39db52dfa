/*
 * Holds one pixmap, repaints when it is replaced, and hands left clicks to optional handlers under
 * Guard, so that their errors become messages.
 */
#include "ui/picture_box.h"

#include "base/app_error.h"

#include <QDir>
#include <QMouseEvent>
#include <QPainter>

namespace tamvo {

void PictureBox::LoadPicture(const QString& path)
{
    const QImage picture(path);
    // Checked before SetPicture, so a file that cannot be read leaves the old picture and size in
    // place.
    if (picture.isNull())
        throw AppError("无法读取图片文件：" + QDir::toNativeSeparators(path));
    SetPicture(QPixmap::fromImage(picture));
    resize(picture.size());
}

void PictureBox::SetPicture(const QPixmap& picture)
{
    mPicture = picture;
    update();
}

void PictureBox::SetBackColor(const QColor& color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    setPalette(colors);
    // Without this the palette's colour would not be painted: a child widget shows its parent's
    // background by default.
    setAutoFillBackground(true);
}

void PictureBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, mPicture);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    Raise(onClick, *event);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    Raise(onDoubleClick, *event);
}

void PictureBox::Raise(const Handler& handler, const QMouseEvent& event)
{
    if (handler && event.button() == Qt::LeftButton)
        Guard(this, handler);
}

} // namespace tamvo
