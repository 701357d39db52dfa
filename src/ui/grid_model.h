#pragma once

#include <QAbstractTableModel>

#include <vector>

namespace tamvo {

/// One row of a grid: its cells from column 1 on, and the key of the object that it shows (0 for none).
struct GridRow {
    QStringList cells;
    int data = 0;
};

/// The texts behind a grid. Here rows and columns count from 0, without the caption row and the blank column.
class GridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    /// `format` is a text such as "|<名称|>数量": a blank column, then the captions, aligned left or right.
    explicit GridModel(const QString& format);

    const GridRow& Row(int row) const { return mRows.at(row); }
    QString Text(int row, int column) const { return Row(row).cells.value(column); }
    const QString& Caption(int column) const { return mColumns.at(column).caption; }
    bool HoldsNumbers(int column) const { return mColumns.at(column).alignment.testFlag(Qt::AlignRight); }

    void MakeEditable() { mEditable = true; }
    void SetRows(std::vector<GridRow> rows);
    void SetRow(int row, GridRow content);
    void AppendRow(GridRow content);
    void RemoveRow(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Column {
        QString caption;
        Qt::Alignment alignment;
    };

    QVariant Cell(const QString& text, int column, int role) const;

    std::vector<Column> mColumns;
    std::vector<GridRow> mRows;
    bool mEditable = false;
};

} // namespace tamvo
